#pragma once
// What the server tells its members about where it is, never a listen address: the base of the
// configuration page's addresses and the host the lobby names for the tables. A club behind a
// balancer names its public address; without one, the address each request came to.
#include "httproutes.h"
#include "options.h"

#include <QString>

namespace server {

// The Host header's host part when it is a plain host name or address; empty otherwise.
QString requestHost(const QByteArray& hostHeader);

// https when this server speaks TLS, or when a trusted balancer says the member's request came
// over https.
QString requestScheme(const Options& options, bool tls, const HttpRequest& request);

// --public-url, else the scheme and the Host header, else the listen address and port.
QString configBase(const Options& options, bool tls, int port, const HttpRequest& request);

// The host the lobby names for the tables whatever the request: --table-host, --public-url's
// host, or a listen address that is no wildcard; empty when only the request can tell.
QString fixedTableHost(const Options& options);

} // namespace server
