#pragma once

// PATRICIA tries over IP address prefixes: a path-compressed radix tree over the bits of an
// address, two-way at each branching bit, answering exact and longest-prefix lookups.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// One address prefix. Bits beyond bitlen stay as written and are never compared. An entry keeps
// its prefix by value: no record is shared between entries, tries or copies of a tree, so there
// is no reference count, no share and no release, and a copied tree is independent of its source
// on any thread. A lookup's query lives on the caller's stack as before.
struct ip_prefix_t {
    std::uint16_t family = 0; // AF_INET or AF_INET6
    std::uint16_t bitlen = 0;
    std::uint8_t address[16] = {}; // network byte order; IPv4 uses the first four bytes
};

struct patricia_entry_t {
    // The bit at which this entry branches; equal to its prefix's length when it carries one.
    std::uint32_t bit = 0;
    // An entry without a prefix exists only to branch, and always has both children.
    bool has_prefix = false;
    ip_prefix_t prefix;
    patricia_entry_t *left = nullptr;  // addresses with the tested bit clear
    patricia_entry_t *right = nullptr; // addresses with the tested bit set
    patricia_entry_t *parent = nullptr;
    std::uint64_t data = 0;
};

struct patricia_tree_t {
    patricia_entry_t *head = nullptr;
    std::uint32_t maxbits = 0;       // 32 or 128
    std::size_t num_active_node = 0; // branching entries included
};

patricia_tree_t *Make_Patricia(std::uint32_t maxbits);
// Frees every entry and the trie itself, without recursion; data values are not owned.
void Destroy_Patricia(patricia_tree_t *trie);
// May throw std::bad_alloc, leaving the trie as it was.
patricia_entry_t *Insert_Prefix(patricia_tree_t *trie, const ip_prefix_t &prefix);
patricia_entry_t *Find_Exact_Prefix(const patricia_tree_t *trie, const ip_prefix_t &prefix);
// The entry of the longest stored prefix that covers `prefix`, or null. Allocates nothing.
patricia_entry_t *Find_Best_Prefix(const patricia_tree_t *trie, const ip_prefix_t &prefix, bool inclusive);

// Address text with an optional "/" and prefix length. Family 0 means IPv6 when the text holds
// ':' and IPv4 otherwise. None when the text does not parse.
std::optional<ip_prefix_t> Parse_Prefix(int family, std::string_view text);
// A negative bit length means the family's maximum.
ip_prefix_t Make_Prefix(int family, const void *address, int bitlen);
// Whether the first `bits` bits of a and b agree.
bool Match_With_Mask(const std::uint8_t *a, const std::uint8_t *b, std::uint32_t bits);
// One to four dotted decimal parts below 256; parts not written are zero.
bool Parse_Ipv4(std::string_view text, std::uint8_t address[4]);
