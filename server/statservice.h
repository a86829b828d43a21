#pragma once
// /stat: the world-wide counters of each game: starts, first starts, likes and twelve game counters.
#include "route.h"

namespace server {

class Storage;

class StatService
{
  public:
    explicit StatService(Storage& storage);
    QList<FormRoute> routes();

  private:
    Reply statRead(const Form& form);
    Reply sendStarts(const Form& form);
    Reply sendLike(const Form& form);
    Reply sendCounters(const Form& form);

    Storage& m_storage;
};

} // namespace server
