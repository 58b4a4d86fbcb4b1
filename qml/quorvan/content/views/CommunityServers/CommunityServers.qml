import QtQuick
import quorvan

Quorvan_Page {
    objectName: "CommunityServers"
    title: qsTr("Community servers")
    isNew: true
}
