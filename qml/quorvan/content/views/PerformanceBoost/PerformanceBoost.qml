import QtQuick
import quorvan

Quorvan_Page {
    headerImage: "PerformanceBoost.png"
    objectName: "PerformanceBoost"
    title: qsTr("PC Boost")
    isNew: true
}
