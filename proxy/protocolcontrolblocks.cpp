#include "protocolcontrolblocks.h"

#include "proxy/connection.h"

#include <new>

UpstreamDatagram *UpstreamDatagram::allocate(std::int32_t length)
{
    if (length < 0)
        return nullptr;
    void *block = std::malloc(sizeof(UpstreamDatagram) + static_cast<std::size_t>(length));
    if (!block)
        return nullptr;
    auto *datagram = new (block) UpstreamDatagram;
    datagram->payload = static_cast<std::uint8_t *>(block) + sizeof(UpstreamDatagram);
    datagram->length = length;
    return datagram;
}

ProtocolControlBlocks::~ProtocolControlBlocks()
{
    for (UpstreamDatagram *datagram : datagram_queue)
        UpstreamDatagram::release(datagram);
}

bool ProtocolControlBlocks::is_relayed(const UdpRecord &record)
{
    const std::shared_ptr<Connection> connection = record.relay_connection.lock();
    return connection && !connection->closing.load();
}
