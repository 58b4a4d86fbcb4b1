import QtQuick
import quorvan

Quorvan_Page {
    objectName: "Diagnostics"
    title: qsTr("Network Analyzer")
}
