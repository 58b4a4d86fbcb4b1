import QtQuick
import quorvan

Quorvan_Page {
    headerImage: "TrafficShaper.png"
    objectName: "TrafficShaper"
    title: qsTr("Traffic Shaper")
}
