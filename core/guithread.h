#pragma once

#include <functional>

class QObject;

// Runs fn on the GUI thread (the thread of the QCoreApplication) on a later turn of its event
// loop, unless context is destroyed first. Safe to call from any thread. Without an
// application object there is no GUI thread, and nothing runs.
void runInGuiThread(QObject *context, std::function<void()> fn);
