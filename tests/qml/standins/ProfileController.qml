pragma Singleton
import QtQuick

QtObject {
    property bool isDiscordPrepaid: false
    property string email: ""
    property int requestsMade: 0

    function makePortalRequest() {
        requestsMade += 1
        return {"abort": function() {}}
    }
}
