#include "udppacketfilter.h"

PacketVerdict &UdpPacketFilter::filter_outbound(PacketVerdict &verdict, const ConnectionInfo &,
                                                std::span<const std::uint8_t>)
{
    return verdict;
}

PacketVerdict &UdpPacketFilter::filter_inbound(PacketVerdict &verdict, const ConnectionInfo &,
                                               std::span<const std::uint8_t>)
{
    return verdict;
}
