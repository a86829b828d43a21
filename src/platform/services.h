#pragma once
// The platform layer's hooks (how hooks plug in: state/appservices.h).
#include <QUrl>
#include <functional>

namespace platform {

// The default link opener: the desktop's browser or mail program.
bool openUrlOnDesktop(const QUrl& url);

struct Services
{
    // Opens a link that has passed the scheme checks of linkopener.h.
    std::function<bool(const QUrl& url)> OpenLink = openUrlOnDesktop;
};
Services& services();

} // namespace platform
