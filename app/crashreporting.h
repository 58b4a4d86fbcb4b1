#pragma once

#include <QDir>
#include <QString>

#include <map>
#include <string>

class DiskStorage;

// Prepares the crash database "crashpad" in the data directory and starts the crash handler
// with this client's annotations; true when the handler runs. Called once at start-up; the
// start goes on either way. storage may be null (the store did not open): the report then goes
// without the account's e-mail.
bool setupCrashReporting(const QDir &dataDirectory, DiskStorage *storage);

// The handler program, next to the client's executable (never the working directory).
QString crashHandlerPath();

// What every report carries: product, build and versions, and the e-mail when not empty.
std::map<std::string, std::string> crashAnnotations(const QString &email);
