// The login dialog over the program's real host and guest links on loopback: a port already
// taken, a guest that finds no host, and a guest's hello that lets the host start.
#include "app/lanlogin.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "look/qorcardsbutton.h"
#include "netplay/lanlink.h"
#include "netplay/lanmessage.h"
#include "records/recordsstate.h"
#include "records/services.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "view/mainscreen.h"
#include "windows/login/logindialog.h"
#include "windows/login/waitwindow.h"

namespace {

class LanLogin : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_state.NetworkMode = true;
        m_records.PlayerSlot = 6;
        CreateFormWait(m_state, m_records);
        app::InstallLanLogin(m_state, m_context, m_host, m_guest);
        dialog = new TFormPassword(m_state, m_services, m_records, m_screen, nullptr);
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        dialog->show();
        dialog->Edit1->setText(QStringLiteral("Ann"));
    }
    void TearDown() override
    {
        delete dialog;
        if (m_reserved >= 0) ::close(m_reserved);
        DestroyFormWait();
        records::services() = records::Services{};
    }
    // A port nobody listens on and nobody else is given while the test lasts: the system hands
    // it out to a socket that stays bound without listening. The host's listener shares it (both
    // reuse the address); a guest that connects there is refused.
    quint16 closedPort()
    {
        m_reserved = ::socket(AF_INET, SOCK_STREAM, 0);
        const int on = 1;
        ::setsockopt(m_reserved, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_ANY);
        socklen_t size = sizeof address;
        EXPECT_EQ(::bind(m_reserved, reinterpret_cast<sockaddr*>(&address), size), 0);
        EXPECT_EQ(::getsockname(m_reserved, reinterpret_cast<sockaddr*>(&address), &size), 0);
        return ntohs(address.sin_port);
    }

    SharedState m_state;
    ServiceSettings m_services;
    MainScreenState m_screen;
    RecordsState m_records;
    int m_reserved = -1;
    netplay::LanHost m_host;
    netplay::LanGuest m_guest;
    QObject m_context;
    TFormPassword* dialog = nullptr;
};

TEST_F(LanLogin, AHostOnAPortInUseIsToldSoAndWaitsForNobody)
{
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::AnyIPv4, 0));
    dialog->Edit5->setText(QString::number(other.serverPort()));
    dialog->Button1->click();
    EXPECT_TRUE(dialog->Label4->isVisibleTo(dialog));
    EXPECT_EQ(dialog->Label4->text(), QStringLiteral("The port is already in use!"));
    EXPECT_FALSE(m_host.isListening());
    EXPECT_FALSE(m_records.LoginOk);
}

// The wait window stays in its waiting state until the connection has really failed; the
// failure arrives as an event, and the test leaves with Cancel from there.
TEST_F(LanLogin, AGuestFindingNoHostGetsTheErrorStateOnlyWhenItsConnectionFails)
{
    dialog->RadioItems[1]->click();
    dialog->Edit4->setText(QStringLiteral("127.0.0.1"));
    dialog->Edit5->setText(QString::number(closedPort()));
    bool flagAtFirst = true;
    QString shown;
    QTimer::singleShot(0, [&] {
        TFormWait& wait = *FormWait();
        flagAtFirst = wait.NetErrorFlag;
        QObject::connect(&m_guest, &netplay::LanGuest::connectionFailed, &wait, [&wait, &shown] {
            wait.Timer1Timer();
            shown = wait.Label1->text();
            wait.Button2->click();
        });
    });
    dialog->Button1->click();
    EXPECT_FALSE(flagAtFirst);
    EXPECT_EQ(shown, QStringLiteral("There are no accessible games"));
    EXPECT_FALSE(m_records.LoginOk);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(LanLogin, AGuestsHelloLetsTheHostStart)
{
    QTcpSocket guest;
    bool okEnabled = false, secondShown = false;
    QTimer::singleShot(0, [&] {
        TFormWait& wait = *FormWait();
        QObject::connect(&m_host, &netplay::LanHost::guestJoined, &wait, [&] {
            okEnabled = wait.Button1->isEnabled();
            secondShown = wait.Label2->isVisibleTo(&wait);
            wait.Button1->click();
        });
        QObject::connect(&guest, &QTcpSocket::connected, [&guest] {
            guest.write(netplay::buildLan(netplay::LanHello{43, QStringLiteral("Gue")}) + '\n');
        });
        guest.connectToHost(QHostAddress::LocalHost, m_host.port());
    });
    dialog->Edit5->setText(QString::number(closedPort()));
    dialog->Button1->click();
    EXPECT_TRUE(okEnabled);
    EXPECT_TRUE(secondShown);
    EXPECT_TRUE(m_records.LoginOk);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(m_host.guestCount(), 1);
}

} // namespace
