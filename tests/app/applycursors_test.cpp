#include "app/applycursors.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/cardclicks.h"
#include "app/mainwindow.h"
#include "engine/dealstate.h"
#include "look/cursors.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "platform/resourcepack.h"
#include "state/appservices.h"
#include "state/state.h"
#include "view/tableview.h"

namespace {

class ApplyCursorsTest : public ::testing::TestWithParam<bool>
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        qputenv("BRIDGE_HOME", (m_dir.path() + QStringLiteral("/bridge")).toUtf8());
        m_form = std::make_unique<TForm1>(m_state);
    }
    void TearDown() override
    {
        m_form.reset();
        app::services() = app::Services{};
    }

    // Whether the widget shows the cursor of `kind` in the set the state chooses.
    bool carries(const QWidget* widget, CursorKind kind) const
    {
        const ScreenCursor want = CursorOf(m_state, kind);
        const AnimatedCursor* own = want.own ? ScreenCursors::instance().find(want.own) : nullptr;
        if (!own) return widget->cursor().shape() == want.standard;
        const QImage shown = widget->cursor().pixmap().toImage();
        return widget->cursor().shape() == Qt::BitmapCursor &&
               std::any_of(own->frames.begin(), own->frames.end(),
                           [&](const QCursor& f) { return f.pixmap().toImage() == shown; });
    }

    QTemporaryDir m_dir;
    SharedState m_state;
    std::unique_ptr<TForm1> m_form;
};

} // namespace

TEST_P(ApplyCursorsTest, TheFormIsPlainTheButtonsClickableAndTheChatLineText)
{
    m_state.OwnCursor = GetParam();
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
    m_state.OwnCursor = GetParam();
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
    SharedState state;
    TForm1 form(state);
    state.OwnCursor = true;
    ApplyCursors(form, false);
    EXPECT_EQ(form.table->Button7->cursor().shape(), Qt::BitmapCursor);
    state.OwnCursor = false;
    ApplyCursors(form, false);
    EXPECT_EQ(form.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(form.table->Button7->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(form.table->Edit1->cursor().shape(), Qt::IBeamCursor);
}

// The screen cursor that the window saves at a paint comes back after the player's card or a
// gathered trick: a cursor left behind meanwhile goes, a saved one returns, and the busy cursor
// of work in progress is neither saved nor undone.
TEST(SavedCursor, TheScreenCursorOfThePaintComesBack)
{
    QTemporaryDir dir;
    qputenv("BRIDGE_HOME", (dir.path() + QStringLiteral("/bridge")).toUtf8());
    SharedState state;
    TForm1 form(state);
    form.show();
    // The window's picture, as the title screen shows it.
    form.Image1->show();
    QCoreApplication::processEvents();
    const auto screenShape = [] {
        const QCursor* c = QApplication::overrideCursor();
        return c ? std::optional<Qt::CursorShape>(c->shape()) : std::nullopt;
    };
    // A plain screen at the paint: whatever is left behind goes.
    form.Image1->repaint();
    EXPECT_FALSE(form.SavedCursor.cursor());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    RestoreFormCursor(form);
    EXPECT_EQ(screenShape(), std::nullopt);
    // A screen cursor of its own at the paint returns in place of another.
    QApplication::setOverrideCursor(Qt::CrossCursor);
    form.Image1->repaint();
    QApplication::changeOverrideCursor(Qt::WaitCursor);
    RestoreFormCursor(form);
    EXPECT_EQ(screenShape(), Qt::CrossCursor);
    QApplication::restoreOverrideCursor();
    form.Image1->repaint();
    // The busy cursor of the computer's search: not saved at a paint inside it, not undone.
    {
        const ScreenCursorScope busy(state, CursorKind::Busy);
        form.Image1->repaint();
        RestoreFormCursor(form);
        EXPECT_EQ(screenShape(), StillCursorOf(state, CursorKind::Busy).shape());
    }
    EXPECT_FALSE(form.SavedCursor.cursor());
    EXPECT_EQ(screenShape(), std::nullopt);
    qunsetenv("BRIDGE_HOME");
}
