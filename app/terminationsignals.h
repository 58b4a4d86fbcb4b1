#pragma once

#include <functional>

class QCoreApplication;

// Ends the client in order when the session asks the process to stop (SIGTERM, SIGINT,
// SIGHUP), so a logout or Ctrl+C tears down like closing the window does: while the main loop
// runs, the first request calls `stopInOrder` (which quits once the session is torn down, with a
// bound of its own here), and a second one quits at once. That holds in every
// state: a request that comes while the start-up waits in a box or an attempt of its own ends
// that wait and every later one at once, and the start-up then returns instead of opening the
// window.
namespace TerminationSignals {
void quitOnTermination(QCoreApplication *app, std::function<void()> stopInOrder);
// Called right before the main event loop starts: from then on a request stops in order.
void mainLoopStarting();
// Whether a request came while the start-up ran; the start-up checks it before the main loop.
bool requested();
} // namespace TerminationSignals
