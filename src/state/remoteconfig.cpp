/*
 * Downloads the configuration page and picks values out of its text by key. The Fetch functions
 * decode the address, get the page and hand the optional text to a parser. A failed request
 * travels along as nullopt, which each parser turns into its own failure value. The parsers do no
 * network work, so they also accept a page fetched earlier.
 */
#include "state/remoteconfig.h"

#include <QLoggingCategory>

#include "platform/http.h"
#include "platform/parse.h"
#include "platform/scrambler.h"
#include "state/servicesettings.h"

Q_LOGGING_CATEGORY(lcRemoteConfig, "bridge.remoteconfig")

namespace {

std::optional<QByteArray> fetch(const QString& url, const platform::HttpTimeouts& timeouts,
                                const QByteArray& userAgent)
{
    platform::HttpClient client(timeouts);
    client.setUserAgent(userAgent);
    platform::HttpResult r = client.get(url);
    // Only a failed request gives nullopt; an empty body from a successful one is still returned
    // as a value.
    if (!r.ok) {
        qCInfo(lcRemoteConfig) << "request failed:" << r.error;
        return std::nullopt;
    }
    // `body` is a member of a local, which a plain return would copy, hence the explicit move.
    return std::move(r.body);
}

} // namespace

QString configPageUrl(const QByteArray& scrambledAddress)
{
    // The key must be the one ConfigPageAddress was encoded with, or the result is not a usable
    // URL.
    return QString::fromLatin1(DecodeText(scrambledAddress, ServiceSettings::ConfigPageKey));
}

std::optional<QString> fetchConfigPage(const QString& url, const platform::HttpTimeouts& timeouts,
                                       const QByteArray& userAgent)
{
    const std::optional<QByteArray> body = fetch(url, timeouts, userAgent);
    if (!body) return std::nullopt;
    return configPageText(*body);
}

std::optional<QString> fetchConfigPage(const ServiceSettings& services, const QByteArray& scrambledAddress)
{
    return fetchConfigPage(configPageUrl(scrambledAddress), services.Timeouts, services.UserAgent);
}

QString configPageText(const QByteArray& body)
{
    return QString::fromUtf8(body);
}

std::optional<QStringList> configValues(const QString& reply, const QString& key, int count)
{
    // An empty key would match at position 0, so it is treated as missing. Otherwise the first
    // case-sensitive match counts, even inside a longer word.
    const qsizetype at = key.isEmpty() ? -1 : reply.indexOf(key);
    if (at < 0) return std::nullopt;
    QStringList values;
    qsizetype from = at + key.size() + 1;
    // With key "K" and count 3, "K=a##b" gives "a", "" and "b": empty values keep their place.
    // `from` may equal the size, so "K=" gives one empty value, while "K" alone gives an empty
    // list.
    while (values.size() < count && from <= reply.size()) {
        qsizetype end = reply.indexOf(QLatin1Char('#'), from);
        if (end < 0) end = reply.size();
        values << reply.mid(from, end - from);
        from = end + 1;
    }
    return values;
}

int parseNewsInfo(const std::optional<QString>& reply, const NewsKeys& keys, NewsInfo& info)
{
    // The links are cleared before the page is checked; on failure the other fields of `info` keep
    // their old contents.
    info.downloadLink.clear();
    info.storeLink.clear();
    if (!reply) return 1;
    info.downloadLink = configValues(*reply, keys.download, 1).value_or(QStringList()).value(0);
    info.storeLink = configValues(*reply, keys.store, 1).value_or(QStringList()).value(0);
    // The five values are the flag, three lines and the number: "Y#a#b#c#17" after the key and
    // separator shows the news a, b, c with number 17. Values the page lacks read as empty
    // strings.
    const QStringList news = configValues(*reply, keys.news, 5).value_or(QStringList());
    info.showNews = news.value(0) == QLatin1String("Y");
    for (int i = 0; i < 3; ++i)
        info.lines[static_cast<std::size_t>(i)] = news.value(i + 1);
    info.number = platform::StrToIntDef(news.value(4), 0);
    return 0;
}

QString parseGamesPath(const std::optional<QString>& reply, int which, bool& gamesOpen)
{
    const QString old = QStringLiteral("old");
    gamesOpen = true;
    if (!reply) return old;
    // Set before the pause return below, so `gamesOpen` is right on that path too.
    gamesOpen = !reply->contains(QLatin1String("CTGamesPause"));
    if (reply->contains(QLatin1String("WTGamesPause"))) return QStringLiteral("pause");
    const QString key = which == 1 ? QStringLiteral("WTGamesPath") : QStringLiteral("WTGamesPatt");
    const std::optional<QStringList> value = configValues(*reply, key, 1);
    // "old" stands for a missing key only; a key with an empty value returns the empty string.
    return value ? value->value(0) : old;
}

QString parseServicePath(const std::optional<QString>& reply, const QString& key)
{
    if (!reply) return {};
    // A missing page, a missing key and an empty value all end as an empty string, so callers
    // cannot tell them apart.
    return configValues(*reply, key, 1).value_or(QStringList()).value(0);
}

int FetchNewsInfo(const ServiceSettings& services, const QByteArray& scrambledAddress, const NewsKeys& keys,
                  NewsInfo& info)
{
    return parseNewsInfo(fetchConfigPage(services, scrambledAddress), keys, info);
}

QString FetchGamesPath(const ServiceSettings& services, const QByteArray& scrambledAddress, int which,
                       bool& gamesOpen)
{
    return parseGamesPath(fetchConfigPage(services, scrambledAddress), which, gamesOpen);
}

QString FetchStatPath(const ServiceSettings& services, const QByteArray& scrambledAddress)
{
    return parseServicePath(fetchConfigPage(services, scrambledAddress), QStringLiteral("StatPath"));
}

QString FetchAccPath(const ServiceSettings& services, const QByteArray& scrambledAddress)
{
    return parseServicePath(fetchConfigPage(services, scrambledAddress), QStringLiteral("AccPath"));
}

QString GetExternalIP(const ServiceSettings& services)
{
    const std::optional<QByteArray> body =
        fetch(services.AddressEchoUrl, services.Timeouts, services.UserAgent);
    return body ? externalAddressText(*body) : QString();
}

// Normalises line ends: "a\r\nb" and "a\nb\n" both become "a\nb\n". Blank lines in the middle
// stay, and an empty body gives an empty text.
QString externalAddressText(const QByteArray& body)
{
    QString text;
    const QStringList lines = QString::fromUtf8(body).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (i == lines.size() - 1 && line.isEmpty()) break; // the page's own last line break
        text += line + QLatin1Char('\n');
    }
    return text;
}

void SendMail(const TQorMail&) {}
