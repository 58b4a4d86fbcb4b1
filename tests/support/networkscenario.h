#pragma once

#include "core/initialdata.h"

#include <QSharedPointer>

#include <string>

class DiskStorage;

// A signed-in session without a web service, for tests of the network map: the relay engine
// takes its relay network from a scenario, and the same network becomes the sign-in data that
// the client builds its network map from. The application object must exist.
struct NetworkScenario {
    // `network` in the form of the web service's network document, `pings` in that of its route
    // pings document (didezerura/replyparser.h). Fails the test when the engine refuses them.
    static bool set(const std::string &network, const std::string &pings);
    // The sign-in data of `network`: its bridges and final servers, in order.
    static QSharedPointer<InitialData> initialData(const std::string &network);

    // A settings store in the test's data directory, given to the application object (once per
    // process).
    static DiskStorage *initApplication();
    // A fresh engine host for the application object and a ping-rule monitor without a rule.
    static void startHost();

    // Runs one route-ping job of every route on the engine and waits for its end, so that the
    // engine knows the scenario's pings. True when it ended without an error.
    static bool measure();
};
