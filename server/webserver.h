#pragma once
// The HTTP side: one path per service, a thread pool of workers, keep-alive, time-outs and a
// 64 KiB cap on request bodies. One log line per request; never a form's values.
#include "options.h"

#include <memory>

namespace server {

class Storage;

class WebServer
{
  public:
    // tablesRunning: the table server listens at options.tablePort + n, as the lobby tells.
    WebServer(const Options& options, Storage& storage, bool tablesRunning);
    ~WebServer();

    // The port taken (the free one chosen for port 0), or -1 when the address cannot be bound.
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
