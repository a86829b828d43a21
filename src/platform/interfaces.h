#pragma once
// The machine's local network interfaces, as the login dialog of network play shows them.
#include <QList>
#include <QString>
#include <array>

// One IPv4 address of an interface.
struct InterfaceEntry
{
    QString address, netmask, broadcast;
    bool up = false;
    bool broadcastSupported = false;
    bool loopback = false;
};

// One line per entry; the first six addresses go into `addresses`, the rest of it is cleared.
QString describeInterfaces(const QList<InterfaceEntry>& entries, std::array<QString, 6>& addresses);

// The IPv4 entries of the system's interfaces.
QList<InterfaceEntry> localInterfaceEntries();

// Fills `text` and `addresses` (the program keeps them as LocalAddresses); true when the system
// gave no interface list.
bool ListInterfaces(QString& text, std::array<QString, 6>& addresses);
