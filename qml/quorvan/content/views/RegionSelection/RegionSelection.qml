import QtQuick
import quorvan

Quorvan_Page {
    objectName: "RegionSelection"
    showBackArrow: true
    title: qsTr("Region selection")
}
