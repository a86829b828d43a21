#pragma once
// /records: the score tables and the games chat, one table id ("gid") each.
#include "route.h"

#include <optional>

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
    // The place a score takes in a table: one more than the rows with a better one.
    std::optional<qint64> placeOf(qint64 gid, qint64 score);

    Storage& m_storage;
};

} // namespace server
