#include "packetdump.h"

#include "addressconversions.h"
#include "core/log.h"
#include "ipheaderview.h"

#include <cstring>

namespace {

std::uint32_t raw_ipv4(const std::uint8_t *address)
{
    std::uint32_t value;
    std::memcpy(&value, address, 4);
    return value;
}

// The field's two bytes with the first as the low-order byte, as the system prints it.
unsigned checksum_number(const std::uint8_t *field)
{
    return unsigned(field[0]) | (unsigned(field[1]) << 8);
}

unsigned more_fragments_flag(const std::uint8_t *ip)
{
    return ipv4_more_fragments(ip) ? 1u : 0u;
}

void log_ip_only(const std::string &label, const IpHeaderView &view)
{
    if (view.ipv4) {
        log_debug_fmt(boost::format("[Proxy] %1%: SRC=%2%  DST=%3%  ID=%4%  FRAG=%5%  MF=%6%") % label
                      % ipv4_net_to_string(raw_ipv4(ipv4_source(view.ipv4)))
                      % ipv4_net_to_string(raw_ipv4(ipv4_destination(view.ipv4))) % ipv4_identification(view.ipv4)
                      % ipv4_fragment_offset(view.ipv4) % more_fragments_flag(view.ipv4));
    } else {
        log_debug_fmt(boost::format("[Proxy] %1%: SRC=%2%  DST=%3%") % label % packet_ip_address(view, 1).to_string()
                      % packet_ip_address(view, 0).to_string());
    }
}

std::string tcp_flag_text(std::uint8_t flags)
{
    static const struct {
        std::uint8_t bit;
        const char *text;
    } names[] = {{TcpFin, "FIN "}, {TcpSyn, "SYN "}, {TcpRst, "RST "},
                 {TcpPsh, "PSH "}, {TcpAck, "ACK "}, {TcpUrg, "URG "}};
    std::string text;
    for (const auto &name : names) {
        if (flags & name.bit)
            text += name.text;
    }
    if (!text.empty())
        text.pop_back();
    return text;
}

std::string tcp_option_text(const std::uint8_t *tcp)
{
    const int length = tcp_header_length(tcp);
    if (length <= int(TcpMinHeaderLength))
        return {};
    std::string text = "OPTIONS={ ";
    for (int i = int(TcpMinHeaderLength); i < length; ++i)
        text += (boost::format("%1$#x ") % unsigned(tcp[i])).str();
    text += "}";
    return text;
}

} // namespace

void log_tcp_frame(const std::string &label, const IpHeaderView &view, const std::uint8_t *tcp)
{
    if (!view.has_header())
        return;
    if (!tcp) {
        log_ip_only(label, view);
        return;
    }
    const std::string flags = tcp_flag_text(tcp_flags(tcp));
    const std::string options = tcp_option_text(tcp);
    const int payload = view.tcp_payload_length(tcp);
    const unsigned checksum = checksum_number(tcp + 16);
    if (view.ipv4 && ipv4_is_fragment(view.ipv4)) {
        log_debug_fmt(boost::format("[Proxy] %1%: [%2%] SRC=%3%:%4%  DST=%5%:%6%  ID=%7%  FRAG=%8%  MF=%9%  SEQ=%10%  "
                                    "ACK=%11%  WS=%12%  PS=%13%  CHK=%14%  %15%")
                      % label % flags % ipv4_net_to_string(raw_ipv4(ipv4_source(view.ipv4))) % tcp_source_port(tcp)
                      % ipv4_net_to_string(raw_ipv4(ipv4_destination(view.ipv4))) % tcp_destination_port(tcp)
                      % ipv4_identification(view.ipv4) % ipv4_fragment_offset(view.ipv4)
                      % more_fragments_flag(view.ipv4) % tcp_sequence(tcp) % tcp_acknowledgment(tcp) % tcp_window(tcp)
                      % payload % checksum % options);
    } else if (view.ipv4) {
        log_debug_fmt(boost::format("[Proxy] %1%: [%2%] SRC=%3%:%4%  DST=%5%:%6%  SEQ=%7%  ACK=%8%  WS=%9%  PS=%10%  "
                                    "CHK=%11%  %12%")
                      % label % flags % ipv4_net_to_string(raw_ipv4(ipv4_source(view.ipv4))) % tcp_source_port(tcp)
                      % ipv4_net_to_string(raw_ipv4(ipv4_destination(view.ipv4))) % tcp_destination_port(tcp)
                      % tcp_sequence(tcp) % tcp_acknowledgment(tcp) % tcp_window(tcp) % payload % checksum % options);
    } else {
        log_debug_fmt(boost::format("[Proxy] %1%: [%2%] SRC=[%3%]:%4%  DST=[%5%]:%6%  SEQ=%7%  ACK=%8%  WS=%9%  "
                                    "PS=%10%  CHK=%11%  %12%")
                      % label % flags % packet_ip_address(view, 1).to_string() % tcp_source_port(tcp)
                      % packet_ip_address(view, 0).to_string() % tcp_destination_port(tcp) % tcp_sequence(tcp)
                      % tcp_acknowledgment(tcp) % tcp_window(tcp) % payload % checksum % options);
    }
}

void log_udp_frame(const std::string &label, const IpHeaderView &view, const std::uint8_t *udp)
{
    if (!view.has_header())
        return;
    if (!udp) {
        log_ip_only(label, view);
        return;
    }
    const int payload = udp_length(udp) == 0 ? 0 : udp_payload_length(udp);
    const unsigned checksum = checksum_number(udp + 6);
    if (view.ipv4 && ipv4_is_fragment(view.ipv4)) {
        log_debug_fmt(boost::format("[Proxy] %1%: SRC=%2%:%3%  DST=%4%:%5%  ID=%6%  FRAG=%7%  MF=%8%  PS=%9%  CHK=%10%")
                      % label % ipv4_net_to_string(raw_ipv4(ipv4_source(view.ipv4))) % udp_source_port(udp)
                      % ipv4_net_to_string(raw_ipv4(ipv4_destination(view.ipv4))) % udp_destination_port(udp)
                      % ipv4_identification(view.ipv4) % ipv4_fragment_offset(view.ipv4)
                      % more_fragments_flag(view.ipv4) % payload % checksum);
    } else if (view.ipv4) {
        log_debug_fmt(boost::format("[Proxy] %1%: SRC=%2%:%3%  DST=%4%:%5%  PS=%6%  CHK=%7%") % label
                      % ipv4_net_to_string(raw_ipv4(ipv4_source(view.ipv4))) % udp_source_port(udp)
                      % ipv4_net_to_string(raw_ipv4(ipv4_destination(view.ipv4))) % udp_destination_port(udp) % payload
                      % checksum);
    } else {
        log_debug_fmt(boost::format("[Proxy] %1%: SRC=[%2%]:%3%  DST=[%4%]:%5%  PS=%6%  CHK=%7%") % label
                      % packet_ip_address(view, 1).to_string() % udp_source_port(udp)
                      % packet_ip_address(view, 0).to_string() % udp_destination_port(udp) % payload % checksum);
    }
}
