#include "configpage.h"

#include <QRegularExpression>

#include "shared/scrambler.h"

namespace server {

Reply configPage(const QString& base, quint16 addressKey)
{
    const auto scrambled = [&](const char* path) {
        return QString::fromLatin1(EncodeText((base + QLatin1String(path)).toLatin1(), addressKey));
    };
    const QString page = QStringLiteral("NewsBridge5.3=N#####\n"
                                        "AccPath=%2#\n"
                                        "StatPath=%3#\n"
                                        "WTGamesPath=%4#\n"
                                        "WTGamesPatt=%4#\n"
                                        "LobbyAddress=%1/lobby#\n"
                                        "DealStatisticsAddress=%1/dealstat#\n"
                                        "PhotoBaseAddress=%1/photos/#\n"
                                        "AddonBaseAddress=%1/addons/#\n"
                                        "AdvertListAddress=%1/adverts#\n")
                             .arg(base, scrambled("/account"), scrambled("/stat"), scrambled("/records"));
    return {200, page.toUtf8(), "text/plain; charset=utf-8"};
}

Reply addressEcho(const QString& remoteAddress)
{
    return {200, remoteAddress.toUtf8(), "text/plain; charset=utf-8"};
}

QString baseAddress(const QString& scheme, const QByteArray& hostHeader, const QString& fallback)
{
    static const QRegularExpression plainHost(QStringLiteral("^[A-Za-z0-9.-]{1,253}(:\\d{1,5})?$"));
    const QString host = QString::fromLatin1(hostHeader);
    return plainHost.match(host).hasMatch() ? scheme + QStringLiteral("://") + host : fallback;
}

} // namespace server
