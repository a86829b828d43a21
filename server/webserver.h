#pragma once
// The HTTP side: one route per path, event-driven connections on a few network threads, the
// database work on a bounded pool of workers. Limits on headers, bodies, time and connections
// per address hold for every request. One log line per request; never a form's values.
#include "options.h"

#include <memory>

namespace server {

class Storage;

class WebServer
{
  public:
    // tablesRunning: the table server listens at options.tablePort + n, as the lobby tells.
    // connections: how many web connections may be open at once (the descriptor share).
    WebServer(const Options& options, Storage& storage, bool tablesRunning, int connections);
    ~WebServer();

    // The port taken (the free one chosen for port 0), or -1 when the address cannot be bound
    // or the TLS files cannot be read.
    int bind();
    // Serves until stop(); requests in flight are finished before it returns.
    bool serve();
    // Safe to call from any thread, also before serve().
    void stop();

  private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

} // namespace server
