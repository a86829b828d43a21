/*
 * Builds the plain-text page of service addresses, along with two small helpers for the caller's
 * address and the server's own. configPage fills one template from the base address, three
 * scrambled addresses and the lines supportLines lets through. The support file is read on every
 * call, so edits show without a restart.
 */
#include "configpage.h"

#include <QFile>
#include <QRegularExpression>

#include "platform/scrambler.h"

namespace server {
namespace {

// The payment id lines of the club's file, each ended by '#'.
QString supportLines(const QString& supportFile)
{
    // '#' ends a value on the page and '=' parts it from its key, so an id holding either would
    // break the line. Trimming before the match also takes off the '\r' of a CRLF file.
    static const QRegularExpression line(QStringLiteral(
        "^(SupportYMoney|SupportSberbank|SupportTinkoff|SupportPayPal)=([^#=\\x00-\\x1f]{1,64})$"));
    QFile f(supportFile);
    if (!f.open(QIODevice::ReadOnly) || f.size() > 64 * 1024) return {};
    QString lines;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QRegularExpressionMatch m = line.match(QString::fromUtf8(raw).trimmed());
        if (m.hasMatch()) lines += m.captured(0) + QStringLiteral("#\n");
    }
    return lines;
}

} // namespace

Reply configPage(const QString& base, quint16 addressKey, const QString& supportFile)
{
    const auto scrambled = [&](const char* path) {
        return QString::fromLatin1(EncodeText((base + QLatin1String(path)).toLatin1(), addressKey));
    };
    // One arg call with four values fills all markers in a single pass, so a '%' followed by a
    // digit inside a scrambled value is not taken for another marker.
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
                             .arg(base, scrambled("/account"), scrambled("/stat"), scrambled("/records")) +
                         supportLines(supportFile);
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
    // The header comes from the client and ends up on the page, hence the strict pattern. A
    // bracketed IPv6 host does not fit it and gets the fallback.
    return plainHost.match(host).hasMatch() ? scheme + QStringLiteral("://") + host : fallback;
}

} // namespace server
