#pragma once
// The configuration values of the extras and their hooks (how hooks plug in: app/services.h):
// where the advert list and the radio's station list live, the default station, how long a
// request may take and how large a reply or a picture may be.
#include <QByteArray>
#include <QString>
#include <functional>

#include "platform/http.h"
#include "shared/servicesettings.h"

class QWidget;

namespace extras {

struct ExtrasSettings
{
    // On the club server the game talks to, like every other service.
    QString AdvertListAddress = serviceSettings().AdvertListUrl;
    QString RadioListAddress = serviceSettings().addonUrl(QStringLiteral("QorRadio.rad"));
    QString DefaultStationName = QStringLiteral("Radio Classica Roma");
    QByteArray DefaultStationUrl = QByteArrayLiteral("http://stream.radioclassica.example/live.mp3");
    platform::HttpTimeouts Timeouts{4000, 10000};
    // An advert list, a station list, a picture's bytes and its pixels.
    qint64 MaxListBytes = 1024 * 1024;
    qint64 MaxPictureBytes = 512 * 1024;
    int MaxPictureSide = 1024;
};
ExtrasSettings& extrasSettings();

struct Services
{
    // The click effect on a control, when the touch effect of buttons is on.
    std::function<void(QWidget* control)> TouchEffect = [](QWidget*) {};
};
Services& services();

} // namespace extras
