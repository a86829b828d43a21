#pragma once
// The account windows against a real bridge-server on loopback with a fresh database: the
// service addresses point at it, notices and questions are recorded, the account file goes to
// a temporary folder (no desktop keyring), and the account and program states are fresh per test.
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

#include "online/accountclient.h"
#include "online/accountrecords.h"
#include "online/onlinesettings.h"
#include "platform/scrambler.h"
#include "state/services.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "support/envguard.h"
#include "support/recordinglinks.h"
#include "support/serverprocess.h"
#include "windows/club/accountdialog.h"
#include "windows/club/accountlook.h"
#include "windows/club/accountrules.h"

class AccountWindows : public RecordingLinks
{
  protected:
    void SetUp() override
    {
        RecordingLinks::SetUp();
        state.AccountAddress =
            QString::fromLatin1(EncodeText(address.toLatin1(), ServiceSettings::ServiceAddressKey));
        state.TouchEffectButtons = false;
        state.Language = 0;
        services.PhotoBaseUrl = server.url("/photos/");
        sharedServices().ShowNotice = [this](const QString& line1, const QString& line2, const QString&) {
            notices.push_back(line2.isEmpty() ? line1 : line1 + QLatin1Char('|') + line2);
        };
        online::ui::uiServices().Confirm = [this](QWidget*, const QString& question, int) {
            questions.push_back(question);
            return true;
        };
    }
    void TearDown() override
    {
        online::ui::uiServices() = online::ui::UiServices{};
        sharedServices() = SharedServices{};
        RecordingLinks::TearDown();
    }

    // A member created directly on the service.
    QString created(const char* stem, const QString& password = QStringLiteral("secret1"))
    {
        online::TQorUser u;
        u.Nick = servertest::uniqueNick(stem);
        u.Pw = password;
        u.City = QStringLiteral("Oslo");
        u.Country1 = QStringLiteral("Norway");
        u.Country2 = QStringLiteral("1-035");
        u.Sex = QLatin1Char('M');
        u.EMail = QStringLiteral("a@b.c");
        u.R01 = u.R02 = u.R03 = QStringLiteral("xxx");
        EXPECT_EQ(online::UserCreate(online::sharedWebClient(), address, u), online::CreateResult::Created);
        return u.Nick;
    }
    // Signed in as the start-up login does it.
    void signedInAs(const QString& nick, const QString& password = QStringLiteral("secret1"))
    {
        const online::LoginResult login =
            online::UserLogin(online::sharedWebClient(), address, nick, password);
        ASSERT_TRUE(login.ok);
        account.User = login.user;
        accountState = online::ui::SignedIn;
    }

    servertest::ServerProcess server;
    QString address = server.url("/account");
    QTemporaryDir home;
    EnvGuard noBus{"DBUS_SESSION_BUS_ADDRESS", QByteArray()};
    EnvGuard programDir{"BRIDGE_HOME", (home.path() + QStringLiteral("/bridge")).toUtf8()};
    std::uint8_t accountState = 1;
    std::vector<QString> notices;
    std::vector<QString> questions;
    // The program's state and the account the windows are handed, fresh for every test.
    SharedState state;
    // Where the windows find the club's photos.
    ServiceSettings services;
    online::AccountData account;
    // The account dialog's values, kept between its openings as the main window keeps them.
    online::ui::AccountDialogState dialogState;
    online::ui::AccountUiSettings uiSettings;
};
