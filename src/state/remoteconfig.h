#pragma once
// The maker's configuration page (news, download links, paths of the web services) and the
// look-up of the machine's outside address. Every request is a blocking GET with the time-outs
// of the ServiceSettings handed; a failed request gives the failure values below and never raises.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "platform/http.h"

struct ServiceSettings;

// Keys of the news reply.
struct NewsKeys
{
    QString news = QStringLiteral("NewsBridge5.3");
    QString download = QStringLiteral("DownLoad_Link_Bridge-4");
    QString store = QStringLiteral("Google_Play_Link_Bridge-4");
};

struct NewsInfo
{
    bool showNews = false;
    std::array<QString, 3> lines;
    int number = 0;
    QString downloadLink, storeLink;
};

// The page text (UTF-8) of the scrambled configuration address, or nothing on any failure.
std::optional<QString> fetchConfigPage(const ServiceSettings& services, const QByteArray& scrambledAddress);
// The plain address of the page, and its text fetched with the given time-outs; the fetch
// reads no program-wide state, so that it may run on a worker thread.
QString configPageUrl(const QByteArray& scrambledAddress);
std::optional<QString> fetchConfigPage(const QString& url, const platform::HttpTimeouts& timeouts,
                                       const QByteArray& userAgent);
// The text of a reply body of the configuration page.
QString configPageText(const QByteArray& body);

// Up to `count` values after the key: the first starts one character after the key (that
// character is a separator) and each runs to the next '#' or the end. Nothing when the key is
// missing; fewer values when the reply ends first.
std::optional<QStringList> configValues(const QString& reply, const QString& key, int count);

// The readers of a fetched page; a missing page (nullopt) gives their failure values.
int parseNewsInfo(const std::optional<QString>& reply, const NewsKeys& keys, NewsInfo& info);
QString parseGamesPath(const std::optional<QString>& reply, int which, bool& gamesOpen);
QString parseServicePath(const std::optional<QString>& reply, const QString& key);

// 1 when the request failed (both links cleared), 0 when it succeeded.
int FetchNewsInfo(const ServiceSettings& services, const QByteArray& scrambledAddress, const NewsKeys& keys,
                  NewsInfo& info);
// "pause", "old" (keep the path in use) or the path (which 1 "WTGamesPath", 2 "WTGamesPatt");
// gamesOpen is false only when the page carries the pause marker "CTGamesPause".
QString FetchGamesPath(const ServiceSettings& services, const QByteArray& scrambledAddress, int which,
                       bool& gamesOpen);
// The value of "StatPath" / "AccPath", or empty.
QString FetchStatPath(const ServiceSettings& services, const QByteArray& scrambledAddress);
QString FetchAccPath(const ServiceSettings& services, const QByteArray& scrambledAddress);

// The text of the address-echo page, each line followed by a line break; empty on failure.
QString GetExternalIP(const ServiceSettings& services);
// The text GetExternalIP makes of a reply body of that page.
QString externalAddressText(const QByteArray& body);

// A mail message as the support form fills it.
struct TQorMail
{
    QString AdrFrom1, AdrFrom2, AdrTo, HostFrom, PwFrom, Tema, Text1, Text2, Text3;
};
// The game sends no mail: this does nothing.
void SendMail(const TQorMail& mail);
