#pragma once
// The World Top Ten and the games chat against a real bridge-server on loopback: every service
// address points at it, the program and parent folders are temporary, notices and the message
// boxes the windows raise are recorded (and closed), and the program's state and the account are
// fresh per test.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

#include "online/accountrecords.h"
#include "platform/paths.h"
#include "platform/scrambler.h"
#include "state/services.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "support/envguard.h"
#include "support/serverprocess.h"
#include "view/newschat.h"
#include "windows/club/accountlook.h"

class ClubTables : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(platform::programDir()));
        pointAt(server.url(QString()));
        state.Nick = servertest::uniqueNick("wt");
        state.City = QStringLiteral("Oslo");
        state.Country = QStringLiteral("1-035");
        state.Sex = QStringLiteral("W");
        state.Language = 0;
        state.TouchEffectButtons = false;
        state.WorldTopTenOpen = true;
        state.ChatOpen = true;
        sharedServices().ShowNotice = [this](const QString& line1, const QString&, const QString&) {
            notices.push_back(line1);
        };
    }
    void TearDown() override { sharedServices() = SharedServices{}; }

    // Every service of the club at base ("http://host:port"); a closed port stands for a
    // stopped server.
    void pointAt(const QString& base)
    {
        state.WorldTopTenUrl = base + QStringLiteral("/records");
        state.AccountAddress = QString::fromLatin1(
            EncodeText((base + QStringLiteral("/account")).toLatin1(), ServiceSettings::ServiceAddressKey));
        services.LobbyUrl = base + QStringLiteral("/lobby");
    }
    static constexpr const char* StoppedServer = "http://127.0.0.1:1";

    // The next message box the window raises is recorded and closed.
    void answerNextMessageBox()
    {
        QTimer::singleShot(0, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messageBoxes.push_back(box->text());
                box->accept();
            }
        });
    }

    servertest::ServerProcess server;
    QTemporaryDir root;
    EnvGuard programDir{"BRIDGE_HOME", (root.path() + QStringLiteral("/games/bridge")).toUtf8()};
    std::vector<QString> notices, messageBoxes;
    // The program's state and the account the windows are handed.
    SharedState state;
    // Where the windows find the club's lobby.
    ServiceSettings services;
    online::AccountData account;
    NewsChatState chat; // the main screen's news and chat marks
};
