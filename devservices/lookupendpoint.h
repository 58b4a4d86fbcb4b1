#pragma once

namespace devservices {

class DevServices;

// "GET /v1/ipinfo": the public address the service sees (the peer) and the catalogue's
// location and provider, as the client's public-IP lookup reads them.
void installLookupEndpoint(DevServices &services);

} // namespace devservices
