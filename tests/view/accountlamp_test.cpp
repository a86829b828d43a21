// The main menu's account icon and the member button of a signed-in account.
#include <QWidget>
#include <gtest/gtest.h>

#include "look/picturebox.h"
#include "state/state.h"
#include "view/mainscreen.h"
#include "words/words.h"

TEST(AccountLamp, TheLampAndTheHintFollowTheAccountState)
{
    QWidget window;
    window.resize(760, 500);
    SharedState state;
    MainScreenControls c{state};
    c.window = &window;
    c.Image1 = new PictureBox(&window);
    c.Image1->place(window.rect());
    c.Image1->canvas().fill(Qt::darkGreen);
    c.ImAc = new PictureBox(&window);
    struct Case
    {
        int state;
        const WordRow& hint;
        char lamp;
    };
    // 0 and 9 lie outside the three named states and must look just like state 1.
    const Case cases[] = {{1, AccountWords::NotLoggedIn, 'R'},
                          {2, AccountWords::LoggedIn, 'Y'},
                          {3, AccountWords::RatingGameOn, 'G'},
                          {0, AccountWords::NotLoggedIn, 'R'},
                          {9, AccountWords::NotLoggedIn, 'R'}};
    for (const Case& k : cases) {
        ShowAccountLamp(c, k.state);
        // The icon starts 53 pixels from the right edge of the 760 wide window, at x = 707; being
        // 48 wide, it leaves 5 pixels free.
        EXPECT_EQ(c.ImAc->geometry(), QRect(760 - 53, 164, 48, 48));
        EXPECT_EQ(c.ImAc->toolTip(), k.hint[state.Language]) << k.state;
        const QColor lamp = c.ImAc->canvas().pixelColor(36, 12);
        // Yellow is tested first, because its red part alone would pass for the red lamp: strong
        // red and green give Y, strong red alone R, everything else G.
        const char seen = lamp.red() > 150 && lamp.green() > 150 ? 'Y' : lamp.red() > 150 ? 'R' : 'G';
        EXPECT_EQ(seen, k.lamp) << k.state;
    }
}

TEST(AccountLamp, TheOwnAccountButtonShowsTheAccountsRecord)
{
    // The last argument picks the pair of numbers: 1 shows 22 and 640, 2 shows 342 and 1523.5
    // rounded.
    EXPECT_EQ(OwnAccountButtonText("Ann", 22, 640, 342, 1523.5, 1),
              QString("Ann                      22       640"));
    // The nick in 20 places, two blanks, the deals in 7, two blanks, the rounded rating in 6.
    EXPECT_EQ(OwnAccountButtonText("Ann", 22, 640, 342, 1523.5, 2), QString("Ann").leftJustified(20) +
                                                                        QString("  ") + QString("    342") +
                                                                        QString("  ") + QString("  1524"));
    // Zero and negative numbers keep the columns: 0 ends where 22 did, and -15 where 640 did.
    EXPECT_EQ(OwnAccountButtonText("Ann", 0, -15, 0, 0.0, 1),
              QString("Ann                       0       -15"));
}
