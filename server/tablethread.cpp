#include "tablethread.h"

#include "storage.h"

namespace server {

TableThread::TableThread(TableServerConfig config, Storage& storage)
    : m_config(std::move(config)), m_storage(storage)
{
}

TableThread::~TableThread()
{
    end();
}

int TableThread::begin()
{
    std::future<int> listening = m_listening.get_future();
    start();
    return listening.get();
}

void TableThread::end()
{
    quit();
    wait();
}

// The server lives and dies on this thread, so that its sockets belong to this event loop.
void TableThread::run()
{
    {
        TableServer server(m_config, m_storage);
        const int base = server.listen();
        m_listening.set_value(base);
        if (base >= 0) exec();
    }
    Storage::closeThreadConnections();
}

} // namespace server
