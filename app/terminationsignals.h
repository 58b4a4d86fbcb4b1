#pragma once

class QCoreApplication;

// Ends the event loop in order when the session asks the process to stop (SIGTERM, SIGINT,
// SIGHUP), so a logout or Ctrl+C tears down like closing the window does.
namespace TerminationSignals {
void quitOnTermination(QCoreApplication *app);
}
