#pragma once
// What the web services answer, by method and path: the route table the web server fills once
// and its worker threads read. Plain data in and a Reply out, apart from any socket, so that
// tests and a fuzz target can drive it.
#include "reply.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

struct HttpRequest
{
    std::string method;        // as sent: "GET", "POST", ...
    QByteArray path;           // percent-decoded, without the query
    QByteArray body;           // at most the body limit
    QString remoteAddress;     // as the connection shows it
    QByteArray host;           // the Host header
    QByteArray forwardedProto; // the X-Forwarded-Proto header, believed only from a trusted balancer
    QByteArray name;           // under a folder route: the part of the path between prefix and suffix
};

struct Answer
{
    const char* form = "-"; // for the log: the route of a form service that answered
    Reply reply;
};

using HttpHandler = std::function<Answer(const HttpRequest&)>;

class HttpRoutes
{
  public:
    void post(const char* path, HttpHandler handler);
    void get(const char* path, HttpHandler handler);
    // A GET that needs neither the database nor the disk: answered on the network thread.
    void getAtOnce(const char* path, HttpHandler handler);
    // GET of prefix + NAME + suffix, where NAME is not empty and holds no '/'.
    void getUnder(const char* prefix, const char* suffix, HttpHandler handler);

    // True when the route that takes the request is answered at once, without a worker.
    bool atOnce(const HttpRequest& request) const;

    // 404 "no" when no route takes the path, 500 when a handler throws.
    Answer answer(HttpRequest request) const;

  private:
    struct Route
    {
        std::string method;
        QByteArray prefix;
        QByteArray suffix;
        bool under = false;
        HttpHandler handler;
        bool atOnce = false;
    };
    // The route that takes the request, with its name filled in; nothing when none does.
    const Route* find(HttpRequest& request) const;

    std::vector<Route> m_routes;
};

// The percent-decoded path of a request target, without its query.
QByteArray targetPath(std::string_view target);

} // namespace server
