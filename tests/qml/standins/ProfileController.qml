pragma Singleton
import QtQuick

QtObject {
    property bool isDiscordPrepaid: false
    property string email: ""
}
