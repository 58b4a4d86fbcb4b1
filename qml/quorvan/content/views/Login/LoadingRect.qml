import QtQuick
import QtQuick.Layouts
import quorvan

// The sign-in's progress: the ring with the percentage and the status line, or the update text
// while the start-up update check runs.
SignInPanel {
    id: formRectangle

    Layout.preferredWidth: 380 * r
    Layout.preferredHeight: 422 * r

    ColumnLayout {
        id: animRoot
        anchors.fill: parent
        anchors.margins: 35 * formRectangle.r

        SignInLogo {
            id: imageLogo
        }
        Item {
            Layout.fillHeight: true
        }
        SignInProgress {
            updateText: qsTr("Looking for updates... ")
            ring.objectName: "loadingLogo"
            turning.objectName: "rotationAnimation"
            percentage.objectName: "percentageLabel"
            status.objectName: "textLoading"
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
