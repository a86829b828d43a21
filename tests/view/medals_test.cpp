// The menu's list panels: their text colours by the buttons' look, and the medals of the three
// best only at a window scale of 1.6 or more with the new buttons.
#include <QWidget>
#include <gtest/gtest.h>

#include "look/qorcardsbutton.h"
#include "state/state.h"
#include "view/mainscreen.h"
#include "view/medals.h"

TEST(ShowMedals, PanelColoursAndMedalsByLookAndScale)
{
    QWidget window;
    SharedState state;
    MainScreenControls c{state};
    // Panels 1 to 3 are the lists that can carry medals and panel 4 is the header; the window is
    // their parent and deletes them. Black is none of the expected list colours, so a call that
    // sets nothing fails.
    for (int k = 1; k <= 4; ++k) {
        c.Panel[static_cast<std::size_t>(k)] = new TQorCardsButton(&window);
        c.Panel[static_cast<std::size_t>(k)]->setFontColour(Qt::black);
    }
    struct Case
    {
        const char* what;
        bool newButtons;
        int look;
        double scale;
        QColor list, header;
        bool medals;
    };
    const QColor unchanged = Qt::black;
    // The scales 1.59 and 1.6 sit on either side of the medal limit, and 1.6 itself already shows
    // medals.
    const Case cases[] = {
        {"old buttons, classic, small", false, 0, 1.0, QColor(0xFF, 0xC8, 0xFF), QColor(0xC8, 0xFF, 0xFF),
         false},
        {"new buttons, classic, small", true, 0, 1.0, Qt::white, Qt::blue, false},
        {"new buttons, classic, just under 1.6", true, 0, 1.59, Qt::white, Qt::blue, false},
        {"new buttons, classic, large", true, 0, 2.0, Qt::white, Qt::blue, true},
        {"old buttons, classic, large", false, 0, 2.0, QColor(0xFF, 0xC8, 0xFF), QColor(0xC8, 0xFF, 0xFF),
         false},
        {"new buttons, cards look, 1.6: the header keeps its colour", true, 1, 1.6, Qt::white, unchanged,
         true},
    };
    for (const Case& k : cases) {
        // The case before leaves its own header colour here, and the last case can only prove
        // "unchanged" from a known start. Panels 1 to 3 are not reset, so the old buttons at scale
        // 2.0, coming right after a case with medals, also show that medals are taken away again.
        c.Panel[4]->setFontColour(unchanged);
        ShowMedals(c, k.newButtons, k.look, k.scale);
        for (int p = 1; p <= 3; ++p) {
            const TQorCardsButton* panel = c.Panel[static_cast<std::size_t>(p)];
            EXPECT_EQ(panel->fontColour(), k.list) << k.what;
            EXPECT_EQ(!panel->Glyph().isNull(), k.medals) << k.what << ", panel " << p;
        }
        EXPECT_EQ(c.Panel[4]->fontColour(), k.header) << k.what;
        EXPECT_TRUE(c.Panel[4]->Glyph().isNull()) << k.what;
    }
    // The three medals differ, and each is see-through around its disc.
    ShowMedals(c, true, 0, 2.0);
    const QImage gold = c.Panel[1]->Glyph(), silver = c.Panel[2]->Glyph(), bronze = c.Panel[3]->Glyph();
    EXPECT_NE(gold, silver);
    EXPECT_NE(silver, bronze);
    // The bottom left corner lies outside the disc and must have alpha 0; the point below, halfway
    // across and two thirds down, lies on it and must be opaque.
    EXPECT_EQ(qAlpha(gold.pixel(0, gold.height() - 1)), 0);
    EXPECT_EQ(qAlpha(gold.pixel(gold.width() / 2, gold.height() * 2 / 3)), 255);
}
