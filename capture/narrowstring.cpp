#include "narrowstring.h"

std::string narrow_string(const std::wstring &text)
{
    std::string narrow(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        narrow[i] = static_cast<char>(static_cast<unsigned char>(text[i] & 0xFF));
    return narrow;
}
