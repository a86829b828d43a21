// The club server's request reader: the bytes of a connection read by a parser with the server's
// limits, then routed. A request read whole keeps its body within the limit; a folder route's
// name holds no '/' and rebuilds the path; what no route takes is 404.
#include "httpparser.h"
#include "support.h"

#include <boost/beast/core/buffers_prefix.hpp>
#include <boost/beast/http/read.hpp>

namespace {

server::HttpRoutes makeRoutes()
{
    server::HttpRoutes routes;
    const auto echo = [](const char* form) {
        return [form](const server::HttpRequest& r) {
            return server::Answer{form, {200, r.name, "text/plain"}};
        };
    };
    routes.post("/account", echo("post"));
    routes.get("/account", echo("get"));
    routes.getAtOnce("/get_ip", echo("at once"));
    routes.getUnder("/addons/", "", echo("addon"));
    routes.getUnder("/photos/", ".jpg", echo("photo"));
    return routes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const server::HttpRoutes routes = makeRoutes();
    server::HttpLimits limits;
    limits.headerBytes = 1024;
    limits.bodyBytes = 512;
    server::RequestParser parser;
    server::limitParser(parser, limits);
    parser.eager(true);
    boost::beast::error_code ec;
    parser.put(boost::asio::buffer(data, size), ec);
    if (ec || !parser.is_done()) return 0;
    const server::HttpRequest request = server::requestOf(parser.get(), QStringLiteral("127.0.0.1"));
    fuzz::require(std::size_t(request.body.size()) <= limits.bodyBytes, "a body within the limit");
    const server::Answer answer = routes.answer(request);
    const bool folder = answer.form == std::string_view("addon") || answer.form == std::string_view("photo");
    if (folder) {
        const QByteArray name = answer.reply.body;
        fuzz::require(!name.isEmpty() && !name.contains('/'), "a file name without a folder");
        const QByteArray rebuilt =
            (answer.form == std::string_view("addon") ? "/addons/" + name : "/photos/" + name + ".jpg");
        fuzz::require(rebuilt == request.path, "the name rebuilds the path");
    }
    if (answer.form == std::string_view("-")) fuzz::require(answer.reply.status == 404, "no route is 404");
    return 0;
}
