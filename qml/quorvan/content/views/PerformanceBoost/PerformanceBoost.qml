import QtQuick
import quorvan

Quorvan_Page {
    objectName: "PerformanceBoost"
    title: qsTr("PC Boost")
    isNew: true
}
