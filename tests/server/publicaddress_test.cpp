// What the server tells members about where it is, against the real program: the lobby's table
// host and the configuration page's addresses come from the club's public address or from the
// address the request came to, never from a wildcard listen address; a forwarded https is
// believed from the trusted balancer only.
#include "rawhttp.h"
#include "support/serverprocess.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>

using namespace servertest;

namespace {

QByteArray get(int port, const QByteArray& path, const QString& from, const QByteArray& extraHeaders = {})
{
    RawHttp http(port, from);
    http.write("GET " + path + " HTTP/1.1\r\nHost: " + from.toLatin1() + ':' + QByteArray::number(port) +
               "\r\n" + extraHeaders + "Connection: close\r\n\r\n");
    return http.readUntilClosed();
}

// The host and port of the first table row of the lobby, asked from that local address.
QString tableRow(int port, const QString& from)
{
    RawHttp http(port, from);
    const QByteArray form = "readtable410=43&gid=43";
    http.write("POST /lobby HTTP/1.1\r\nHost: " + from.toLatin1() + ':' + QByteArray::number(port) +
               "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
               QByteArray::number(form.size()) + "\r\nConnection: close\r\n\r\n" + form);
    const QByteArray reply = http.readUntilClosed();
    const qsizetype at = reply.indexOf("$10 ");
    return at < 0 ? QString::fromLatin1(reply) : QString::fromLatin1(reply.mid(at + 4)).section(u' ', 0, 1);
}

// Every service address the page names, scrambled ones left out.
QStringList pageAddresses(const QByteArray& reply)
{
    QStringList addresses;
    static const QRegularExpression address(QStringLiteral("=(\\w+://[^#]*)#"));
    for (auto m = address.globalMatch(QString::fromUtf8(reply)); m.hasNext();)
        addresses << m.next().captured(1);
    return addresses;
}

TEST(PublicAddress, AWildcardListenerNamesTheAddressTheRequestCameTo)
{
    ServerProcess server({}, {"--listen", "0.0.0.0"});
    for (const char* local : {"127.0.0.1", "127.0.0.2"}) {
        const QString from = QString::fromLatin1(local);
        EXPECT_EQ(tableRow(server.port(), from), from + u' ' + QString::number(server.tableBase() + 10));
        const QStringList addresses = pageAddresses(get(server.port(), "/config", from));
        ASSERT_FALSE(addresses.isEmpty());
        for (const QString& a : addresses)
            EXPECT_TRUE(a.startsWith(QStringLiteral("http://%1:%2/").arg(from).arg(server.port())))
                << a.toStdString();
    }
}

TEST(PublicAddress, ThePublicUrlIsWhatMembersAreTold)
{
    ServerProcess server({}, {"--listen", "0.0.0.0", "--public-url", "https://club.example:8443/"});
    EXPECT_EQ(tableRow(server.port(), "127.0.0.2"),
              "club.example " + QString::number(server.tableBase() + 10));
    const QStringList addresses = pageAddresses(get(server.port(), "/config", "127.0.0.2"));
    ASSERT_FALSE(addresses.isEmpty());
    for (const QString& a : addresses)
        EXPECT_TRUE(a.startsWith("https://club.example:8443/")) << a.toStdString();
}

// A lobby without tables of its own names the table server of another process, or says the
// tables are off.
TEST(PublicAddress, ALobbyNamesTheTableServerItIsGiven)
{
    ServerProcess elsewhere({}, {"--tables", "off", "--tables-at", "tables.example:9100"});
    EXPECT_EQ(elsewhere.tableBase(), 0) << "no tables in this process";
    EXPECT_EQ(tableRow(elsewhere.port(), "127.0.0.1"), "tables.example 9110");
    EXPECT_TRUE(elsewhere.post("/lobby", {{"serverinforead", "0"}}).body.startsWith("$Y"));
    ServerProcess none({}, {"--tables", "off"});
    EXPECT_TRUE(none.post("/lobby", {{"serverinforead", "0"}}).body.startsWith("$X"));
}

// The header from anyone but the trusted front changes nothing.
TEST(PublicAddress, AForwardedProtoFromAnUntrustedAddressIsIgnored)
{
    ServerProcess server({}, {"--trusted-proxy", "127.0.0.3", "--listen", "0.0.0.0"});
    const QByteArray said = "X-Forwarded-Proto: https\r\n";
    for (const QString& a : pageAddresses(get(server.port(), "/config", "127.0.0.1", said)))
        EXPECT_TRUE(a.startsWith("http://")) << a.toStdString();
    for (const QString& a : pageAddresses(get(server.port(), "/config", "127.0.0.3", said)))
        EXPECT_TRUE(a.startsWith("https://")) << a.toStdString();
}

} // namespace
