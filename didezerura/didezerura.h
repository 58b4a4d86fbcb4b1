#pragma once

// The relay engine's public face. Everything the client calls lives in namespace didezerura.

#include "didezerura/types.h"

#include <string>

#include "autherrors.h"
#include "bridgepool.h"
#include "connectionapi.h"
#include "engine.h"
#include "error.h"
#include "geolocation.h"
#include "multiinternet.h"
#include "pingprotocols.h"
#include "pingroutes.h"
#include "records.h"
#include "routequeries.h"
#include "rsapublickey.h"
#include "startupoptions.h"
#include "steadyclock.h"

namespace didezerura {

using LogHandler = void (*)(const char *text);

// The engine writes its own log lines through these; a null handler silences that level.
void quorvan_log_set_debug_handler(LogHandler handler);
void quorvan_log_set_warning_handler(LogHandler handler);
void quorvan_log_set_error_handler(LogHandler handler);

// The library's file version, four numbers joined by dots.
const char *quorvan_version();

// Used by the engine's own code (and by tests standing in for it) to log through the handlers.
void engine_log_debug(const std::string &text);
void engine_log_warning(const std::string &text);
void engine_log_error(const std::string &text);

} // namespace didezerura

namespace libquorvan = didezerura;
