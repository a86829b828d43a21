// The notice dialog: its width rule, hidden empty lines, Escape, and the link that opens only as
// an http or https address.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include "platform/linkopener.h"
#include "support/recordinglinks.h"
#include "windows/common/noticedialog.h"

namespace {

// Each test looks at a modal dialog from inside its own event loop. A zero-delay timer is queued
// first, then ShowLink opens the dialog and returns only once it has closed, so the timer's code
// finds it open through FormLink. That code checks the dialog and must also end it, or ShowLink
// would not return. The texts live in noticeLines, which outlasts the dialog, and the links that
// were followed are read from opened, supplied by the base class.
class NoticeDialog : public RecordingLinks
{
  protected:
    // Shows the notice and runs check on the open dialog; the dialog is closed with Escape.
    void show(const QString& l1, const QString& l2, const QString& l3,
              const std::function<void(TFormLink&)>& check)
    {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            ran = true;
            // A failed ASSERT leaves only this lambda, not show() or the test that called it.
            ASSERT_TRUE(FormLink);
            check(*FormLink);
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(FormLink, &escape);
            // FormLink is tested for null first because the dialog may already be gone after
            // Escape. If Escape did not work, the reject below still ends the modal loop, so the
            // test fails on closedByEscape instead of hanging.
            closedByEscape = !FormLink || !FormLink->isVisible();
            if (FormLink && FormLink->isVisible()) FormLink->reject();
        });
        ShowLink(noticeLines, l1, l2, l3);
        // Without this, a ShowLink that returned without running an event loop would skip every
        // check and still pass.
        EXPECT_TRUE(ran);
    }

    static void click(QLabel* label)
    {
        // A release alone is sent, with no press before it, so the label has to react to the
        // release.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(label, &release);
    }

    bool closedByEscape = false;
    LinkLines noticeLines;
};

} // namespace

TEST(NoticeDialogWidth, WidensFrom350Up)
{
    struct Case
    {
        // The width is 400 until the text reaches x = 350, then it is the text's end plus 50. With
        // lines starting at x = 59, a width of 291 ends at 350 and still gives 400, 292 gives 59 +
        // 292 + 50 = 401, and 600 gives 709.
        int widest, width;
    } cases[] = {{0, 400}, {100, 400}, {290, 400}, {291, 400}, {292, 401}, {320, 429}, {600, 709}};
    for (const Case& c : cases)
        EXPECT_EQ(TFormLink::clientWidthFor(c.widest), c.width) << c.widest;
}

TEST_F(NoticeDialog, OneShortLineGivesThe400WideDialogWithTheOthersHidden)
{
    show(QStringLiteral("No Connect!"), {}, {}, [](TFormLink& dialog) {
        EXPECT_EQ(dialog.width(), 400);
        EXPECT_EQ(dialog.height(), 90);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Attention"));
        // The button keeps 5 pixels to the edges: 5 + 390 + 5 = 400 across and 58 + 27 + 5 = 90
        // down.
        EXPECT_EQ(dialog.Button1->geometry(), QRect(5, 58, 390, 27));
        EXPECT_TRUE(dialog.Label1->isVisible());
        EXPECT_EQ(dialog.Label1->text(), QStringLiteral("No Connect!"));
        EXPECT_FALSE(dialog.Label2->isVisible());
        EXPECT_FALSE(dialog.Label3->isVisible());
    });
    EXPECT_TRUE(closedByEscape);
}

TEST_F(NoticeDialog, ALongLineWidensTheDialogAsItIsDrawn)
{
    const QString line = QStringLiteral("A notice long enough to need a wider window than the usual one");
    show({}, line, {}, [&](TFormLink& dialog) {
        const int drawn = QFontMetrics(dialog.Label2->font()).horizontalAdvance(line);
        // The drawn width depends on the machine's font, so the test first makes sure the line is
        // past the 400 minimum; below that the next formula would not apply.
        ASSERT_GE(drawn + TFormLink::LineLeft, 350);
        EXPECT_EQ(dialog.width(), drawn + TFormLink::LineLeft + 50);
        EXPECT_EQ(dialog.Button1->width(), dialog.width() - 10);
        EXPECT_GE(dialog.Label2->width(), drawn) << "the line is not cut";
        EXPECT_FALSE(dialog.Label1->isVisible());
    });
}

TEST_F(NoticeDialog, OnlyAWebAddressOnTheThirdLineOpens)
{
    for (const char* text :
         {"file:///etc/passwd", "javascript:alert(1)", "Press here", "mailto:a@example.org"}) {
        show(QStringLiteral("News"), {}, QLatin1String(text),
             [](TFormLink& dialog) { click(dialog.Label3); });
        EXPECT_TRUE(opened.empty()) << text;
    }
    show(QStringLiteral("News"), {}, QStringLiteral("https://example.org/news"), [](TFormLink& dialog) {
        EXPECT_TRUE(dialog.Label3->isVisible());
        EXPECT_TRUE(dialog.Label3->font().underline());
        click(dialog.Label3);
    });
    // The list is not cleared between the shows, so a size of one also proves that none of the
    // four texts above was opened.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QStringLiteral("https://example.org/news"));
}

TEST_F(NoticeDialog, OkClosesAndTheLinesStaySetUntilTheNextCall)
{
    bool closedByOk = false;
    // This test does not go through show(), because that helper closes with Escape and here the
    // button has to do it.
    QTimer::singleShot(0, [&] {
        FormLink->Button1->click();
        closedByOk = !FormLink || !FormLink->isVisible();
        if (FormLink && FormLink->isVisible()) FormLink->reject();
    });
    ShowLink(noticeLines, QStringLiteral("one"), QStringLiteral("two"));
    EXPECT_TRUE(closedByOk);
    EXPECT_EQ(noticeLines.Line2, QStringLiteral("two"));
    EXPECT_TRUE(noticeLines.Line3.isEmpty());
}

TEST_F(NoticeDialog, LinesAreShownAsPlainText)
{
    // A label left on automatic detection would take this text for markup and draw it bold without
    // the tags.
    show(QStringLiteral("<b>bold</b>"), {}, {},
         [](TFormLink& dialog) { EXPECT_EQ(dialog.Label1->textFormat(), Qt::PlainText); });
}

// With no window active (as after a closed dialog) the notice still stands over the shown window.
TEST_F(NoticeDialog, WithoutAnActiveWindowTheNoticeStandsOverTheShownWindow)
{
    QWidget main;
    main.resize(200, 100);
    main.show();
    QWidget* parent = nullptr;
    QTimer::singleShot(0, [&] {
        // The parent is read while the dialog is open, since FormLink may be null once ShowLink
        // has returned.
        parent = FormLink->parentWidget();
        FormLink->reject();
    });
    ShowLink(noticeLines, QStringLiteral("one"));
    EXPECT_EQ(parent, &main);
}
