pragma Singleton
import QtQuick

// Where overlays place themselves: the main window hands over its layers once it is built.
QtObject {
    property Item contentLayer: null
    property Item modalLayer: null
}
