#pragma once

#include <memory>

class App;
struct Datacenters;
struct InitialApp;
class QObject;

// Builds the game object for a record of the sign-in: a game-specific class for the few games
// that need one, else a plain App. Null (and logged) when the construction fails, for example
// on a rule text that does not compile.
App *createApp(const InitialApp &info, std::shared_ptr<Datacenters> datacenters, QObject *parent);
