/*
 * Checks link text strictly and passes only what is accepted to services().OpenLink. Both web
 * functions go through webUrl, where an empty QUrl means refusal, so they agree on what a web link
 * is.
 */
#include "platform/linkopener.h"

#include <QUrl>

#include "platform/services.h"

namespace platform {

namespace {

bool open(const QUrl& url)
{
    return services().OpenLink(url);
}

QUrl webUrl(const QString& text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    // "example.com/a" parses as a valid relative URL without a host, so it is refused here.
    if (!url.isValid() || url.host().isEmpty()) return {};
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return {};
    return url;
}

} // namespace

bool isWebLink(const QString& text)
{
    return !webUrl(text).isEmpty();
}

bool openWebLink(const QString& text)
{
    const QUrl url = webUrl(text);
    return !url.isEmpty() && open(url);
}

bool openMailLink(const QString& address)
{
    QString text = address.trimmed();
    if (!text.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        text.prepend(QLatin1String("mailto:"));
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().toLower() != QLatin1String("mailto") || !url.path().contains(u'@'))
        return false;
    return open(url);
}

} // namespace platform
