#pragma once

class QQuickWindow;

// Where the screen shows a window's transparent pixels black (an X server without a compositing
// manager), the overlay strip is cut to what it draws (the pixels of its frame that are more
// opaque than not: the logo and the pills), so that the game shows between them as it does
// through the strip elsewhere. The cut follows the figures as they come and go or change width.
// Where the screen blends transparency nothing is cut: the strip's own transparent pixels let
// the game through, with the pills' edges smoothed.
void shapeHudToItsFigures(QQuickWindow *hud);
