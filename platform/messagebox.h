#pragma once

#include "provider.h"

#include <string>

namespace platform {

enum class MessageBoxIcon {
    Information,
    Warning,
    Question,
    Error,
};

enum class MessageBoxButtons {
    Ok,
    YesNo,
};

enum class MessageBoxAnswer {
    Ok,
    Yes,
    No,
    Closed, // dismissed without a button, or no one could be asked
};

// A modal message box without an owner window, for the moments before any window exists.
// Title and text are UTF-8.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual MessageBoxAnswer show(const std::string &title, const std::string &text, MessageBoxIcon icon,
                                  MessageBoxButtons buttons) = 0;
};

template <>
struct DefaultBacking<MessageBox> {
    static std::shared_ptr<MessageBox> create();
};

} // namespace platform
