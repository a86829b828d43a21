/*
 * Turns the machine's IPv4 interface addresses into display text and a fixed array of six address
 * strings. ListInterfaces takes one snapshot from Qt, passes it to describeInterfaces and returns
 * true when that snapshot is empty, so true means nothing was found. The formatting works on plain
 * entries and never asks the system itself.
 */
#include "platform/interfaces.h"

#include <QNetworkInterface>

QString describeInterfaces(const QList<InterfaceEntry>& entries, std::array<QString, 6>& addresses)
{
    // Clearing first keeps addresses of an earlier call out of the slots that this list does not
    // reach.
    addresses.fill(QString());
    QString text;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const InterfaceEntry& e = entries[i];
        text += QStringLiteral(" IP=") + e.address + QStringLiteral(",") + QStringLiteral(" Mask=") +
                e.netmask + QStringLiteral(",") + QStringLiteral(" Broadcast=") + e.broadcast +
                QStringLiteral(",");
        text += e.up ? QStringLiteral(" Interface UP,") : QStringLiteral(" Interface DOWN,");
        text += e.broadcastSupported ? QStringLiteral(" Broadcasts supported,")
                                     : QStringLiteral(" Broadcasts NOT supported,");
        text += e.loopback ? QStringLiteral(" Loopback interface") : QStringLiteral(" Network interface");
        text += QLatin1Char('\n');
        // A seventh or later entry still gets its line of text, but no slot.
        if (i < static_cast<qsizetype>(addresses.size())) addresses[static_cast<std::size_t>(i)] = e.address;
    }
    return text;
}

QList<InterfaceEntry> localInterfaceEntries()
{
    QList<InterfaceEntry> entries;
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        const auto flags = iface.flags();
        // The flags belong to the interface, so one with two IPv4 addresses gives two entries with
        // equal flags, and one with none gives no entry.
        for (const QNetworkAddressEntry& a : iface.addressEntries()) {
            if (a.ip().protocol() != QAbstractSocket::IPv4Protocol) continue;
            InterfaceEntry e;
            e.address = a.ip().toString();
            e.netmask = a.netmask().toString();
            // A null address would print as an empty string; the fixed text keeps the field
            // filled.
            e.broadcast = a.broadcast().isNull() ? QStringLiteral("0.0.0.0") : a.broadcast().toString();
            e.up = flags.testFlag(QNetworkInterface::IsUp);
            e.broadcastSupported = flags.testFlag(QNetworkInterface::CanBroadcast);
            e.loopback = flags.testFlag(QNetworkInterface::IsLoopBack);
            entries << e;
        }
    }
    return entries;
}

bool ListInterfaces(QString& text, std::array<QString, 6>& addresses)
{
    const QList<InterfaceEntry> entries = localInterfaceEntries();
    text = describeInterfaces(entries, addresses);
    return entries.isEmpty();
}
