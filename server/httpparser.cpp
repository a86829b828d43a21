/*
 * Bounds what a fresh parser may read, then copies the message it read into a request that owns
 * its data.
 */
#include "httpparser.h"

namespace server {

void limitParser(RequestParser& parser, const HttpLimits& limits)
{
    parser.header_limit(std::uint32_t(limits.headerBytes));
    parser.body_limit(limits.bodyBytes);
}

HttpRequest requestOf(const RequestParser::value_type& message, const QString& remoteAddress)
{
    const boost::beast::string_view method = message.method_string();
    const boost::beast::string_view target = message.target();
    // A header the client did not send reads as an empty view, so its field ends up empty.
    const boost::beast::string_view host = message[boost::beast::http::field::host];
    const boost::beast::string_view proto = message["X-Forwarded-Proto"];
    // The last field, the name, stays empty until a folder route fills it in.
    return {std::string(method.data(), method.size()),
            targetPath({target.data(), target.size()}),
            QByteArray(message.body().data(), qsizetype(message.body().size())),
            remoteAddress,
            QByteArray(host.data(), qsizetype(host.size())),
            QByteArray(proto.data(), qsizetype(proto.size())),
            {}};
}

} // namespace server
