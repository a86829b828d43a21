/*
 * Builds and holds the single waiting window of network play. FormWait gives null until
 * CreateFormWait has run and again after DestroyFormWait. Ok and Cancel end the dialog with accept
 * and reject, while a one-second timer polls NetErrorFlag and turns it into text in the top label.
 */
#include "records/formwait.h"

#include <QLabel>
#include <QTimer>
#include <memory>

#include "records/recordsstate.h"
#include "shared/qorcardsbutton.h"
#include "shared/state.h"
#include "shared/words.h"

namespace {
std::unique_ptr<TFormWait> g_formWait;
}

TFormWait* FormWait()
{
    return g_formWait.get();
}

void CreateFormWait()
{
    // A second call keeps the existing window, so pointers already taken from FormWait stay good.
    if (!g_formWait) g_formWait = std::make_unique<TFormWait>();
}

void DestroyFormWait()
{
    // A widget has to be gone before QApplication is, so the window should not be left to the
    // static pointer's own destruction at exit.
    g_formWait.reset();
}

TFormWait::TFormWait(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormWait"));
    const int lang = shared().Language;
    setWindowTitle(Qor_1_WordsAll::PleaseWaitDots[lang]);
    setFixedSize(540, 130);
    Label1 = new QLabel(this);
    Label1->setGeometry(10, 5, 520, 22);
    Label2 = new QLabel(this);
    Label2->setGeometry(10, 27, 520, 18);
    Label3 = new QLabel(this);
    Label3->setGeometry(10, 45, 520, 18);
    Label4 = new QLabel(this);
    Label4->setGeometry(10, 63, 520, 18);
    for (QLabel* l : {Label2, Label3, Label4})
        l->hide();
    Button1 = new TQorCardsButton(this);
    Button1->setText(Qor_1_WordsAll::Ok[lang]);
    Button1->setGeometry(120, 90, 130, 30);
    Button2 = new TQorCardsButton(this);
    Button2->setText(Qor_1_WordsAll::Cancel[lang]);
    Button2->setGeometry(290, 90, 130, 30);
    for (TQorCardsButton* b : {Button1, Button2}) {
        b->setColorSB(DRed);
        b->setFontColour(Qt::yellow);
    }
    connect(Button1, &QPushButton::clicked, this, &TFormWait::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormWait::Button2Click);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TFormWait::Timer1Timer);
    Timer1->start();
}

void TFormWait::Button1Click()
{
    // Set ahead of accept(), which ends the dialog, so that whoever reacts to the acceptance
    // already finds the flag true.
    recordsState().LoginOk = true;
    accept();
}

void TFormWait::Button2Click()
{
    // The sockets are the local-network part's; it closes them when the window is rejected.
    reject();
}

void TFormWait::Timer1Timer()
{
    if (NetErrorFlag) Label1->setText(Qor_1_WordsAll::NoAccessibleGames[shared().Language]);
}
