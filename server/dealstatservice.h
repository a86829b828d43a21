#pragma once
// /dealstat: the forty counters of every reported deal, summed over all players.
#include "route.h"

namespace server {

class Storage;

class DealStatService
{
  public:
    explicit DealStatService(Storage& storage);
    QList<FormRoute> routes();

  private:
    Reply statSend(const Form& form);
    Reply statGetGlobal(const Form& form);

    Storage& m_storage;
};

} // namespace server
