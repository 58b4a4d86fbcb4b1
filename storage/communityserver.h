#pragma once

#include "core/initialdata.h"

#include <memory>
#include <vector>

class App;
class ProxyRule;

// A player-hosted server of a game: a copy of the sign-in record, with the rules compiled from
// its rule text and the game it is attached to. Held in std::shared_ptr by the apps registry and
// by its game.
class CommunityServer : public InitialCommunityServer {
public:
    explicit CommunityServer(const InitialCommunityServer &record);

    // Set by the apps registry from the parse of rules_text.
    std::shared_ptr<std::vector<std::shared_ptr<ProxyRule>>> rules;
    // Null until the game adopts the server.
    App *app = nullptr;
};
