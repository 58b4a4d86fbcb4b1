#pragma once

#include <QString>

// The e-mail address of the saved account, for crash annotations and failure reports; empty
// when none is saved. May throw std::exception when the store cannot be read.
QString savedEmailForReports();
