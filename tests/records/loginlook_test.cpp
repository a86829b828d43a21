// The two looks of the login dialog and the wait window: the caption band by header style, the
// background of the picture look, the plain look when the graphics pack is missing, and controls
// that stay whole below the band in single and network play.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "look/piclib.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "records_fixture.h"
#include "support/envguard.h"
#include "view/mainscreen.h"
#include "windows/login/logindialog.h"
#include "windows/login/waitwindow.h"

namespace {

// Adds to the records fixture what the login dialog and the wait window need: a MainScreenState
// for the dialog's constructor and a teardown for the wait window, which is reached through
// FormWait() and not owned by a test.
class LoginLook : public RecordsTest
{
  protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        // Set after the base SetUp(), because resetState() there replaces recordState as a whole
        // and would drop the slot.
        recordState.PlayerSlot = 6;
    }
    void TearDown() override
    {
        // The wait window outlives the test body that used it, so it goes before the fixture's
        // state does; otherwise the next test would find a window made for this one.
        DestroyFormWait();
        RecordsTest::TearDown();
    }

    // The login dialog over the test's state, shown, and kept after it closes.
    std::unique_ptr<TFormPassword> showDialog()
    {
        auto dialog = std::make_unique<TFormPassword>(state, services, recordState, screen, nullptr);
        // The unique_ptr owns the dialog. With delete-on-close left on, close() would free it as
        // well, and the tests could not look at it afterwards.
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        dialog->show();
        return dialog;
    }

    MainScreenState screen;
};

// Collects the form's visible direct children without the four pieces of the caption band.
// Visibility counts only on a shown form, so call this after show(); children of a group box are
// not listed on their own.
QList<QWidget*> shownControls(const QWidget& form, const LoginCaption& caption)
{
    QList<QWidget*> shown;
    for (QWidget* w : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible() && w != caption.Image0 && w != caption.Panel1 && w != caption.RxGIFAn1 &&
            w != caption.RxGIFAn2)
            shown << w;
    return shown;
}

// The colour of the form's own pixel at `at`, where no control stands.
QColor formPixel(QWidget& form, QPoint at)
{
    // grab() renders the form with its children into a pixmap, so the colour does not depend on
    // what covers the window on the screen. The point is taken in image pixels, which match the
    // form's coordinates at a device pixel ratio of 1.
    return form.grab().toImage().pixelColor(at);
}

// True as soon as one pixel is not fully transparent; an empty image has no pixels to visit and
// gives false.
bool hasInk(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y).alpha() > 0) return true;
    return false;
}

// Goes through all 2 x 2 x 3 = 12 mixes of network play, picture look and header style, with a new
// dialog for each.
TEST_F(LoginLook, EveryControlStaysWholeBelowTheCaptionBand)
{
    for (const bool network : {false, true})
        for (const bool pictures : {false, true})
            for (const int style : {1, 2, 3}) {
                SCOPED_TRACE(QStringLiteral("network %1 pictures %2 style %3")
                                 .arg(network)
                                 .arg(pictures)
                                 .arg(style)
                                 .toStdString());
                // The state is filled before the dialog is made, so that both its constructor and
                // its show see these values.
                state.NetworkMode = network;
                state.SkinnedDialogs = pictures;
                state.PlainCaptionStyle = static_cast<std::uint8_t>(style);
                const std::unique_ptr<TFormPassword> dialog = showDialog();
                // An empty name shows the message line too.
                dialog->Edit1->clear();
                dialog->Button1->click();
                ASSERT_TRUE(dialog->Label4->isVisible());
                ASSERT_TRUE(dialog->Caption->Panel1->isVisible());
                // QRect::bottom() is the last row inside the rectangle: a band at y 0 of height 64
                // ends at 63, and a control at y 64 passes the strict comparison below.
                const int bandBottom = dialog->Caption->Panel1->geometry().bottom();
                EXPECT_GT(dialog->Caption->Image0->geometry().bottom(), 0);
                EXPECT_LT(dialog->Caption->Image0->geometry().bottom(), bandBottom);
                const QList<QWidget*> shown = shownControls(*dialog, *dialog->Caption);
                // RadioGroup1 belongs to network play alone, so it must be among the visible
                // controls exactly when network is true.
                EXPECT_EQ(shown.contains(static_cast<QWidget*>(dialog->RadioGroup1)), network);
                for (QWidget* w : shown) {
                    SCOPED_TRACE(w->objectName().toStdString() + " " + w->metaObject()->className());
                    EXPECT_GT(w->geometry().top(), bandBottom);
                    // The listed controls are direct children, so their geometry is in the same
                    // coordinates as the dialog's rect() and needs no mapping.
                    EXPECT_TRUE(dialog->rect().contains(w->geometry()));
                    // Compares each control with all the others, skipping itself; rectangles that
                    // only touch do not intersect.
                    for (QWidget* other : shown)
                        EXPECT_TRUE(other == w || !w->geometry().intersects(other->geometry()))
                            << other->objectName().toStdString();
                }
                dialog->close();
            }
}

