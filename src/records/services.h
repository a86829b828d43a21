#pragma once
// The records subsystem's hooks (how hooks plug in: state/appservices.h).
#include <QString>
#include <functional>

#include "records/statfile.h"

namespace records {

// Why the host's listening socket did not open.
enum class ListenFailure { None, PortInUse, NoPermission, Other };

struct Services
{
    // The upload of a scored deal's statistics to the deal-statistics service (StatSend), which
    // belongs to the on-line services; its result is not looked at.
    std::function<void(const StatRecord& record)> StatSend = [](const StatRecord&) {};

    // The sockets of network play belong to the network side; the login dialog starts them and
    // the wait window's Cancel closes them. Listening and connecting begin the handshake, closing
    // ends it. A guest's failed connection comes back through TFormWait::ConnectionFailed. The
    // name is the player's; the hello carries its first four characters.
    std::function<ListenFailure(quint16 port, const QString& name)> LanListen = [](quint16, const QString&) {
        return ListenFailure::Other;
    };
    std::function<void(const QString& address, quint16 port, const QString& name)> LanConnect =
        [](const QString&, quint16, const QString&) {};
    std::function<void()> LanClose = [] {};
};
Services& services();

} // namespace records
