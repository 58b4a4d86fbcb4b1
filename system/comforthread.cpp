/*
 * Initialises COM on the calling thread and notes success in a thread_local flag, so later calls
 * return at once.
 */
#include "comforthread.h"

#include "platform/com.h"

#include <stdexcept>
#include <string>

void initComForThread()
{
    thread_local bool initialised = false;
    if (initialised)
        return;
    const std::int32_t result = platform::get<platform::Com>()->initializeApartmentThreaded();
    // S_False and RPC_E_ChangedMode both mean that COM already runs on this thread, the latter in
    // another threading model.
    if (result == platform::S_Ok || result == platform::S_False || result == platform::RPC_E_ChangedMode) {
        initialised = true;
        return;
    }
    throw std::runtime_error("Cannot initialize COM-library (error " + std::to_string(result) + ")");
}
