#include "enginelog.h"

#include "core/log.h"
#include "didezerura/didezerura.h"

void installEngineLogForwarders()
{
    didezerura::quorvan_log_set_debug_handler(&engine_log_debug);
    didezerura::quorvan_log_set_warning_handler(&engine_log_warning);
    didezerura::quorvan_log_set_error_handler(&engine_log_error);
}
