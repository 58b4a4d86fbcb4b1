#pragma once

#include "provider.h"

#include <functional>
#include <memory>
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

// A platform scenario's answering box when a scenario is loaded; otherwise the box the maker
// set below makes, and without one a box that answers every question Closed (no one could be
// asked).
template <>
struct DefaultBacking<MessageBox> {
    static std::shared_ptr<MessageBox> create();
};

// The backing a normal run shows boxes with (see widgetmessagebox.h); thread-safe.
void setDefaultMessageBoxMaker(std::function<std::shared_ptr<MessageBox>()> make);

} // namespace platform
