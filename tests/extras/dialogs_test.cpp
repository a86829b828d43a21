// The support dialog and the about box: their links, Escape, the account fields and the looks.
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "extras/extrassettings.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "state/services.h"
#include "state/state.h"
#include "support/envguard.h"
#include "support/recordinglinks.h"
#include "windows/extras/aboutbox.h"
#include "windows/extras/supportdialog.h"
#include "words/words.h"

namespace {

// Adds a record of the notices to the record of opened links kept by the base class. The base is
// set up first and torn down last.
class ExtrasDialogs : public RecordingLinks
{
  protected:
    void SetUp() override
    {
        RecordingLinks::SetUp();
        // Keeps the first argument, the line of text, and shows no window that would wait for an
        // answer. The lambda holds this fixture's pointer, so TearDown has to clear the service
        // before the fixture goes away.
        sharedServices().ShowNotice = [this](const QString& line, const QString&, const QString&) {
            notices.push_back(line);
        };
    }
    void TearDown() override
    {
        sharedServices() = {};
        RecordingLinks::TearDown();
    }

    std::vector<QString> notices;
    // The program's state and the extras' settings the dialogs are handed.
    SharedState state;
    extras::ExtrasSettings settings{ServiceSettings{}};
};

} // namespace

TEST_F(ExtrasDialogs, TheSiteLinkOpensOnlyAsAWebAddress)
{
    // Only http and https may open. An address with another scheme, or with none, is still shown
    // as text, but a click on it does nothing.
    const struct
    {
        const char* address;
        bool opens;
    } cases[] = {{"https://www.qorcards.example/bridge/", true},
                 {"http://qorcards.example/", true},
                 {"javascript:alert(1)", false},
                 {"file:///etc/passwd", false},
                 {"ftp://qorcards.example/", false},
                 {"qorcards.example", false}};
    for (const auto& c : cases) {
        opened.clear();
        // The box takes one of the two addresses at each showing. Setting both to the same one
        // makes the result certain whichever is taken.
        settings.SiteAddresses = {QString::fromLatin1(c.address), QString::fromLatin1(c.address)};
        TFormAbout about(state, settings);
        about.show();
        EXPECT_EQ(about.LabelSite->text(), QString::fromLatin1(c.address));
        QTest::mouseClick(about.LabelSite, Qt::LeftButton);
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.address;
        // An EXPECT does not stop the test, so the emptiness check keeps opened[0] from being read
        // when no link was recorded.
        if (c.opens && !opened.empty()) {
            EXPECT_EQ(opened[0], QString::fromLatin1(c.address));
        }
    }
}

TEST_F(ExtrasDialogs, EachShowingTakesOneOfTheTwoSites)
{
    TFormAbout about(state, settings);
    about.show();
    const auto& sites = settings.SiteAddresses;
    // Which of the two is taken is not fixed, so the test accepts either.
    EXPECT_TRUE(about.siteAddress() == sites[0] || about.siteAddress() == sites[1]);
}

TEST_F(ExtrasDialogs, TheMailLinkOpensAsMailtoOrSaysItFailed)
{
    TFormAbout about(state, settings);
    about.show();
    QTest::mouseClick(about.LabelMail, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QStringLiteral("mailto:support@qorcards.example"));
    EXPECT_TRUE(notices.empty());

    // Replaces the recorder with a service that reports failure. The second click must then give
    // exactly one notice and leave the box open, so that the address can still be read.
    platform::services().OpenLink = [](const QUrl&) { return false; };
    QTest::mouseClick(about.LabelMail, Qt::LeftButton);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], QStringLiteral("Auto method failed."));
    EXPECT_TRUE(about.isVisible());
}

TEST_F(ExtrasDialogs, EscapeClosesBoth)
{
    TFormAbout about(state, settings);
    about.show();
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
    TFormThank thank(state, settings);
    thank.show();
    QTest::keyClick(&thank, Qt::Key_Escape);
    EXPECT_FALSE(thank.isVisible());
}

TEST_F(ExtrasDialogs, TheAccountIdsCanBeCopiedButNotChanged)
{
    // Each account is a name, an equals sign and the id, closed by a hash sign on its own line.
    // The ids are applied before the dialog is built, which then finds them in the settings.
    extras::ApplySupportAccounts(
        settings, QStringLiteral("SupportYMoney=4100 0000 0000 0001#\nSupportSberbank=2202 0000 "
                                 "0000 0002#\nSupportTinkoff=2200 0000 0000 0003#\n"
                                 "SupportPayPal=club@example.org#\n"));
    TFormThank thank(state, settings);
    thank.show();
    // Listed in the order of the dialog's channels: entry k here belongs to Channels[k].
    const QString ids[4] = {settings.SupportAccountYMoney, settings.SupportAccountSberbank,
                            settings.SupportAccountTinkoff, settings.SupportAccountPayPal};
    for (std::size_t k = 0; k < 4; ++k) {
        QLineEdit* field = thank.Channels[k].field;
        EXPECT_EQ(field->text(), ids[k]);
        EXPECT_TRUE(field->isReadOnly());
        // A read-only QLineEdit ignores typed keys but still lets its text be selected and copied.
        QTest::keyClicks(field, QStringLiteral("x"));
        EXPECT_EQ(field->text(), ids[k]);
    }
    EXPECT_EQ(thank.windowTitle(), QStringLiteral("Support"));
}

