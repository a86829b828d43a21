#pragma once
// A real bridge-server started for one test on 127.0.0.1 with a free port and a fresh data
// folder (or the PostgreSQL of $BRIDGE_TEST_DATABASE_URL), stopped with SIGTERM at the end.
#include "platform/http.h"

#include <QProcess>
#include <QTemporaryDir>
#include <memory>

namespace servertest {

class ServerProcess
{
  public:
    ServerProcess();
    ~ServerProcess();

    QString url(const QString& path) const;
    QString dataDir() const { return m_data.path(); }
    // Posts the fields (texts in code page 1251) to a service path.
    platform::HttpResult post(const QString& path, const QList<QPair<QByteArray, QString>>& fields);
    platform::HttpResult get(const QString& path);

  private:
    QTemporaryDir m_data;
    QProcess m_process;
    int m_port = 0;
    // Closed before the stop, so that no idle keep-alive connection holds a worker.
    std::unique_ptr<platform::HttpClient> m_client;
};

// A name no other test of this run, nor of an earlier run on the same database, has used.
QString uniqueNick(const char* stem);
// A table id or game key likewise.
int uniqueGid();
QString uniqueKey();

} // namespace servertest
