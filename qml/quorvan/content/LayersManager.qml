pragma Singleton
import QtQuick

// The stacking order every component shares.
QtObject {
    readonly property int sidebarNavbarZ: 10
    readonly property int alertZ: 20
    readonly property int popupZ: 30
    readonly property int coverZ: 40
    readonly property int appBorderZ: 100
}
