// libFuzzer entry: IPv4 fragments of any offsets, lengths, flags and identifications, gathered
// by the WinpkFilter path's UDP fragment store. Each fragment is four bytes of input (the
// identification's low byte, the flags-and-offset field, the payload length) and a payload of
// that many bytes (as far as the input goes). Nothing may crash or read past a frame; a
// datagram handed over is exactly as long as its fragments' payloads and begins at offset 0.
#include "capture/packetheaders.h"
#include "capture/udpfragments.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    UdpFragments::Limits limits;
    limits.max_datagrams = 4;
    limits.max_fragments = 8;
    UdpFragments store(limits);
    auto now = UdpFragments::Clock::now();
    std::size_t offset = 0;
    while (offset + 4 <= size) {
        const std::uint8_t id = data[offset];
        const std::uint16_t field = static_cast<std::uint16_t>((data[offset + 1] << 8) | data[offset + 2]);
        const std::size_t wanted = data[offset + 3] * 6u;
        offset += 4;
        const std::size_t length =
            std::min({wanted, size - offset, std::size_t(platform::ndis::MaxFrame) - EthernetHeaderLength - 20});
        auto frame = std::make_unique<platform::ndis::IntermediateBuffer>();
        std::uint8_t *ip = frame->buffer + EthernetHeaderLength;
        ip[0] = 0x45;
        packet::write_be16(ip + 2, static_cast<std::uint16_t>(20 + length));
        ip[5] = id;
        packet::write_be16(ip + 6, field);
        ip[9] = ProtocolUdp;
        std::memcpy(ip + 20, data + offset, length);
        frame->length = static_cast<std::uint32_t>(EthernetHeaderLength + 20 + length);
        offset += length;
        now += std::chrono::seconds(id & 7);
        if (store.add(*frame, ip, now) != UdpFragments::Gathered::Complete)
            continue;
        const std::optional<UdpFragments::Datagram> datagram = store.take(FragmentKey::of(ip));
        if (!datagram || datagram->frames.empty() || datagram->data.size() < UdpHeaderLength)
            std::abort();
        std::size_t total = 0;
        for (const auto &piece : datagram->frames) {
            const std::uint8_t *pieceIp = piece->buffer + EthernetHeaderLength;
            if (static_cast<std::size_t>(ipv4_fragment_offset(pieceIp)) != total)
                std::abort();
            total += static_cast<std::size_t>(ipv4_payload_length(pieceIp));
        }
        if (total != datagram->data.size())
            std::abort();
    }
    if (store.pending() > limits.max_datagrams)
        std::abort();
    return 0;
}
