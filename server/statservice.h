#pragma once
// /stat: the world-wide counters of each game: starts, first starts, likes and twelve game counters.
#include "route.h"

namespace server {

class Credentials;
class Storage;

class StatService
{
  public:
    StatService(Storage& storage, Credentials& credentials);
    QList<FormRoute> routes();

  private:
    Reply statRead(const Form& form);
    Reply sendStarts(const Form& form);
    Reply sendLike(const Request& request);
    Reply sendCounters(const Form& form);

    Storage& m_storage;
    Credentials& m_credentials;
};

} // namespace server
