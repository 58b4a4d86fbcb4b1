import QtQuick
import Qt5Compat.GraphicalEffects

// Draws its source only where the mask is opaque: as an item's layer effect it rounds that
// item's corners with an invisible rounded rectangle as the mask.
OpacityMask {
}
