/*
 * Keeps one wait dialog in a file-level pointer and drives its labels and buttons through a
 * connection attempt. A prepare call resets it to the waiting state, guest counts then switch Ok
 * and Cancel against each other, and it ends either accepted with LoginOk set or rejected after
 * LanClose. FormShow runs from the constructor, each prepare and each show event, so language,
 * look and fonts are read again from the shared state.
 */
#include "windows/login/waitwindow.h"

#include <QApplication>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QTimer>
#include <memory>

#include "look/dialoglook.h"
#include "look/dialogplace.h"
#include "look/fontscale.h"
#include "look/mainfonts.h"
#include "look/qorcardsbutton.h"
#include "records/recordsstate.h"
#include "records/services.h"
#include "state/state.h"
#include "windows/login/logincaption.h"
#include "words/words.h"

namespace {
std::unique_ptr<TFormWait> g_formWait;
}

TFormWait* FormWait()
{
    return g_formWait.get();
}

void CreateFormWait(SharedState& state, RecordsState& records)
{
    // A second call keeps the existing window together with the references it was built with, so
    // both states must outlive it.
    if (!g_formWait) g_formWait = std::make_unique<TFormWait>(state, records);
}

void DestroyFormWait()
{
    g_formWait.reset();
}

TFormWait::TFormWait(SharedState& state, RecordsState& records, QWidget* parent)
    : QDialog(parent), m_state(state), m_records(records)
{
    setObjectName(QStringLiteral("FormWait"));
    setFixedSize(540, 130);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(70, 6, 460, 24);
    Label2 = new QLabel(this);
    Label2->setGeometry(70, 30, 460, 20);
    Label3 = new QLabel(this);
    Label3->setGeometry(70, 50, 460, 20);
    Label4 = new QLabel(this);
    Label4->setGeometry(70, 70, 460, 20);
    RxGIFAnimator1 = new QLabel(this);
    RxGIFAnimator1->setObjectName(QStringLiteral("RxGIFAnimator1"));
    RxGIFAnimator1->setGeometry(10, 10, 48, 48);
    m_animation = LoadGif(RxGIFAnimator1, QStringLiteral("GPw"), QString());
    for (QLabel* l : {Label2, Label3, Label4})
        l->hide();
    Button1 = new TQorCardsButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(120, 94, 130, 30);
    Button2 = new TQorCardsButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(290, 94, 130, 30);
    // Push buttons in a QDialog are auto-default, so Enter would press one of them without this.
    for (TQorCardsButton* b : {Button1, Button2})
        b->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TFormWait::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormWait::Button2Click);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TFormWait::Timer1Timer);
    // The timer runs from construction on, whether or not the window is shown; a tick with
    // NetErrorFlag clear does nothing.
    Timer1->start();
    m_background = LoadFormBackground(m_state, QStringLiteral("GFormWait"));
    FormShow();
}

void TFormWait::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (!PictureLook(m_state) || m_background.isNull()) return;
    QPainter p(this);
    p.drawImage(0, 0, m_background);
}

void TFormWait::done(int result)
{
    // accept() and QDialog::reject() both end in done(), so one stop here covers Ok, Cancel and
    // the host's welcome.
    m_animation->stop();
    QDialog::done(result);
}

void TFormWait::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
    PlaceDialog(*this);
}

// Captions in the current language; the plain look (button-face window, black labels, red
// buttons with yellow captions) or the picture look (black window with the background, yellow
// labels, cards buttons); the animation on.
void TFormWait::FormShow()
{
    const bool pictures = PictureLook(m_state);
    PaintFormColour(this, pictures);
    for (QLabel* l : {Label1, Label2, Label3, Label4}) {
        QPalette palette = l->palette();
        palette.setColor(QPalette::WindowText,
                         pictures ? QColor(Qt::yellow) : QApplication::palette().color(QPalette::WindowText));
        l->setPalette(palette);
    }
    for (TQorCardsButton* b : {Button1, Button2})
        ApplyDialogButton(m_state, b, Qt::yellow);
    // False in the constructor and when prepared before a show, true inside showEvent, so the GIF
    // starts only with the window on screen.
    if (isVisible()) RunGif(m_animation, m_state.GifAnimationOn);
    const int lang = m_state.Language;
    setWindowTitle(Qor_1_WordsAll::PleaseWaitDots[lang]);
    Label2->setText(Qor_1_WordsAll::SecondPlayerConnected[lang]);
    Label3->setText(Qor_1_WordsAll::ThirdPlayerConnected[lang]);
    Label4->setText(Qor_1_WordsAll::FourthPlayerConnected[lang]);
    Button1->setText(Qor_1_WordsAll::Ok[lang]);
    Button2->setText(Qor_1_WordsAll::Cancel[lang]);
    for (QLabel* l : {Label1, Label2, Label3, Label4})
        l->setFont(WaitLabelFont(m_state));
    for (TQorCardsButton* b : {Button1, Button2})
        b->setFont(WaitButtonFont(m_state));
}

void TFormWait::prepare(const QString& status)
{
    FormShow();
    // FormShow never writes the text of Label1, so this status survives the FormShow of the show
    // event that follows.
    Label1->setText(status);
    for (QLabel* l : {Label2, Label3, Label4})
        l->hide();
    Button1->setEnabled(false);
    Button2->setEnabled(true);
    // A flag left from an earlier attempt would let the next tick replace the new status with the
    // failure text.
    NetErrorFlag = false;
}

void TFormWait::PrepareHost()
{
    prepare(Qor_1_WordsAll::ExpectationOfConnection[m_state.Language]);
}

void TFormWait::PrepareGuest()
{
    prepare(Qor_1_WordsAll::ExpectationOfGame[m_state.Language]);
}

void TFormWait::ShowGuestCount(int guestCount)
{
    // The count is one less than the number of guests: 0 shows one joined line, 2 shows three, and
    // a negative value hides them all. With 1 there are three people, so Ok stays off and Cancel
    // on.
    Label2->setVisible(guestCount >= 0);
    Label3->setVisible(guestCount >= 1);
    Label4->setVisible(guestCount >= 2);
    // Two people or four, never three: the computer fills two seats, not one.
    const bool canStart = guestCount == 0 || guestCount == 2;
    Button1->setEnabled(canStart);
    Button2->setEnabled(!canStart);
}

void TFormWait::ConnectionFailed()
{
    // The label changes at the next tick, up to a second later, and is rewritten on each tick
    // until a prepare clears the flag.
    NetErrorFlag = true;
}

void TFormWait::Welcomed()
{
    m_records.LoginOk = true;
    accept();
}

void TFormWait::Button1Click()
{
    m_records.LoginOk = true;
    accept();
}

void TFormWait::Button2Click()
{
    records::services().LanClose();
    // The qualified call skips this class's own reject(), which would call Button2Click again
    // without end.
    QDialog::reject();
}

void TFormWait::reject()
{
    // With a startable guest count Cancel is disabled, so Escape is ignored as well.
    if (Button2->isEnabled()) Button2Click();
}

void TFormWait::Timer1Timer()
{
    if (NetErrorFlag) Label1->setText(Qor_1_WordsAll::NoAccessibleGames[m_state.Language]);
}
