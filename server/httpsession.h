#pragma once
// One connection of the web services, from its accept to its close: requests read under one
// deadline each and within the header and body limits, answered by the route table on the worker
// pool, the reply written back on the connection's own strand. Idle between two requests, a kept
// connection holds its socket and a small buffer, no thread.
#include "connectiongate.h"
#include "httpparser.h"

#include <QString>
#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <memory>

namespace server {

class RequestLog;
class WorkerPool;

// What every connection of one server shares.
struct HttpContext
{
    const HttpRoutes& routes;
    WorkerPool& workers;
    RequestLog& log;
    HttpLimits limits;
    std::atomic<int> inFlight{0}; // requests read whole and not yet answered
    std::atomic<bool> stopping{false};
};

// Serves the accepted socket until it closes; over TLS when tls is given.
void startHttpSession(boost::asio::ip::tcp::socket socket, std::unique_ptr<ConnectionGate::Ticket> ticket,
                      HttpContext& context, boost::asio::ssl::context* tls);

} // namespace server
