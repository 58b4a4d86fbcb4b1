pragma Singleton
import QtQuick

QtObject {
    function isDevMode() { return false }
}
