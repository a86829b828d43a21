/*
 * Works out which address members are told, with configured public values going before anything
 * taken from a request or the listen address.
 */
#include "publicaddress.h"

#include "configpage.h"

#include <QUrl>

namespace server {

QString requestHost(const QByteArray& hostHeader)
{
    const QString base = baseAddress(QStringLiteral("http"), hostHeader, {});
    return base.isEmpty() ? QString() : QUrl(base).host();
}

QString requestScheme(const Options& options, bool tls, const HttpRequest& request)
{
    // The header counts only when the peer itself is a listed balancer, and it must be the single
    // word https, in upper or lower case.
    const bool forwarded = options.trustedProxies.contains(request.remoteAddress) &&
                           request.forwardedProto.trimmed().toLower() == "https";
    return tls || forwarded ? QStringLiteral("https") : QStringLiteral("http");
}

QString configBase(const Options& options, bool tls, int port, const HttpRequest& request)
{
    if (!options.publicUrl.isEmpty()) return options.publicUrl;
    const QString scheme = requestScheme(options, tls, request);
    // The port comes from the caller because options.httpPort may be 0, meaning any free port.
    const QString fallback = QStringLiteral("%1://%2:%3").arg(scheme, options.listenAddress).arg(port);
    return baseAddress(scheme, request.host, fallback);
}

QString fixedTableHost(const Options& options)
{
    if (!options.tableHost.isEmpty()) return options.tableHost;
    if (!options.publicUrl.isEmpty()) return QUrl(options.publicUrl).host();
    // A wildcard stands for every interface and is no host a member could reach, so the empty
    // result leaves the choice to the request.
    const bool wildcard = options.listenAddress == u"0.0.0.0" || options.listenAddress == u"::";
    return wildcard ? QString() : options.listenAddress;
}

} // namespace server
