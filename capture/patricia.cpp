#include "patricia.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// Covers the longest path of a 128-bit trie: branching bits strictly grow from the head down.
constexpr std::size_t maxPathEntries = 130;
// Longest address part that is read; a longer one is refused without being copied.
constexpr std::size_t maxAddressText = 1023;

bool bitTest(const std::uint8_t *address, std::uint32_t bit)
{
    return (address[bit >> 3] & (0x80 >> (bit & 7))) != 0;
}

// A bit index at or beyond the trie's maximum counts as clear.
bool bitSet(const patricia_tree_t *trie, const std::uint8_t *address, std::uint32_t bit)
{
    return bit < trie->maxbits && bitTest(address, bit);
}

std::uint32_t familyMaxBits(int family)
{
    if (family == AF_INET)
        return 32;
    if (family == AF_INET6)
        return 128;
    return 0;
}

// The C library's string-to-long reading: leading blanks and one sign allowed, reading stops at
// the first non-digit, no digits gives 0. Saturates instead of overflowing.
long readLength(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (value < 1000000)
            value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

void replaceChild(patricia_tree_t *trie, patricia_entry_t *old, patricia_entry_t *replacement)
{
    patricia_entry_t *parent = old->parent;
    replacement->parent = parent;
    if (!parent)
        trie->head = replacement;
    else if (parent->right == old)
        parent->right = replacement;
    else
        parent->left = replacement;
    old->parent = replacement;
}

} // namespace

patricia_tree_t *Make_Patricia(std::uint32_t maxbits)
{
    auto *trie = new patricia_tree_t;
    trie->maxbits = maxbits;
    return trie;
}

void Destroy_Patricia(patricia_tree_t *trie)
{
    if (!trie)
        return;
    patricia_entry_t *pending[maxPathEntries + 1];
    std::size_t top = 0;
    patricia_entry_t *entry = trie->head;
    while (entry) {
        patricia_entry_t *left = entry->left;
        patricia_entry_t *right = entry->right;
        delete entry;
        --trie->num_active_node;
        if (left) {
            if (right)
                pending[top++] = right;
            entry = left;
        } else if (right) {
            entry = right;
        } else {
            entry = top ? pending[--top] : nullptr;
        }
    }
    delete trie;
}

bool Match_With_Mask(const std::uint8_t *a, const std::uint8_t *b, std::uint32_t bits)
{
    const std::uint32_t bytes = bits / 8;
    if (std::memcmp(a, b, bytes) != 0)
        return false;
    const std::uint32_t rest = bits % 8;
    if (rest == 0)
        return true;
    const std::uint8_t mask = static_cast<std::uint8_t>(0xFF << (8 - rest));
    return (a[bytes] & mask) == (b[bytes] & mask);
}

patricia_entry_t *Find_Exact_Prefix(const patricia_tree_t *trie, const ip_prefix_t &prefix)
{
    patricia_entry_t *entry = trie->head;
    if (!entry)
        return nullptr;
    const std::uint32_t length = prefix.bitlen;
    while (entry->bit < length) {
        entry = bitTest(prefix.address, entry->bit) ? entry->right : entry->left;
        if (!entry)
            return nullptr;
    }
    if (entry->bit > length || !entry->has_prefix)
        return nullptr;
    return Match_With_Mask(entry->prefix.address, prefix.address, length) ? entry : nullptr;
}

patricia_entry_t *Find_Best_Prefix(const patricia_tree_t *trie, const ip_prefix_t &prefix, bool inclusive)
{
    patricia_entry_t *remembered[maxPathEntries];
    std::size_t count = 0;
    const std::uint32_t length = prefix.bitlen;
    patricia_entry_t *entry = trie->head;
    while (entry && entry->bit < length) {
        if (entry->has_prefix && count < maxPathEntries)
            remembered[count++] = entry;
        entry = bitTest(prefix.address, entry->bit) ? entry->right : entry->left;
    }
    if (inclusive && entry && entry->has_prefix && count < maxPathEntries)
        remembered[count++] = entry;
    while (count > 0) {
        patricia_entry_t *candidate = remembered[--count];
        if (candidate->prefix.bitlen <= length
            && Match_With_Mask(candidate->prefix.address, prefix.address, candidate->prefix.bitlen))
            return candidate;
    }
    return nullptr;
}

