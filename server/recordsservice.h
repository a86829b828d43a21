#pragma once
// /records: the score tables and the games chat, one table id ("gid") each.
#include "route.h"

namespace server {

class Credentials;
class Storage;

class RecordsService
{
  public:
    RecordsService(Storage& storage, Credentials& credentials);
    QList<FormRoute> routes();

  private:
    Reply readGameCount(const Form& form);
    Reply readRecords(const Form& form, bool ownOnly);
    Reply submitRecord(const Request& request);
    Reply ratedPlace(const Request& request, qint64 gid);

    Storage& m_storage;
    Credentials& m_credentials;
};

} // namespace server
