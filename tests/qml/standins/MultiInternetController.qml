pragma Singleton
import QtQuick

QtObject {
    property bool enableMultiInternet: false
    property var interfaces: []

    function getEnabledInterfaces() { return interfaces }
    function reset() { enableMultiInternet = false; interfaces = [] }
}
