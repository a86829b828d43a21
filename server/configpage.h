#pragma once
// /config: the remote configuration page that names this server's service addresses; /get_ip:
// the caller's address as the server sees it.
#include "reply.h"

namespace server {

// The page for a server reached at base (such as "http://127.0.0.1:8080"). Each key is followed
// by one separator and its value, ended by '#'; no key is a part of another. The game keeps the
// records, statistics and account addresses scrambled, so the page gives those scrambled under
// addressKey. The club's payment ids of the support dialog follow from supportFile, lines
// "SupportYMoney=", "SupportSberbank=", "SupportTinkoff=" or "SupportPayPal=" and the id; other
// lines, and ids with '#', '=' or control characters or longer than 64, are left out.
Reply configPage(const QString& base, quint16 addressKey, const QString& supportFile);
Reply addressEcho(const QString& remoteAddress);

// The base address a client reached: the scheme ("http" or "https") and its Host header when
// that is a plain host[:port], else the fallback.
QString baseAddress(const QString& scheme, const QByteArray& hostHeader, const QString& fallback);

} // namespace server
