#pragma once

#include <QString>

// Waits until the file holds the text; the client writes each log line at once.
bool waitForFileText(const QString &path, const QString &text, int ms = 15000);
// The file's content, empty when it cannot be read.
QString readFileText(const QString &path);
