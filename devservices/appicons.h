#pragma once

namespace devservices {

class DevServices;

// "GET /v1/images/apps/<id>.png": an icon for every game of the catalogue whose "icon_url"
// points at these services.
void installAppIcons(DevServices &services);

} // namespace devservices
