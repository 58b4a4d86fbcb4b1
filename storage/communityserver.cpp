/*
 * Copies the record only; rules and app stay null until set later.
 */
#include "communityserver.h"

CommunityServer::CommunityServer(const InitialCommunityServer &record) : InitialCommunityServer(record) {}
