/*
 * Keeps one Services object for the whole program, built on first use.
 */
#include "platform/services.h"

#include <QDesktopServices>

namespace platform {

bool openUrlOnDesktop(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

Services& services()
{
    static Services s;
    return s;
}

} // namespace platform
