#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Literal texts that are not kept in the program as plain text. Each is stored enciphered with
// its own 64-bit key and restored in a thread-local copy on that thread's first use.
namespace ProtectedLiteral {

// Keyed XOR with the key's eight bytes in turn; its own inverse. Returns length.
constexpr std::size_t decipher(void *buffer, std::size_t length, std::uint64_t key)
{
    if (!buffer)
        return 0;
    auto *bytes = static_cast<unsigned char *>(buffer);
    for (std::size_t i = 0; i < length; ++i)
        bytes[i] ^= static_cast<unsigned char>(key >> (8 * (i % 8)));
    return length;
}

template <std::size_t N>
constexpr std::array<char, N> encipher(const char (&plain)[N + 1], std::uint64_t key)
{
    std::array<char, N> out{};
    for (std::size_t i = 0; i < N; ++i)
        out[i] =
            static_cast<char>(static_cast<unsigned char>(plain[i]) ^ static_cast<unsigned char>(key >> (8 * (i % 8))));
    return out;
}

// One thread's copy: the bytes, then a flag that is non-zero while they are enciphered and,
// once cleared, ends the restored text.
template <std::size_t N>
struct Record {
    explicit Record(const std::array<char, N> &stored)
    {
        for (std::size_t i = 0; i < N; ++i)
            bytes[i] = stored[i];
    }
    const char *get(std::uint64_t key)
    {
        if (flag) {
            decipher(bytes, N, key);
            flag = 0;
        }
        return bytes;
    }
    char bytes[N];
    char flag = 1;
};

} // namespace ProtectedLiteral

// Expands to the plain text (const char*, zero-terminated) of a literal stored enciphered.
// Every expansion is its own literal with its own per-thread copy.
#define QUORVAN_PROTECTED_LITERAL(KEY, TEXT)                                                                           \
    ([]() -> const char * {                                                                                            \
        static constexpr auto stored = ::ProtectedLiteral::encipher<sizeof(TEXT) - 1>(TEXT, KEY);                      \
        thread_local ::ProtectedLiteral::Record<sizeof(TEXT) - 1> record{stored};                                      \
        return record.get(KEY);                                                                                        \
    }())
