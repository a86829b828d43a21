// The side icon columns and the radio set of the main screen.
#include <QWidget>
#include <gtest/gtest.h>

#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "state/state.h"
#include "view/mainscreen.h"
#include "view/sideicons.h"
#include "words/words.h"

namespace {

// Stands in for the main screen without building it. The window owns the boxes and buttons as Qt
// children, and c merely points at them. The members keep this order because c is built from
// state, and it is destroyed before the window that owns what it points at.
struct IconsFixture
{
    SharedState state;
    QWidget window;
    MainScreenControls c{state};
    explicit IconsFixture(double scale = 1.0)
    {
        state.WindowScale = state.WindowScaleX = state.WindowScaleY = scale;
        window.resize(static_cast<int>(760 * scale), static_cast<int>(500 * scale));
        c.window = &window;
        c.Image1 = new PictureBox(&window);
        c.Image1->place(window.rect());
        // One flat colour under the icons lets a test tell pixels copied from the background from
        // pixels the icon itself drew.
        c.Image1->canvas().fill(Qt::darkGreen);
        for (PictureBox** box : {&c.ImageAdvL1, &c.ImageAdvL2, &c.ImageAdvL3, &c.ImageAdvR1, &c.ImageAdvR2,
                                 &c.ImageAdvR3, &c.ImHp, &c.ImTR, &c.ImAc, &c.ImRadio})
            *box = new PictureBox(&window);
        // Only the two buttons that the radio set's place is measured against are created. Their
        // rectangles are not multiplied by scale, so the expected numbers below use them as
        // written: Button 5 ends at 530 + 45 = 575 and Button 6 starts at 420.
        for (int k = 5; k <= 6; ++k)
            c.Button[static_cast<std::size_t>(k)] = new TQorCardsButton(&window);
        c.Button[5]->setGeometry(270, 530, 600, 45);
        c.Button[6]->setGeometry(420, 590, 300, 45);
        window.show();
    }
};

} // namespace

TEST(SideIcons, TwoColumnsAtTheWindowEdgesWithTheirHints)
{
    for (const int lang : {0, 1}) {
        IconsFixture f;
        f.state.Language = lang;
        ShowSideIcons(f.c, 2, true);
        struct Case
        {
            PictureBox* box;
            QPoint at;
            QString hint;
        };
        // Neighbours in a column are 53 apart, a 48 pixel icon and a gap of 5, which gives 5, 58,
        // 111 and 164. The right column starts at 760 - 48 - 5 = 707.
        const Case cases[] = {
            {f.c.ImageAdvL1, {5, 5}, UWords::MoreGames[lang]},
            {f.c.ImageAdvL2, {5, 58}, UWords::Download[lang] + QStringLiteral(" \"Bridge.apk\"")},
            {f.c.ImHp, {5, 111}, UWords::Help[lang]},
            {f.c.ImTR, {5, 164}, UWords::OnlineTournament[lang]},
            {f.c.ImageAdvR1, {707, 5}, UWords::SupportUs[lang]},
            {f.c.ImageAdvR2, {707, 58}, QStringLiteral("World Top 10")},
            {f.c.ImageAdvR3, {707, 111}, UWords::Statistics[lang]},
            {f.c.ImAc, {707, 164}, AccountWords::LoggedIn[lang]},
        };
        for (const Case& k : cases) {
            EXPECT_TRUE(k.box->isVisible()) << k.hint.toStdString();
            EXPECT_EQ(k.box->geometry(), QRect(k.at, QSize(48, 48))) << k.hint.toStdString();
            EXPECT_EQ(k.box->toolTip(), k.hint);
            EXPECT_EQ(k.box->cursor().shape(), Qt::PointingHandCursor);
            // The picture is drawn over the background copied under it.
            QImage plain(k.box->canvas().size(), k.box->canvas().format());
            plain.fill(Qt::darkGreen);
            // The two checks work as a pair: the corner pixel still has the ground colour, so the
            // background was copied, and the canvas as a whole differs from plain ground, so a
            // picture was drawn on it.
            EXPECT_EQ(k.box->canvas().pixelColor(0, 0), QColor(Qt::darkGreen)) << k.hint.toStdString();
            EXPECT_NE(k.box->canvas(), plain) << k.hint.toStdString();
        }
    }
    // The hints above are compared with the same word tables, so an exchange of the two languages
    // would go unnoticed there. This literal ties index 1 to the Russian text.
    EXPECT_EQ(UWords::Download[1], QStringLiteral("Скачать"));
}

