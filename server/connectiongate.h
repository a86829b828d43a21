#pragma once
// Who may hold a connection: at most so many per peer address and so many in all, so that one
// address cannot take every socket and no listener spends the descriptors another one needs.
// Shared by the threads that accept; a ticket gives its place back when it is dropped.
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

class ConnectionGate
{
  public:
    ConnectionGate(int perAddress, int total);

    class Ticket
    {
      public:
        ~Ticket();
        Ticket(const Ticket&) = delete;
        Ticket& operator=(const Ticket&) = delete;

      private:
        friend class ConnectionGate;
        Ticket(ConnectionGate& gate, std::string address);
        ConnectionGate& m_gate;
        std::string m_address;
    };

    // A place for a new connection from this address, or nothing when it must be refused.
    std::unique_ptr<Ticket> admit(const std::string& address);
    int open() const;

  private:
    void release(const std::string& address);

    const int m_perAddress;
    const int m_total;
    mutable std::mutex m_mutex;
    std::unordered_map<std::string, int> m_byAddress;
    int m_open = 0;
};

} // namespace server
