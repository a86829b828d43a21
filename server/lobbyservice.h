#pragma once
// /lobby: the ten four-seat tables of the tournament, their seats and the tournament rankings.
#include "route.h"

namespace server {

class Credentials;
class Storage;

struct LobbySettings
{
    QString tableHost; // where the table servers listen, as the clients reach it; empty: the request's host
    int tablePort = 0; // table n listens on tablePort + n
    bool tablesRunning = false;
    QString welcome;
    int seatsPerAddress = 1; // seats of one table that one address may hold
};

class LobbyService
{
  public:
    LobbyService(Storage& storage, Credentials& credentials, LobbySettings settings);
    QList<FormRoute> routes();

  private:
    Reply readTables(const Request& request);
    Reply clientOn(const Request& request, int seat);
    Reply readSeatClient(const Form& form, int seat);
    Reply readServerInfo();
    Reply readTourRating(const Form& form, qint64 gid);
    Reply readTourTopTen(qint64 gid, char kind);
    Reply readPlace(const Form& form, qint64 gid, char kind);

    Storage& m_storage;
    Credentials& m_credentials;
    LobbySettings m_settings;
};

} // namespace server