TEST(SideIcons, TheStoreIconNeedsScaleOnePointThreeAndAStoreLink)
{
    struct Case
    {
        double scale;
        bool storeLink;
        bool shown;
    };
    // Both conditions are needed: a link at scale 1.0 shows nothing, and neither does scale 1.3
    // without a link. The limit 1.3 itself counts as large enough.
    const Case cases[] = {
        {1.0, true, false}, {1.0, false, false}, {1.3, false, false}, {1.3, true, true}, {2.0, true, true}};
    for (const Case& k : cases) {
        IconsFixture f(k.scale);
        ShowSideIcons(f.c, 1, k.storeLink);
        EXPECT_EQ(f.c.ImageAdvL3->isVisible(), k.shown) << k.scale << " " << k.storeLink;
        if (k.shown) {
            // This is the fifth place of the left column, 5 + 4 x 53 = 217. It is the same at 1.3
            // and 2.0, because icon size and spacing do not grow with the window.
            EXPECT_EQ(f.c.ImageAdvL3->pos(), QPoint(5, 217));
            EXPECT_EQ(f.c.ImageAdvL3->toolTip(), QStringLiteral("\"Bridge\" on Google Play!"));
        }
        EXPECT_EQ(f.c.ImAc->toolTip(), AccountWords::NotLoggedIn[0]);
        // The right column is tied to the window's real width, less 48 for the icon and 5 for the
        // margin. At scale 2.0 that is 1520 - 53 = 1467.
        EXPECT_EQ(f.c.ImAc->x(), f.window.width() - 53);
    }
}

TEST(RadioIcon, FromScaleOnePointSixTheSetShowsTheRadiosState)
{
    {
        IconsFixture f(1.0);
        ShowRadioIcon(f.c);
        EXPECT_FALSE(f.c.ImRadio->isVisible());
    }
    struct Case
    {
        bool canUse, enabled;
        char lamp;
    };
    // The lamp needs both flags to turn green. A radio that can be used but is switched off shows
    // red, and one that cannot be used shows neither colour.
    const Case cases[] = {{false, false, 'B'}, {true, false, 'R'}, {true, true, 'G'}};
    for (const Case& k : cases) {
        IconsFixture f(2.0);
        f.state.Radio.CanUse = k.canUse;
        f.state.Radio.Enabled = k.enabled;
        f.state.Radio.Name = QStringLiteral("Jazz FM");
        ShowRadioIcon(f.c);
        ASSERT_TRUE(f.c.ImRadio->isVisible());
        // Between the left corner animation (left 94, 160 wide) and Button6, above the bottom.
        EXPECT_EQ(f.c.ImRadio->geometry(),
                  QRect(static_cast<int>(std::lround((254 + 420) / 2.0 - 110)),
                        static_cast<int>(std::lround((1000 + 575) / 2.0 - 62.5)), 220, 125));
        EXPECT_EQ(f.c.ImRadio->toolTip(), QStringLiteral("Qor Internet-Radio: Jazz FM"));
        const QColor lamp = f.c.ImRadio->canvas().pixelColor(37 + 124, 6 + 25);
        // A lead of 40 between the channels is asked for, so shading in the picture does not tip
        // the result. 'B' stands for any pixel where neither red nor green leads by that much.
        const char seen = lamp.green() > lamp.red() + 40 ? 'G' : lamp.red() > lamp.green() + 40 ? 'R' : 'B';
        EXPECT_EQ(seen, k.lamp) << k.canUse << k.enabled;
    }
}