patricia_entry_t *Insert_Prefix(patricia_tree_t *trie, const ip_prefix_t &prefix)
{
    const std::uint32_t length = prefix.bitlen;
    const std::uint8_t *address = prefix.address;

    if (!trie->head) {
        auto *entry = new patricia_entry_t;
        entry->bit = length;
        entry->has_prefix = true;
        entry->prefix = prefix;
        trie->head = entry;
        ++trie->num_active_node;
        return entry;
    }

    patricia_entry_t *entry = trie->head;
    while (entry->bit < length || !entry->has_prefix) {
        patricia_entry_t *next = bitSet(trie, address, entry->bit) ? entry->right : entry->left;
        if (!next)
            break;
        entry = next;
    }
    // A branching entry always has both children, so the descent stops on one with a prefix.
    std::uint8_t testAddress[16];
    std::memcpy(testAddress, entry->prefix.address, sizeof testAddress);

    const std::uint32_t check = std::min(entry->bit, length);
    std::uint32_t differ = 0;
    for (std::uint32_t i = 0; i * 8 < check; ++i) {
        const std::uint8_t diff = address[i] ^ testAddress[i];
        if (diff == 0) {
            differ = (i + 1) * 8;
            continue;
        }
        std::uint32_t j = 0;
        while (j < 8 && !(diff & (0x80 >> j)))
            ++j;
        differ = i * 8 + j;
        break;
    }
    differ = std::min(differ, check);

    while (entry->parent && entry->parent->bit >= differ)
        entry = entry->parent;

    if (differ == length && entry->bit == length) {
        if (!entry->has_prefix) {
            entry->prefix = prefix;
            entry->has_prefix = true;
        }
        return entry;
    }

    auto *added = new patricia_entry_t;
    added->bit = length;
    added->has_prefix = true;
    added->prefix = prefix;

    if (entry->bit == differ) {
        added->parent = entry;
        if (bitSet(trie, address, entry->bit))
            entry->right = added;
        else
            entry->left = added;
        ++trie->num_active_node;
        return added;
    }

    if (length == differ) {
        if (bitSet(trie, testAddress, length))
            added->right = entry;
        else
            added->left = entry;
        replaceChild(trie, entry, added);
        ++trie->num_active_node;
        return added;
    }

    patricia_entry_t *glue = nullptr;
    try {
        glue = new patricia_entry_t;
    } catch (...) {
        delete added;
        throw;
    }
    glue->bit = differ;
    if (bitSet(trie, address, differ)) {
        glue->right = added;
        glue->left = entry;
    } else {
        glue->right = entry;
        glue->left = added;
    }
    added->parent = glue;
    replaceChild(trie, entry, glue);
    trie->num_active_node += 2;
    return added;
}

bool Parse_Ipv4(std::string_view text, std::uint8_t address[4])
{
    std::uint8_t bytes[4] = {};
    std::size_t part = 0;
    unsigned value = 0;
    bool digits = false;
    for (const char c : text) {
        if (c == '.') {
            if (!digits || part == 3)
                return false;
            bytes[part++] = static_cast<std::uint8_t>(value);
            value = 0;
            digits = false;
        } else if (c >= '0' && c <= '9') {
            value = value * 10 + unsigned(c - '0');
            if (value > 255)
                return false;
            digits = true;
        } else {
            return false;
        }
    }
    if (!digits)
        return false;
    bytes[part] = static_cast<std::uint8_t>(value);
    std::memcpy(address, bytes, 4);
    return true;
}

ip_prefix_t Make_Prefix(int family, const void *address, int bitlen)
{
    ip_prefix_t prefix;
    prefix.family = static_cast<std::uint16_t>(family);
    const std::uint32_t maxbits = familyMaxBits(family);
    prefix.bitlen = static_cast<std::uint16_t>(bitlen < 0 ? maxbits : std::min<std::uint32_t>(bitlen, maxbits));
    std::memcpy(prefix.address, address, maxbits / 8);
    return prefix;
}

std::optional<ip_prefix_t> Parse_Prefix(int family, std::string_view text)
{
    if (text.data() == nullptr)
        return std::nullopt;
    if (family == 0)
        family = text.find(':') != std::string_view::npos ? AF_INET6 : AF_INET;
    const std::uint32_t maxbits = familyMaxBits(family);
    if (maxbits == 0)
        return std::nullopt;

    std::string_view addressText = text;
    long length = maxbits;
    const auto slash = text.find('/');
    if (slash != std::string_view::npos) {
        const std::string_view lengthText = text.substr(slash + 1);
        if (lengthText.empty() || lengthText.find('/') != std::string_view::npos)
            return std::nullopt;
        length = readLength(lengthText);
        addressText = text.substr(0, slash);
    }
    if (addressText.size() > maxAddressText || length < 0 || length > long(maxbits))
        return std::nullopt;

    std::uint8_t address[16] = {};
    if (family == AF_INET) {
        if (!Parse_Ipv4(addressText, address))
            return std::nullopt;
    } else {
        if (addressText.find('\0') != std::string_view::npos)
            return std::nullopt;
        char buffer[maxAddressText + 1];
        std::memcpy(buffer, addressText.data(), addressText.size());
        buffer[addressText.size()] = '\0';
        if (inet_pton(AF_INET6, buffer, address) != 1)
            return std::nullopt;
    }
    return Make_Prefix(family, address, static_cast<int>(length));
}
