#pragma once
// The table server on a thread of its own with its own event loop, apart from the HTTP
// workers; it reaches the lobby through the storage with a connection of its own.
#include "tableserver.h"

#include <QThread>
#include <future>

namespace server {

class TableThread : public QThread
{
  public:
    TableThread(TableServerConfig config, Storage& storage);
    ~TableThread() override;

    // Starts the thread and waits until the tables listen: the base port, or -1.
    int begin();
    // Stops the event loop and waits for the thread; safe to call twice.
    void end();

  protected:
    void run() override;

  private:
    TableServerConfig m_config;
    Storage& m_storage;
    std::promise<int> m_listening;
};

} // namespace server
