#pragma once
// Where the game's web services live and how long a request may take: configuration values,
// kept in one place and owned by the main window. The stored addresses are in the scrambled
// form of EncodeText, each under the key named beside it.
#include <QByteArray>
#include <QString>
#include <array>

#include "platform/http.h"

struct ServiceSettings
{
    // The key of the service addresses: settings-file lines 26 and 31, the account address and
    // the paths that the configuration page hands over. The keys and the user agent are fixed
    // with the build, so that what only deciphers or only posts needs no settings handed.
    static constexpr quint16 ServiceAddressKey = 0x5A17;
    // The configuration page, scrambled under its own key.
    static constexpr quint16 ConfigPageKey = 0x3C91;
    QByteArray ConfigPageAddress;
    // The page that echoes the machine's outside address, in plain text.
    QString AddressEchoUrl;
    // The help page on setting up a router for network play, opened from the login dialog.
    QString RouterHelpUrl;
    // Built-in addresses, scrambled under ServiceAddressKey.
    QByteArray DefaultWorldTopTenAddress;
    QByteArray DefaultStatisticsAddress;
    QByteArray DefaultAccountAddress;
    // The news list that carries the latest news number, and the news page the browser opens,
    // scrambled under ServiceAddressKey.
    QByteArray NewsListAddress;
    QByteArray NewsPageAddress;
    // The services no settings file keeps, in plain text.
    QString LobbyUrl;
    QString DealStatisticsUrl;
    QString AdvertListUrl;
    QString AddonBaseUrl; // + the add-on's file name
    QString PhotoBaseUrl; // + the nick + ".jpg"
    // The two pages of the game's section on the club's site; the help picture opens either.
    std::array<QString, 2> OnlineHelpUrls;
    QString MusicFolderUrl; // the music player's folder: "_playlist.html" and the tracks
    platform::HttpTimeouts Timeouts;
    // The requests of the start-up: short, so that a stalled server holds the start only briefly.
    platform::HttpTimeouts StartupTimeouts{2000, 3000};
    static constexpr char UserAgent[] = "Mozilla/5.0 (compatible; Bridge 5.3)";
    // Typed while the chat's send button has the focus, it shows or hides the other hands.
    int HiddenHandsCode = 52413;
    // The account nick that may type the tournament table server's address in the lobby (none
    // by default), and the address that field starts with.
    QString DeveloperNick;
    QString DeveloperTableAddress = QStringLiteral("127.0.0.1");

    // The club's base address: $BRIDGE_SERVER_URL, else the local server.
    QString ClubBaseUrl;

    // The built-in values.
    ServiceSettings();

    // True when `offered` is plain http while the address in use, or the club itself, is https:
    // an address that a server hands over, or an older settings file kept, never takes a
    // member's password out of TLS.
    bool downgrades(const QString& current, const QString& offered) const;

    // Names percent-encoded as UTF-8, which the server reads back.
    QString addonUrl(const QString& name) const;
    QString photoUrl(const QString& nick) const;
};
