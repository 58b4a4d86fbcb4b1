#pragma once

#include "core/commandlineinterface.h"
#include "engine/clientbase.h"

#include <memory>

// An engine host on its own I/O thread, as the application runs it; null when it cannot start.
// The caller joins it.
inline std::shared_ptr<ClientBase> startEngineHost()
{
    CommandLineInterface::clearForTests();
    static const char *argv[] = {"quorvan"};
    // The host reads the command line only while it starts; one per process is enough.
    static std::unique_ptr<CommandLineInterface> cli;
    cli = std::make_unique<CommandLineInterface>(1, argv);
    auto host = std::make_shared<ClientBase>();
    return host->init(*cli) ? host : nullptr;
}