// Style 1 shows the animation RxGIFAn2 and hides Image0; styles 2 and 3 do the reverse.
TEST_F(LoginLook, TheCaptionFollowsTheHeaderStyle)
{
    for (const int style : {1, 2, 3}) {
        SCOPED_TRACE(style);
        state.PlainCaptionStyle = static_cast<std::uint8_t>(style);
        const std::unique_ptr<TFormPassword> dialog = showDialog();
        const LoginCaption& caption = *dialog->Caption;
        EXPECT_EQ(caption.RxGIFAn2->isVisible(), style == 1);
        EXPECT_EQ(caption.Image0->isVisible(), style != 1);
        if (style == 1) {
            // A label can be visible with nothing to play, so the movie itself is checked too, as
            // the canvas is for the other styles.
            EXPECT_TRUE(caption.RxGIFAn2->movie()->isValid());
        } else {
            EXPECT_TRUE(hasInk(caption.Image0->canvas()));
        }
        // Image0 has this height even in style 1, where it is hidden: 64 for styles 1 and 2, 90
        // for style 3.
        EXPECT_EQ(caption.Image0->height(), style == 3 ? 90 : 64);
        dialog->close();
    }
}

// The band's pictures leave clear corners; there the dialog beneath shows, as it does with the
// band hidden, never what the screen held before.
TEST_F(LoginLook, TheClearCornersOfTheCaptionShowTheDialogBeneath)
{
    // Style 1 is left out because Image0 is hidden there.
    for (const int style : {2, 3}) {
        SCOPED_TRACE(style);
        state.PlainCaptionStyle = static_cast<std::uint8_t>(style);
        const std::unique_ptr<TFormPassword> dialog = showDialog();
        const LoginCaption& caption = *dialog->Caption;
        const QPoint corner = caption.Image0->geometry().topLeft();
        // The comparison below means something only if this corner pixel is fully transparent,
        // hence the ASSERT.
        ASSERT_EQ(caption.Image0->canvas().pixelColor(0, 0).alpha(), 0);
        // The same pixel is grabbed with the picture shown and then hidden; equal colours mean the
        // picture added nothing of its own there.
        const QColor shown = formPixel(*dialog, corner);
        caption.Image0->hide();
        EXPECT_EQ(shown, formPixel(*dialog, corner));
        dialog->close();
    }
}

TEST_F(LoginLook, TheAnimationsRunOnlyWhileGifAnimationIsOn)
{
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        state.GifAnimationOn = on;
        // Style 1 is the one in which RxGIFAn2 is visible.
        state.PlainCaptionStyle = 1;
        const std::unique_ptr<TFormPassword> dialog = showDialog();
        for (QLabel* animation : {dialog->Caption->RxGIFAn1, dialog->Caption->RxGIFAn2}) {
            ASSERT_TRUE(animation->movie() && animation->movie()->isValid());
            // The movies are loaded and valid with the setting off as well; only their running
            // state follows it.
            EXPECT_EQ(animation->movie()->state() == QMovie::Running, on);
        }
        dialog->close();
        // Closing must stop the animation even when the setting is on. The dialog can still be
        // asked because showDialog() turned delete-on-close off.
        EXPECT_NE(dialog->Caption->RxGIFAn1->movie()->state(), QMovie::Running);

        CreateFormWait(state, recordState);
        TFormWait& wait = *FormWait();
        wait.show();
        ASSERT_TRUE(wait.RxGIFAnimator1->movie());
        EXPECT_EQ(wait.RxGIFAnimator1->movie()->state() == QMovie::Running, on);
        wait.hide();
        // Dropped in each round, so that the next one makes its window under the other setting.
        DestroyFormWait();
    }
}

