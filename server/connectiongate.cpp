/*
 * Counts open connections under one mutex, in total and per address. admit raises both counts and
 * hands out a Ticket whose destructor lowers them through release, so the gate must outlive its
 * tickets.
 */
#include "connectiongate.h"

namespace server {

ConnectionGate::ConnectionGate(int perAddress, int total) : m_perAddress(perAddress), m_total(total) {}

ConnectionGate::Ticket::Ticket(ConnectionGate& gate, std::string address)
    : m_gate(gate), m_address(std::move(address))
{
}

ConnectionGate::Ticket::~Ticket()
{
    m_gate.release(m_address);
}

std::unique_ptr<ConnectionGate::Ticket> ConnectionGate::admit(const std::string& address)
{
    const std::lock_guard lock(m_mutex);
    int& own = m_byAddress[address];
    if (own >= m_perAddress || m_open >= m_total) {
        // The lookup above inserts a zero entry for a new address; a refusal removes it, so
        // refused addresses do not pile up.
        if (own == 0) m_byAddress.erase(address);
        return nullptr;
    }
    ++own;
    ++m_open;
    return std::unique_ptr<Ticket>(new Ticket(*this, address));
}

int ConnectionGate::open() const
{
    const std::lock_guard lock(m_mutex);
    return m_open;
}

void ConnectionGate::release(const std::string& address)
{
    const std::lock_guard lock(m_mutex);
    --m_open;
    const auto it = m_byAddress.find(address);
    if (it != m_byAddress.end() && --it->second <= 0) m_byAddress.erase(it);
}

} // namespace server
