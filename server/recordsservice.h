#pragma once
// /records: the score tables and the games chat, one table id ("gid") each.
#include "route.h"

namespace server {

class Storage;

class RecordsService
{
  public:
    explicit RecordsService(Storage& storage);
    QList<FormRoute> routes();

  private:
    Reply readGameCount(const Form& form);
    Reply readRecords(const Form& form, bool ownOnly);
    Reply submitRecord(const Form& form);

    Storage& m_storage;
};

} // namespace server
