import QtQuick
import Qt5Compat.GraphicalEffects

FastBlur {
    radius: 48
}
