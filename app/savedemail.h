#pragma once

#include <QString>

class DiskStorage;

// The e-mail address of the saved account, for crash annotations and failure reports; empty
// when there is no store or no address is saved. May throw std::exception when the store
// cannot be read.
QString savedEmailForReports(const DiskStorage *storage);
