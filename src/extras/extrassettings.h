#pragma once
// The configuration values of the extras and their hooks (how hooks plug in: state/appservices.h):
// where the advert list and the radio's station list live, the default station, how long a
// request may take and how large a reply or a picture may be; the maker's sites and mail shown
// in the about box and the payment account ids of the support dialog, which are the club's own:
// empty until its configuration page names them.
#include <QByteArray>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "platform/http.h"
#include "state/servicesettings.h"

class QWidget;

namespace extras {

struct ExtrasSettings
{
    // The two lists are on the club server the game talks to, like every other service.
    explicit ExtrasSettings(const ServiceSettings& services);

    QString AdvertListAddress;
    QString RadioListAddress;
    QString DefaultStationName = QStringLiteral("Radio Classica Roma");
    QByteArray DefaultStationUrl = QByteArrayLiteral("http://stream.radioclassica.example/live.mp3");
    platform::HttpTimeouts Timeouts{4000, 10000};
    // An advert list, a station list, a picture's bytes and its pixels.
    qint64 MaxListBytes = 1024 * 1024;
    qint64 MaxPictureBytes = 512 * 1024;
    int MaxPictureSide = 1024;
    // The about box links one of the two sites, chosen anew at every showing.
    std::array<QString, 2> SiteAddresses{QStringLiteral("https://www.qorcards.example/bridge/"),
                                         QStringLiteral("https://qorcards.example/")};
    QString MailAddress = QStringLiteral("support@qorcards.example");
    QString SupportAccountYMoney, SupportAccountSberbank, SupportAccountTinkoff, SupportAccountPayPal;
};
ExtrasSettings& extrasSettings();

// The payment ids of the club's configuration page ("SupportYMoney", "SupportSberbank",
// "SupportTinkoff", "SupportPayPal"); a page that could not be read changes nothing.
void ApplySupportAccounts(ExtrasSettings& settings, const std::optional<QString>& page);

struct Services
{
    // The click effect on a control, when the touch effect of buttons is on.
    std::function<void(QWidget* control)> TouchEffect = [](QWidget*) {};
};
Services& services();

} // namespace extras
