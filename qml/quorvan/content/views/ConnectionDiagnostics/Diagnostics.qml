import QtQuick
import quorvan

Quorvan_Page {
    headerImage: "NetworkAnalyzer.png"
    objectName: "Diagnostics"
    title: qsTr("Network Analyzer")
}
