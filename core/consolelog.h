#pragma once

#include "log.h"

// Hands each line to Qt's message output (the terminal or a debugger).
class ConsoleLog final : public Log::Writer {
public:
    void write(int level, const std::string &text) override;
};
