#pragma once
// A real bridge-server started for one test on 127.0.0.1 with a free port and a fresh data
// folder (or the PostgreSQL of $BRIDGE_TEST_DATABASE_URL), its tables on ten free ports, stopped
// with SIGTERM at the end. With TLS files it serves https, and its client trusts the (self-signed)
// certificate.
#include "platform/http.h"

#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace servertest {

struct TlsFiles
{
    QString certFile;
    QString keyFile;
};

class ServerProcess
{
  public:
    // extraArguments: more options, such as the table seed.
    explicit ServerProcess(std::optional<TlsFiles> tls = {}, QStringList extraArguments = {});
    ~ServerProcess();

    // Ends the server with SIGKILL, as a crash would, and waits until it is gone.
    void kill();
    // Ends the server with SIGTERM, as its service manager would, and waits until it is gone.
    void stop();
    // Starts it again on the same data folder (on a port of its own choice).
    void restart();

    QString url(const QString& path) const;
    int port() const { return m_port; }
    // Table n listens on tableBase() + n.
    int tableBase() const { return m_tableBase; }
    QString dataDir() const { return m_data.path(); }
    // Writes a file the server serves (adverts, add-ons, photos) under its data folder.
    void putFile(const QString& relativePath, const QByteArray& bytes) const;
    // Posts the fields (texts in code page 1251) to a service path.
    platform::HttpResult post(const QString& path, const QList<QPair<QByteArray, QString>>& fields);
    platform::HttpResult get(const QString& path);

  private:
    void start();

    std::optional<TlsFiles> m_tls;
    QStringList m_extraArguments;
    QTemporaryDir m_data;
    QProcess m_process;
    int m_port = 0;
    int m_tableBase = 0;
    // Closed before the stop, so that no idle keep-alive connection holds a worker.
    std::unique_ptr<platform::HttpClient> m_client;
};

// A throw-away self-signed certificate for 127.0.0.1 and its key in the folder, valid for a day.
TlsFiles makeTestCertificate(const QString& folder);
inline const QString MemberPassword = QStringLiteral("secret");
// Makes a club account of the nick on the server; "ok" when it was made.
// The form of a new account with that nick and password.
QList<QPair<QByteArray, QString>> accountForm(const QString& nick, const QString& password = MemberPassword);
QByteArray createMember(ServerProcess& server, const QString& nick, const QString& password = MemberPassword);

// A name no other test of this run, nor of an earlier run on the same database, has used.
QString uniqueNick(const char* stem);
// A table id or game key likewise.
int uniqueGid();
QString uniqueKey();

} // namespace servertest