TEST_F(ExtrasDialogs, PlainHeaderStylesSetTheHeightAndTheButton)
{
    // The header style changes the height, and the lower parts keep their distance from the bottom
    // edge. The button is 40 above it (415 - 375, 430 - 390, 500 - 460) and the first field 203
    // above it (415 - 212, 430 - 227, 500 - 297). A new height needs both tops moved by the same
    // amount.
    const struct
    {
        std::uint8_t style;
        int height, buttonTop, fieldYTop;
    } cases[] = {{1, 415, 375, 212}, {2, 430, 390, 227}, {3, 500, 460, 297}};
    for (const auto& c : cases) {
        state.PlainCaptionStyle = c.style;
        TFormThank thank(state, settings);
        thank.show();
        EXPECT_EQ(thank.height(), c.height) << int(c.style);
        EXPECT_EQ(thank.Button1->y(), c.buttonTop);
        EXPECT_EQ(thank.Channels[0].field->y(), c.fieldYTop);
        // The plain look shows ImageBg and hides LabelBg; the picture look, tested below, shows
        // LabelBg.
        EXPECT_TRUE(thank.ImageBg->isVisible());
        EXPECT_FALSE(thank.LabelBg->isVisible());
    }
}

TEST_F(ExtrasDialogs, ThePictureLookTakesTheInterfacePack)
{
    state.SkinnedDialogs = true;
    TFormThank thank(state, settings);
    thank.show();
    // The flag is still set after the showing because the pack was found; a dialog that cannot
    // load the pack clears it.
    EXPECT_TRUE(state.SkinnedDialogs);
    EXPECT_EQ(thank.height(), 500);
    EXPECT_TRUE(thank.LabelBg->isVisible());
    EXPECT_FALSE(thank.Image0->isVisible());
}

TEST_F(ExtrasDialogs, WithoutTheInterfacePackBothGoPlainInStyleTwo)
{
    QTemporaryDir root;
    // Both variables point below a fresh, empty directory, so the pack is found in neither place.
    EnvGuard data{"BRIDGE_DATA_DIR", (root.path() + QStringLiteral("/data/")).toUtf8()};
    EnvGuard home{"BRIDGE_HOME", (root.path() + QStringLiteral("/games/bridge/")).toUtf8()};
    state.SkinnedDialogs = true;
    // Starts from style 1 so that the fallback to style 2 can be seen as a change.
    state.PlainCaptionStyle = 1;
    TFormThank thank(state, settings);
    thank.show();
    // The fallback is written to the shared state and not kept inside the dialog, so dialogs
    // opened later go plain as well.
    EXPECT_FALSE(state.SkinnedDialogs);
    EXPECT_EQ(state.PlainCaptionStyle, 2);
    EXPECT_EQ(thank.height(), 430);

    // The first dialog cleared the flag, so it is set again to make the about box meet the missing
    // pack by itself.
    state.SkinnedDialogs = true;
    TFormAbout about(state, settings);
    about.show();
    EXPECT_FALSE(state.SkinnedDialogs);
}

// With no payment id named by the club the dialog says so, in the appeal and in every field.
TEST_F(ExtrasDialogs, WithoutPaymentIdsTheSupportDialogSaysNoneIsSetUp)
{
    for (const int language : {0, 1}) {
        // Set before the dialog is built, so that its texts come up in this language.
        state.Language = static_cast<std::uint8_t>(language);
        TFormThank thank(state, settings);
        thank.show();
        EXPECT_EQ(thank.LabelBg->text(),
                  UWords::SupportNone1[language] + QLatin1Char(' ') + UWords::SupportNone2[language]);
        for (const TFormThank::Channel& channel : thank.Channels) {
            // The message is a placeholder and the text itself stays empty, so there is no false
            // id in the field to copy.
            EXPECT_TRUE(channel.field->text().isEmpty());
            EXPECT_EQ(channel.field->placeholderText(), UWords::PaymentNotSetUp[language]);
        }
    }
    // One id is enough for the appeal.
    extras::ApplySupportAccounts(settings, QStringLiteral("SupportPayPal=club@example.org#"));
    // The loop left the language at 1, which is why the appeal is compared with column 1.
    TFormThank thank(state, settings);
    thank.show();
    EXPECT_EQ(thank.LabelBg->text(),
              UWords::SupportAppeal1[1] + QLatin1Char(' ') + UWords::SupportAppeal2[1]);
    // The closing hash sign is not part of the id.
    EXPECT_EQ(thank.Channels[3].field->text(), QStringLiteral("club@example.org"));
}

// The release date in each language, as the about box writes it.
TEST_F(ExtrasDialogs, TheAboutBoxGivesTheReleaseDateOfEachLanguage)
{
    // The position in this list is the language number, so 0 is English and 1 Russian. The texts
    // are UTF-8 and entries 5 and 8 are alike. A further language needs a date here and a higher
    // bound in the loop below.
    const char* const dates[] = {"October 18, 2022", "18 Октября, 2022",      "18. Oktober 2022",
                                 "18 Octobre 2022",  "18 de Octubre de 2022", "2022 年 10 月 18 日",
                                 "18 Ottobre 2022",  "18. Října 2022",        "2022 年 10 月 18 日",
                                 "2022년 10월 18일"};
    for (int language = 0; language < 10; ++language) {
        state.Language = static_cast<std::uint8_t>(language);
        TFormAbout about(state, settings);
        about.show();
        EXPECT_EQ(about.Label3->text(), QString::fromUtf8(dates[language])) << language;
    }
}
