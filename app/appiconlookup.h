#pragma once

#include <QImage>

// The "appicon" provider's way into the application's icon cache, which exists only while a
// user is signed in (from the network-map start to the logout).
bool hasAppIconCache();
// The cached icon of a game, or a null image when the game has no usable icon.
QImage loadCachedAppIcon(int appId);
