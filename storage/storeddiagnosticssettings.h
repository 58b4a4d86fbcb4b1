#pragma once

#include "diagnostics/diagnosticssettings.h"

class DiskStorage;

// The monitoring screen's stored texts in the store's "internet_diagnostic" group; reads and
// writes nothing when there is no store.
DiagnosticsSettings diagnosticsSettingsOf(DiskStorage *storage);
