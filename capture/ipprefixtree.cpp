#include "ipprefixtree.h"

#include <sys/socket.h>

#include <new>
#include <utility>

IpPrefixTree::IpPrefixTree(const IpPrefixTree &other)
{
    copy_from(other);
}

IpPrefixTree::IpPrefixTree(IpPrefixTree &&other) noexcept
    : ipv4_(std::exchange(other.ipv4_, nullptr)), ipv6_(std::exchange(other.ipv6_, nullptr))
{
}

IpPrefixTree &IpPrefixTree::operator=(const IpPrefixTree &other)
{
    if (this != &other) {
        clear();
        copy_from(other);
    }
    return *this;
}

IpPrefixTree &IpPrefixTree::operator=(IpPrefixTree &&other) noexcept
{
    if (this != &other) {
        clear();
        ipv4_ = std::exchange(other.ipv4_, nullptr);
        ipv6_ = std::exchange(other.ipv6_, nullptr);
    }
    return *this;
}

IpPrefixTree::~IpPrefixTree()
{
    clear();
}

void IpPrefixTree::clear()
{
    Destroy_Patricia(std::exchange(ipv4_, nullptr));
    Destroy_Patricia(std::exchange(ipv6_, nullptr));
}

std::uint8_t IpPrefixTree::add(std::string_view text, std::uint64_t data, bool replace)
{
    const auto prefix = Parse_Prefix(0, text);
    if (!prefix)
        return NotParsed;
    return add_prefix(*prefix, prefix->family, data, replace);
}

std::uint8_t IpPrefixTree::add_prefix(const ip_prefix_t &prefix, int family, std::uint64_t data, bool replace)
{
    patricia_tree_t **trie = family == AF_INET ? &ipv4_ : family == AF_INET6 ? &ipv6_ : nullptr;
    if (!trie)
        return NotStored;
    try {
        if (!*trie)
            *trie = Make_Patricia(family == AF_INET ? 32 : 128);
        if (patricia_entry_t *existing = Find_Exact_Prefix(*trie, prefix)) {
            if (replace)
                existing->data = data;
            return AlreadyPresent;
        }
        Insert_Prefix(*trie, prefix)->data = data;
        return Added;
    } catch (const std::bad_alloc &) {
        return NotStored;
    }
}

bool IpPrefixTree::find(const boost::asio::ip::address &address, std::uint64_t *data) const
{
    ip_prefix_t query;
    const patricia_tree_t *trie = nullptr;
    if (address.is_v4()) {
        trie = ipv4_;
        query.family = AF_INET;
        query.bitlen = 32;
        const auto bytes = address.to_v4().to_bytes();
        std::copy(bytes.begin(), bytes.end(), query.address);
    } else {
        trie = ipv6_;
        query.family = AF_INET6;
        query.bitlen = 128;
        const auto bytes = address.to_v6().to_bytes();
        std::copy(bytes.begin(), bytes.end(), query.address);
    }
    if (!trie)
        return false;
    const patricia_entry_t *entry = Find_Best_Prefix(trie, query, true);
    if (!entry)
        return false;
    if (data)
        *data = entry->data;
    return true;
}

bool IpPrefixTree::copy_from(const IpPrefixTree &other)
{
    if (&other == this)
        return false;
    bool complete = true;
    for (const patricia_tree_t *trie : {other.ipv4_, other.ipv6_}) {
        if (!trie)
            continue;
        // Depth first: entry, left subtree, right subtree.
        const patricia_entry_t *pending[131];
        std::size_t top = 0;
        const patricia_entry_t *entry = trie->head;
        while (entry) {
            if (entry->has_prefix) {
                const auto result = add_prefix(entry->prefix, entry->prefix.family, entry->data, true);
                complete = complete && (result == Added || result == AlreadyPresent);
            }
            if (entry->left) {
                if (entry->right)
                    pending[top++] = entry->right;
                entry = entry->left;
            } else if (entry->right) {
                entry = entry->right;
            } else {
                entry = top ? pending[--top] : nullptr;
            }
        }
    }
    return complete;
}