TEST_F(LoginLook, ThePictureLookPaintsTheBackgrounds)
{
    state.SkinnedDialogs = true;
    QImage login, waiting;
    // The expected pictures are read straight from the library. Without them there is nothing to
    // compare with, so a failed load ends the test.
    ASSERT_TRUE(LoadJpegFromLib(QStringLiteral("GFormPw"), QStringLiteral("QorCGraph1.dll"), login));
    ASSERT_TRUE(LoadJpegFromLib(QStringLiteral("GFormWait"), QStringLiteral("QorCGraph1.dll"), waiting));
    const std::unique_ptr<TFormPassword> dialog = showDialog();
    // A dialog that cannot find its pictures clears this flag, so it must still be set here.
    EXPECT_TRUE(state.SkinnedDialogs);
    // No control may stand at this point. The same coordinates serve for form and picture, so the
    // background has to be drawn unscaled from the top left corner.
    const QPoint empty(432, 200);
    EXPECT_EQ(formPixel(*dialog, empty), login.pixelColor(empty));
    EXPECT_EQ(dialog->Label1->palette().color(QPalette::WindowText), QColor(Qt::yellow));
    dialog->close();

    // This test calls no CreateFormWait(); it relies on a window being there once the dialog has
    // been shown.
    TFormWait& wait = *FormWait();
    wait.show();
    const QPoint waitEmpty(535, 40);
    EXPECT_EQ(formPixel(wait, waitEmpty), waiting.pixelColor(waitEmpty));
    EXPECT_EQ(formPixel(wait, {535, 120}), QColor(Qt::black));
    EXPECT_EQ(wait.Label1->palette().color(QPalette::WindowText), QColor(Qt::yellow));
    wait.hide();
}

TEST_F(LoginLook, WithoutTheGraphicsPackBothGoPlainInStyleTwo)
{
    // Declared before the two guards and so destroyed after them. The folders named below are
    // never created in it, so no graphics pack is found.
    QTemporaryDir root;
    EnvGuard data{"BRIDGE_DATA_DIR", (root.path() + QStringLiteral("/data/")).toUtf8()};
    EnvGuard home{"BRIDGE_HOME", (root.path() + QStringLiteral("/games/bridge/")).toUtf8()};
    for (const bool network : {false, true}) {
        SCOPED_TRACE(network);
        state.NetworkMode = network;
        // Set anew in each round, because the dialog writes its fallback into the shared state:
        // the flag goes off and style 1 becomes 2. Leftovers from the first round would make the
        // second prove nothing.
        state.SkinnedDialogs = true;
        state.PlainCaptionStyle = 1;
        const std::unique_ptr<TFormPassword> dialog = showDialog();
        EXPECT_FALSE(state.SkinnedDialogs);
        EXPECT_EQ(state.PlainCaptionStyle, 2);
        EXPECT_TRUE(dialog->Caption->Image0->isVisible());
        EXPECT_FALSE(dialog->Caption->RxGIFAn2->isVisible());
        // The plain look fills the form with the palette's button colour.
        const QColor face = dialog->palette().color(QPalette::Button);
        EXPECT_EQ(formPixel(*dialog, {432, 200}), face);
        EXPECT_GT(dialog->Edit1->y(), dialog->Caption->Panel1->geometry().bottom());
        dialog->close();
        // Removes a window left from the dialog, so that the one made below starts from the flag
        // set next.
        DestroyFormWait();

        // Turned on again so that the wait window has to notice the missing pictures itself
        // instead of finding the flag already cleared by the dialog.
        state.SkinnedDialogs = true;
        CreateFormWait(state, recordState);
        TFormWait& wait = *FormWait();
        wait.show();
        EXPECT_FALSE(state.SkinnedDialogs);
        EXPECT_EQ(formPixel(wait, {535, 40}), wait.palette().color(QPalette::Button));
        wait.hide();
        DestroyFormWait();
    }
}

} // namespace
