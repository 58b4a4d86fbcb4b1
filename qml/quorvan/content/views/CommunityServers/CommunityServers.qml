import QtQuick
import quorvan

Quorvan_Page {
    headerImage: "CommunityServers.png"
    objectName: "CommunityServers"
    title: qsTr("Community servers")
    isNew: true
}
