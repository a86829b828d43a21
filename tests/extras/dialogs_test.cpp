// The support dialog and the about box: their links, Escape, the account fields and the looks.
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "extras/extrassettings.h"
#include "extras/ui/formabout.h"
#include "extras/ui/formthank.h"
#include "shared/picturebox.h"
#include "shared/qorcardsbutton.h"
#include "shared/services.h"
#include "shared/state.h"
#include "support/envguard.h"
#include "support/recordinglinks.h"

using extras::extrasSettings;

namespace {

class ExtrasDialogs : public RecordingLinks
{
  protected:
    void SetUp() override
    {
        RecordingLinks::SetUp();
        shared() = SharedState{};
        extrasSettings() = {};
        sharedServices().ShowNotice = [this](const QString& line, const QString&, const QString&) {
            notices.push_back(line);
        };
    }
    void TearDown() override
    {
        sharedServices() = {};
        extrasSettings() = {};
        shared() = SharedState{};
        RecordingLinks::TearDown();
    }

    std::vector<QString> notices;
};

} // namespace

TEST_F(ExtrasDialogs, TheSiteLinkOpensOnlyAsAWebAddress)
{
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
        extrasSettings().SiteAddresses = {QString::fromLatin1(c.address), QString::fromLatin1(c.address)};
        TFormAbout about;
        about.show();
        EXPECT_EQ(about.LabelSite->text(), QString::fromLatin1(c.address));
        QTest::mouseClick(about.LabelSite, Qt::LeftButton);
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.address;
        if (c.opens && !opened.empty()) {
            EXPECT_EQ(opened[0], QString::fromLatin1(c.address));
        }
    }
}

TEST_F(ExtrasDialogs, EachShowingTakesOneOfTheTwoSites)
{
    TFormAbout about;
    about.show();
    const auto& sites = extrasSettings().SiteAddresses;
    EXPECT_TRUE(about.siteAddress() == sites[0] || about.siteAddress() == sites[1]);
}

TEST_F(ExtrasDialogs, TheMailLinkOpensAsMailtoOrSaysItFailed)
{
    TFormAbout about;
    about.show();
    QTest::mouseClick(about.LabelMail, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QStringLiteral("mailto:support@qorcards.example"));
    EXPECT_TRUE(notices.empty());

    platform::services().OpenLink = [](const QUrl&) { return false; };
    QTest::mouseClick(about.LabelMail, Qt::LeftButton);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], QStringLiteral("Auto method failed."));
    EXPECT_TRUE(about.isVisible());
}

TEST_F(ExtrasDialogs, EscapeClosesBoth)
{
    TFormAbout about;
    about.show();
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
    TFormThank thank;
    thank.show();
    QTest::keyClick(&thank, Qt::Key_Escape);
    EXPECT_FALSE(thank.isVisible());
}

TEST_F(ExtrasDialogs, TheAccountIdsCanBeCopiedButNotChanged)
{
    TFormThank thank;
    thank.show();
    const QString ids[4] = {extrasSettings().SupportAccountYMoney, extrasSettings().SupportAccountSberbank,
                            extrasSettings().SupportAccountTinkoff, extrasSettings().SupportAccountPayPal};
    for (std::size_t k = 0; k < 4; ++k) {
        QLineEdit* field = thank.Channels[k].field;
        EXPECT_EQ(field->text(), ids[k]);
        EXPECT_TRUE(field->isReadOnly());
        QTest::keyClicks(field, QStringLiteral("x"));
        EXPECT_EQ(field->text(), ids[k]);
    }
    EXPECT_EQ(thank.windowTitle(), QStringLiteral("Support"));
}

TEST_F(ExtrasDialogs, PlainHeaderStylesSetTheHeightAndTheButton)
{
    const struct
    {
        std::uint8_t style;
        int height, buttonTop, fieldYTop;
    } cases[] = {{1, 415, 375, 212}, {2, 430, 390, 227}, {3, 500, 460, 297}};
    for (const auto& c : cases) {
        shared().PlainCaptionStyle = c.style;
        TFormThank thank;
        thank.show();
        EXPECT_EQ(thank.height(), c.height) << int(c.style);
        EXPECT_EQ(thank.Button1->y(), c.buttonTop);
        EXPECT_EQ(thank.Channels[0].field->y(), c.fieldYTop);
        EXPECT_TRUE(thank.ImageBg->isVisible());
        EXPECT_FALSE(thank.LabelBg->isVisible());
    }
}

TEST_F(ExtrasDialogs, ThePictureLookTakesTheInterfacePack)
{
    shared().SkinnedDialogs = true;
    TFormThank thank;
    thank.show();
    EXPECT_TRUE(shared().SkinnedDialogs);
    EXPECT_EQ(thank.height(), 500);
    EXPECT_TRUE(thank.LabelBg->isVisible());
    EXPECT_FALSE(thank.Image0->isVisible());
}

TEST_F(ExtrasDialogs, WithoutTheInterfacePackBothGoPlainInStyleTwo)
{
    QTemporaryDir root;
    EnvGuard data{"BRIDGE_DATA_DIR", (root.path() + QStringLiteral("/data/")).toUtf8()};
    EnvGuard home{"BRIDGE_HOME", (root.path() + QStringLiteral("/games/bridge/")).toUtf8()};
    shared().SkinnedDialogs = true;
    shared().PlainCaptionStyle = 1;
    TFormThank thank;
    thank.show();
    EXPECT_FALSE(shared().SkinnedDialogs);
    EXPECT_EQ(shared().PlainCaptionStyle, 2);
    EXPECT_EQ(thank.height(), 430);

    shared().SkinnedDialogs = true;
    TFormAbout about;
    about.show();
    EXPECT_FALSE(shared().SkinnedDialogs);
}
