#include "windows/common/noticedialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "look/dialogplace.h"
#include "platform/linkopener.h"

QPointer<TFormLink> FormLink;

namespace {

QFont lineFont(bool underline)
{
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPixelSize(TFormLink::FontHeight);
    font.setBold(true);
    font.setUnderline(underline);
    return font;
}

} // namespace

TFormLink::TFormLink(const LinkLines& lines, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Image1(new QLabel(this)), Label1(new QLabel(this)), Label2(new QLabel(this)), Label3(new QLabel(this)),
      Button1(new QPushButton(QStringLiteral("Ok"), this)), m_lines(lines)
{
    setWindowTitle(QStringLiteral("Attention"));
    setFixedSize(400, 90);
    Image1->setGeometry(5, 5, 48, 48);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
    // Lines come from servers too: they are shown as plain text, never as markup.
    for (QLabel* label : {Label1, Label2, Label3})
        label->setTextFormat(Qt::PlainText);
    Label1->move(LineLeft, 5);
    Label2->move(LineLeft, 21);
    Label3->move(LineLeft, 37);
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->installEventFilter(this);
    Button1->setGeometry(5, 58, 390, 27);
    Button1->setCursor(Qt::PointingHandCursor);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    FormCreate();
}

void TFormLink::FormCreate()
{
    for (QWidget* w :
         {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Button1)})
        w->setFont(lineFont(false));
    Label3->setFont(lineFont(true));
    QPalette blue = Label3->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    Label3->setPalette(blue);
}

int TFormLink::clientWidthFor(int widestLine)
{
    const int sum = widestLine + LineLeft;
    return sum >= 350 ? sum + 50 : 400;
}

// The window grows with its widest line. The lines are measured in the font they are drawn in,
// so that a bold line is never cut.
void TFormLink::FormShow()
{
    const LinkLines& lines = m_lines;
    const std::pair<QLabel*, const QString*> rows[] = {
        {Label1, &lines.Line1}, {Label2, &lines.Line2}, {Label3, &lines.Line3}};
    int widest = 0;
    for (const auto& [label, line] : rows)
        widest = std::max(widest, QFontMetrics(label->font()).horizontalAdvance(*line));
    const int width = clientWidthFor(widest);
    setFixedSize(width, 90);
    Button1->resize(width - 10, 27);
    for (const auto& [label, line] : rows) {
        label->setText(*line);
        label->adjustSize();
        label->setVisible(!line->isEmpty());
    }
}

void TFormLink::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
    PlaceDialog(*this);
}

void TFormLink::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TFormLink::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label3 && event->type() == QEvent::MouseButtonRelease) {
        Label3Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Only a web address opens; any other text on the third line stays a text.
void TFormLink::Label3Click()
{
    platform::openWebLink(Label3->text().left(255));
}

namespace {

// The window the notice stands over: the active one, else the open modal dialog, else the first
// window shown (the main window, when a closed dialog left no window active).
QWidget* noticeParent()
{
    if (QWidget* w = QApplication::activeWindow()) return w;
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog)) return w;
    return nullptr;
}

} // namespace

void ShowLink(LinkLines& lines, const QString& line1, const QString& line2, const QString& line3)
{
    lines = {line1, line2, line3};
    auto* dialog = new TFormLink(lines, noticeParent());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    FormLink = dialog;
    dialog->exec();
}
