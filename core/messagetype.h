#pragma once

#include <QString>

// Severities of dialogs, notifications, toasts and snackbars. Callers pass them as int; QML
// only ever sees the texts of message_type_name.
namespace MessageType {
enum : int {
    Success = 0,
    Info = 1,
    Warning = 2,
    Error = 3,
};
}

// "success", "info", "warning", "error"; "" for any other number.
QString message_type_name(int type);
