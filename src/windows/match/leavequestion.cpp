/*
 * Builds a fixed-size yes-or-no dialog whose height follows the length of the question. The
 * constructor does all the layout from top to bottom: the text is fitted and measured, the buttons
 * go beneath it, and the window is then sized around them. The background is stretched last, once
 * that size is known, and paintEvent merely draws it. AskLeave runs the dialog and turns its
 * result into a bool.
 */
#include "windows/match/leavequestion.h"

#include <QLabel>
#include <QPainter>
#include <QStyle>

#include "look/dialoglook.h"
#include "look/qorcardsbutton.h"
#include "state/state.h"
#include "words/words.h"

namespace {

constexpr int ClientWidth = 460;
constexpr int TextLeft = 70;
constexpr int ButtonWidth = 140;
constexpr int ButtonHeight = 34;

} // namespace

TFormLeave::TFormLeave(QWidget* parent, SharedState& state, const QString& question)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Image1(new QLabel(this)), Label1(new QLabel(this)), ButtonYes(new TQorCardsButton(this)),
      ButtonNo(new TQorCardsButton(this)), m_state(state)
{
    const int language = state.Language;
    setObjectName(QStringLiteral("FormLeave"));
    setWindowTitle(UWords::GameNames[language]);
    if (PictureLook(m_state)) m_background = LoadFormBackground(m_state, QStringLiteral("GFormPass"));
    // The picture look counts only if its background was really loaded; otherwise the icon, text
    // colour and form colour fall back to the plain look.
    const bool pictures = PictureLook(m_state) && !m_background.isNull();
    PaintFormColour(this, pictures);

    Image1->setGeometry(12, 16, 48, 48);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(48, 48));
    Image1->setVisible(!pictures);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setText(question);
    QPalette text = Label1->palette();
    text.setColor(QPalette::WindowText, pictures ? QColor(Qt::yellow) : QColor(Qt::black));
    Label1->setPalette(text);
    // The box is 460 - 70 - 16 = 374 wide, and the font is reduced until the question fits its 140
    // pixels of height.
    const QSize box(ClientWidth - TextLeft - 16, 140);
    Label1->setFont(
        FittedFont(DialogFont(m_state, QStringLiteral("decor"), 18, true), 18, question, box, true));
    const int textHeight = Label1->heightForWidth(box.width());
    // At least as tall as the icon. A one-line question gives a label from 16 to 63, buttons at 63
    // + 18 = 81 and a window 81 + 34 + 16 = 131 high.
    Label1->setGeometry(TextLeft, 16, box.width(), std::max(48, textHeight));

    const int buttonsTop = Label1->geometry().bottom() + 18;
    const QColor plainText = QColor(Qt::white);
    const std::pair<TQorCardsButton*, QString> buttons[] = {{ButtonYes, QStringLiteral("ButtonYes")},
                                                            {ButtonNo, QStringLiteral("ButtonNo")}};
    for (const auto& [button, name] : buttons) {
        button->setObjectName(name);
        ApplyDialogButton(m_state, button, plainText);
    }
    ButtonYes->setText(AccountWords::Yes[language]);
    ButtonNo->setText(AccountWords::No[language]);
    ButtonYes->setGeometry(ClientWidth / 2 - ButtonWidth - 10, buttonsTop, ButtonWidth, ButtonHeight);
    ButtonNo->setGeometry(ClientWidth / 2 + 10, buttonsTop, ButtonWidth, ButtonHeight);
    connect(ButtonYes, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonNo, &QPushButton::clicked, this, &QDialog::reject);
    // No is the default button, the one Enter presses while no other button has the focus.
    ButtonNo->setDefault(true);
    setFixedSize(ClientWidth, buttonsTop + ButtonHeight + 16);
    if (pictures) m_background = m_background.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void TFormLeave::paintEvent(QPaintEvent* event)
{
    // Tests the same two conditions as the constructor, so the painting agrees with the colours
    // chosen there.
    if (m_background.isNull() || !PictureLook(m_state)) return QDialog::paintEvent(event);
    QPainter(this).drawImage(0, 0, m_background);
}

bool AskLeave(QWidget* parent, SharedState& state, const QString& question)
{
    TFormLeave dialog(parent, state, question);
    // Esc and the title bar's close button reject the dialog, so they count as No.
    return dialog.exec() == QDialog::Accepted;
}
