pragma Singleton
import QtQuick

// Hands every icon over at once, as the real controller does with a cached icon.
QtObject {
    function load(source, icon) { icon.source = source }
}
