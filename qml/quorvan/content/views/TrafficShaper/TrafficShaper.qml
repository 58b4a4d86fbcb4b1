import QtQuick
import quorvan

Quorvan_Page {
    objectName: "TrafficShaper"
    title: qsTr("Traffic Shaper")
}
