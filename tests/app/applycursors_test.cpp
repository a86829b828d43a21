#include "app/applycursors.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/cardclicks.h"
#include "app/form1.h"
#include "app/services.h"
#include "engine/dealstate.h"
#include "platform/resourcepack.h"
#include "shared/cursors.h"
#include "shared/picturebox.h"
#include "shared/qorcardsbutton.h"
#include "shared/state.h"
#include "view/tableview.h"

namespace {

bool carries(const QWidget* widget, CursorKind kind)
{
    const ScreenCursor want = CursorOf(kind);
    const AnimatedCursor* own = want.own ? ScreenCursors::instance().find(want.own) : nullptr;
    if (!own) return widget->cursor().shape() == want.standard;
    const QImage shown = widget->cursor().pixmap().toImage();
    return widget->cursor().shape() == Qt::BitmapCursor &&
           std::any_of(own->frames.begin(), own->frames.end(),
                       [&](const QCursor& f) { return f.pixmap().toImage() == shown; });
}

class ApplyCursorsTest : public ::testing::TestWithParam<bool>
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        qputenv("BRIDGE_HOME", (m_dir.path() + QStringLiteral("/bridge")).toUtf8());
        shared() = SharedState{};
        engine::deal() = engine::DealState{};
        m_form = std::make_unique<TForm1>();
    }
    void TearDown() override
    {
        m_form.reset();
        app::services() = app::Services{};
        shared().OwnCursor = false;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<TForm1> m_form;
};

} // namespace

TEST_P(ApplyCursorsTest, TheFormIsPlainTheButtonsClickableAndTheChatLineText)
{
    shared().OwnCursor = GetParam();
    // The window installed the own cursors at its creation.
    for (int number = 31; number <= 34; ++number)
        ASSERT_TRUE(ScreenCursors::instance().find(number)) << number;
    ApplyCursors(*m_form, false);
    TForm1& f = *m_form;
    EXPECT_TRUE(carries(&f, CursorKind::Plain));
    std::vector<QWidget*> clickable{f.table->Button7, f.table->Button8, f.menu.Button9, f.menu.Button10,
                                    f.menu.Button11,  f.menu.BHistory,  f.menu.BMode,   f.table->BitBtn1};
    for (int k = 1; k <= 6; ++k)
        clickable.push_back(f.menu.Button[static_cast<std::size_t>(k)]);
    for (QWidget* button : clickable)
        EXPECT_TRUE(carries(button, CursorKind::Clickable)) << button->objectName().toStdString();
    EXPECT_TRUE(carries(f.table->Edit1, CursorKind::Text));
    EXPECT_FALSE(carries(f.table->Edit1, CursorKind::Plain));
    // The hands outside play show the plain cursor of the set.
    HandMouseMove(f, engine::Position::Bottom, QPoint(5, 5));
    EXPECT_TRUE(carries(f.table->ImageCards[4], CursorKind::Plain));
}

TEST_P(ApplyCursorsTest, TheOptionsDialogsHalfRunsOnlyWhenAskedFor)
{
    shared().OwnCursor = GetParam();
    int calls = 0;
    app::services().dialogs.ApplyOptionsCursors = [&] { ++calls; };
    ApplyCursors(*m_form, false);
    EXPECT_EQ(calls, 0);
    ApplyCursors(*m_form, true);
    EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(BothSets, ApplyCursorsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Own" : "Standard"; });

TEST(ApplyCursorsSwitch, TurningTheOwnSetOffPutsTheStandardShapesBack)
{
    TForm1 form;
    shared().OwnCursor = true;
    ApplyCursors(form, false);
    EXPECT_EQ(form.table->Button7->cursor().shape(), Qt::BitmapCursor);
    shared().OwnCursor = false;
    ApplyCursors(form, false);
    EXPECT_EQ(form.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(form.table->Button7->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(form.table->Edit1->cursor().shape(), Qt::IBeamCursor);
}
