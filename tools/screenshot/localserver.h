#pragma once
// A bridge-server of its own on loopback with a fresh data folder, stopped at the end: the shots
// that show what a club server answers get it from a real one.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class LocalServer
{
  public:
    LocalServer();
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    bool running() const { return m_port != 0; }
    QString url(const char* path) const;

  private:
    QTemporaryDir m_data;
    QProcess m_process;
    int m_port = 0;
};
