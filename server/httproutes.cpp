/*
 * Keeps routes in the order they were added and hands a request to the first that fits its method
 * and decoded path, or answers a plain 404 or 500.
 */
#include "httproutes.h"

namespace server {

void HttpRoutes::post(const char* path, HttpHandler handler)
{
    m_routes.push_back({"POST", path, {}, false, std::move(handler)});
}

void HttpRoutes::get(const char* path, HttpHandler handler)
{
    m_routes.push_back({"GET", path, {}, false, std::move(handler)});
}

void HttpRoutes::getAtOnce(const char* path, HttpHandler handler)
{
    m_routes.push_back({"GET", path, {}, false, std::move(handler), true});
}

void HttpRoutes::getUnder(const char* prefix, const char* suffix, HttpHandler handler)
{
    m_routes.push_back({"GET", prefix, suffix, true, std::move(handler)});
}

const HttpRoutes::Route* HttpRoutes::find(HttpRequest& request) const
{
    for (const Route& r : m_routes) {
        if (r.method != request.method) continue;
        if (!r.under) {
            if (request.path == r.prefix) return &r;
            continue;
        }
        const QByteArray& p = request.path;
        // The size check refuses an empty name and a prefix overlapping the suffix: with "/a/" and
        // ".png", "/a/.png" has 7 bytes and fails, "/a/x.png" has 8 and gives "x".
        if (p.size() <= r.prefix.size() + r.suffix.size() || !p.startsWith(r.prefix) || !p.endsWith(r.suffix))
            continue;
        const QByteArray name = p.mid(r.prefix.size(), p.size() - r.prefix.size() - r.suffix.size());
        // The path is already decoded, so an encoded slash is refused too.
        if (name.contains('/')) continue;
        request.name = name;
        return &r;
    }
    return nullptr;
}

// find writes the name into its argument, hence the copy. No route counts as at once, since a 404
// needs no worker.
bool HttpRoutes::atOnce(const HttpRequest& request) const
{
    HttpRequest copy = request;
    const Route* r = find(copy);
    return !r || r->atOnce;
}

Answer HttpRoutes::answer(HttpRequest request) const
{
    const Route* r = find(request);
    if (!r) return {"-", {404, "no", "text/plain"}};
    try {
        return r->handler(request);
    } catch (...) {
        return {"-", {500, "no: internal error", "text/plain"}};
    }
}

QByteArray targetPath(std::string_view target)
{
    // Cut before decoding, so that an encoded %3F stays part of the path.
    const std::string_view path = target.substr(0, target.find('?'));
    return QByteArray::fromPercentEncoding(QByteArray(path.data(), qsizetype(path.size())));
}

} // namespace server
