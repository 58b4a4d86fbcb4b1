#pragma once

namespace devservices {

class DevServices;

// "GET /v1/geolocation": the catalogue's "geolocation" table, address ranges with the country
// and the city the engine places them in ({"first", "last", "country", "city"}).
void installGeolocationEndpoint(DevServices &services);

} // namespace devservices
