/*
 * Turns mouse movement over the window's pictures into hint balloons. One object filters the
 * events of the watched controls: an enter looks up the control's balloon and shows it, and a
 * leave closes it through the same AppCalls object. The texts are built at each lookup, so they
 * follow the language, the account, the radio station and the seat names without being told of a
 * change. The controls must exist before the watcher is created.
 */
#include "app/mainhints.h"

#include <QEvent>

#include "app/mainwindow.h"
#include "app/menustart.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "online/accountrecords.h"
#include "state/gameflow.h"
#include "state/state.h"
#include "view/mainscreen.h"
#include "view/tableview.h"
#include "words/words.h"

namespace app {
namespace {

// The nick appears while an account is signed in or playing a rated game. Every other state falls
// to the default, which offers to log in or to create an account.
HintBalloon accountHint(const GameFlow& flow, const online::AccountData& account, int lang)
{
    switch (flow.AccountState) {
    case SignedIn:
        return {2, AccountWords::LoggedIn[lang], account.User.Nick};
    case RatedGame:
        return {2, AccountWords::RatingGameOn[lang], account.User.Nick};
    default:
        return {2, AccountWords::NotLoggedIn[lang],
                AccountWords::LoginToAccount[lang] + QStringLiteral(" / ") +
                    AccountWords::CreateAnAccount[lang]};
    }
}

// The kind of avatar balloon of each name plate, by screen position 1..4.
constexpr int AvatarKind[5] = {0, 1, 2, 0, 0};

} // namespace

// Compares the control with each picture that has a text. Name plates, score boards and ImageKon
// match nothing here and give an empty result.
std::optional<HintBalloon> MainScreenHint(const TForm1& form, const QWidget* control)
{
    const MainScreenControls& m = form.menu;
    const int lang = form.state().Language;
    if (control == m.ImageAdvL1)
        return HintBalloon{3, UWords::MoreGames[lang], UWords::PlayOurOtherGames[lang]};
    if (control == m.ImageAdvL2)
        return HintBalloon{3, UWords::Download[lang], QStringLiteral("\"Bridge.apk\"")};
    if (control == m.ImageAdvR1)
        return HintBalloon{2, UWords::SupportUs[lang], UWords::ThankYouForSupport[lang]};
    if (control == m.ImageAdvR2)
        return HintBalloon{2, QStringLiteral("World Top 10"), QStringLiteral("Windows / Android / Account")};
    if (control == m.ImageAdvR3)
        return HintBalloon{2, UWords::Statistics[lang], UWords::WorldPrefix[lang] + UWords::Statistics[lang]};
    if (control == m.ImHp)
        return HintBalloon{3, UWords::Help[lang], UWords::OnlinePrefix[lang] + UWords::Help[lang]};
    if (control == m.ImTR) return HintBalloon{3, UWords::OnlineTournament[lang], UWords::TakeThePlace[lang]};
    if (control == m.ImAc) return accountHint(form.session().flow(), form.account(), lang);
    if (control == m.Button9) return HintBalloon{3, UWords::GamesInCycle[lang] + u':', QStringLiteral("80")};
    if (control == m.ImRadio)
        return HintBalloon{1, Qor_1_WordsAll::QorInternetRadio[lang] + u':', form.state().Radio.Name};
    return std::nullopt;
}

MainHints::MainHints(TForm1& form) : QObject(&form), m_form(form)
{
    const MainScreenControls& m = form.menu;
    // ImageKon has no text in MainScreenHint. It is watched so that leaving it closes the deal
    // counter's balloon, which the window itself opens.
    for (QWidget* w :
         std::initializer_list<QWidget*>{m.ImageAdvL1, m.ImageAdvL2, m.ImageAdvR1, m.ImageAdvR2, m.ImageAdvR3,
                                         m.ImHp, m.ImTR, m.ImAc, m.Button9, m.ImRadio, form.table->ImageKon})
        w->installEventFilter(this);
    for (int i = 1; i <= 4; ++i)
        form.table->ImageSay[static_cast<std::size_t>(i)]->installEventFilter(this);
    for (int i = 1; i <= 2; ++i)
        form.table->ImageTab[static_cast<std::size_t>(i)]->installEventFilter(this);
}

bool MainHints::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control) return false;
    if (event->type() == QEvent::Enter) enter(control);
    if (event->type() == QEvent::Leave) leave(control);
    // The score boards carry no hint.
    if (event->type() == QEvent::MouseMove &&
        (control == m_form.table->ImageTab[1] || control == m_form.table->ImageTab[2]))
        control->setToolTip(QString());
    // False lets the event go on to the control, whose own enter, move and leave handling still
    // has to run.
    return false;
}

void MainHints::enter(QWidget* control)
{
    // A plate at position 3 reads SeatNames[2] and AvatarKind[3], which is 0. The return keeps a
    // plate out of the main-screen lookup below.
    for (int i = 1; i <= 4; ++i)
        if (control == m_form.table->ImageSay[static_cast<std::size_t>(i)])
            return m_form.calls().ShowAvatarBalloon(
                control, m_form.state().SeatNames[static_cast<std::size_t>(i - 1)], AvatarKind[i]);
    const std::optional<HintBalloon> hint = MainScreenHint(m_form, control);
    if (hint) m_form.calls().ShowHint(control, *hint);
}

void MainHints::leave(QWidget* control)
{
    for (int i = 1; i <= 4; ++i)
        if (control == m_form.table->ImageSay[static_cast<std::size_t>(i)]) {
            // Away from a tournament table, leaving a plate closes nothing here; the return skips
            // the general close in both cases.
            if (m_form.session().atTournamentTable()) m_form.calls().CloseBalloons();
            return;
        }
    // The lookup only answers whether the control has a balloon; the texts it builds are thrown
    // away.
    if (control == m_form.table->ImageKon || MainScreenHint(m_form, control)) m_form.calls().CloseBalloons();
}

} // namespace app
