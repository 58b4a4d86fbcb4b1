#pragma once

#include <string>
#include <vector>

// The files WMI compiles again when it rebuilds its repository ("Autorecover MOFs"), in order.
std::vector<std::wstring> default_autorecover_mofs();
