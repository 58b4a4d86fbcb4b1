#pragma once

#include "core/protectedliteral.h"

// Literals that several web-service requests share; kept enciphered like the others.
namespace ServiceLiterals {

// The header and key with which the client identifies itself to the configuration and update
// services.
inline const char *clientKeyHeader()
{
    return QUORVAN_PROTECTED_LITERAL(0x8d3a5f1e7c2b9d41ULL, "X-Quorvan-Auth");
}
inline const char *clientKey()
{
    return QUORVAN_PROTECTED_LITERAL(0x16e9c4a2f8b37d52ULL, "qv-desktop-7d3f9a1c52e84b06a9f1d2c3e4b5a69780c1d2e3");
}
// The header naming the kind of client, and its value.
inline const char *agentHeader()
{
    return QUORVAN_PROTECTED_LITERAL(0xa7f2d9c14e6b3863ULL, "X-Agent");
}
inline const char *agent()
{
    return QUORVAN_PROTECTED_LITERAL(0x5b8e1c7a3d9f2474ULL, "Quorvan-Windows/5");
}

// The key under which the account token identifies the user in the bodies sent to the event
// service.
inline const char *tokenKey()
{
    return QUORVAN_PROTECTED_LITERAL(0xc3b1f7e5a9d24c05ULL, "authentication_token");
}

} // namespace ServiceLiterals
