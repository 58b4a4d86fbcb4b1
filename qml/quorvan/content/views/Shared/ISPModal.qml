import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The internet provider's partnership, revealed like a prize: a closed badge that glows until
// "Open and find out", then the partnership badge with the provider's logo and "Claim", which
// marks the contract as seen. It is due once per new contract, waits while the notifications
// dialog is up and opens and closes itself.
Dialog {
    id: ispModal

    // Where Tab put the keyboard's focus.
    property DialogFocusRing focusRing: DialogFocusRing {
        dialog: ispModal
    }

    property var controller: null
    property bool showISPDialog: false
    // The headline's natural width: the dialog is sized from it, not from the row it sits in.
    readonly property real headlineWidth: title.implicitWidth + paintedTitle.implicitWidth
    readonly property real r: main.resizeAspectRatio

    // The dialog's buttons: one look, its text and its click the caller's.
    component ActionButton: Button {
        id: actionButton
        property string label
        property alias areaName: actionArea.objectName
        signal activated()

        Layout.minimumWidth: 82 * ispModal.r
        Layout.preferredHeight: 48 * ispModal.r
        leftPadding: 20 * ispModal.r
        rightPadding: 20 * ispModal.r
        background: Rectangle {
            radius: Theme.radiusSmall
            color: actionArea.containsMouse ? Theme.accent : Theme.primaryDeep
        }
        contentItem: Text {
            text: actionButton.label
            font.family: Theme.fontFamily
            font.pixelSize: Math.max(Theme.fontLarge * ispModal.r, Theme.fontBody)
            font.weight: 600
            color: Theme.buttonTextBright
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        MouseArea {
            id: actionArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: actionButton.activated()
        }
    }

    // Only a logo served over https is shown, through the picture cache; anything else leaves
    // the cell empty.
    function logoSource(url) {
        const text = url === undefined || url === null ? "" : String(url)
        return /^https:\/\//i.test(text) ? "image://cache/" + text : ""
    }

    function reveal() {
        if (findOutButtonAnimation.running || !findOutButton.visible)
            return
        findOutButtonAnimation.start()
    }

    function claim() {
        if (ispModal.controller)
            ispModal.controller.ispContractUpdated = false
        // The contract is seen: the dialog must not come back after the notifications dialog.
        ispModal.showISPDialog = false
        ispModal.close()
    }

    width: Math.max(615 * r, headlineWidth + 60 * r)
    // 408r; at the small size taller when the content needs it: there the headline's and the
    // button area's unscaled floors, with the Arabic face's taller lines, would push the button
    // out of the dialog. (At full size 408 holds the content in every language, its spacers
    // giving way, so it stays as given.)
    height: r < 1 ? Math.max(408 * r, contentColumn.implicitHeight + topPadding + bottomPadding) : 408 * r
    modal: true
    closePolicy: Popup.NoAutoClose
    // Centred on the item its host names as its parent.
    anchors.centerIn: parent
    visible: !notificationsDialog.visible && showISPDialog

    Overlay.modal: Rectangle {
        color: Theme.modalScrim
        radius: main.radiusWindow
    }

    Component.onCompleted: showISPDialog = !!controller && controller.ispContractUpdated === true
    onOpenedChanged: {
        if (opened)
            blinkAnimation.start()
        else
            blinkAnimation.stop()
    }

    background: Rectangle {
        color: Theme.bar
        border.color: Theme.input
        radius: Theme.radiusCard
        clip: true

        Image {
            objectName: "modalBg"
            anchors.fill: parent
            source: "qrc:/qt/qml/quorvan/content/assets/images/isp/bg-modal-isp.png"
            fillMode: Image.Stretch
        }
    }

    ColumnLayout {
        id: contentColumn
        anchors.fill: parent
        spacing: 0

        RowLayout {
            id: rowLayoutContentTitle
            objectName: "rowLayoutContentTitle"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 0
            spacing: 0

            Item {
                Layout.fillWidth: true
            }
            Text {
                id: title
                objectName: "ispTitle"
                text: qsTr("You have received a ")
                font.family: Theme.fontFamily
                font.pixelSize: Math.max(30 * ispModal.r, 28)
                font.weight: 700
                color: Theme.white
                horizontalAlignment: Text.AlignHCenter
                Layout.topMargin: Theme.spaceInset * ispModal.r
                Layout.alignment: Qt.AlignHCenter
            }
            Text {
                id: paintedTitle
                objectName: "ispPaintedTitle"
                text: qsTr("Rare item!")
                font.family: Theme.fontFamily
                font.pixelSize: Math.max(30 * ispModal.r, 28)
                font.weight: 700
                color: Theme.green
                horizontalAlignment: Text.AlignHCenter
                Layout.topMargin: Theme.spaceInset * ispModal.r
                Layout.alignment: Qt.AlignHCenter
            }
            Item {
                Layout.fillWidth: true
            }
        }

        Item {
            visible: !logoISP.visible
            Layout.preferredHeight: 40 * ispModal.r
        }

        Image {
            id: badgeISP
            objectName: "badgeISP"
            source: "qrc:/qt/qml/quorvan/content/assets/images/isp/isp-badge.png"
            fillMode: Image.Stretch
            visible: false
            opacity: 0
            Layout.preferredWidth: 416 * ispModal.r
            Layout.preferredHeight: 134 * ispModal.r
            Layout.alignment: Qt.AlignHCenter
        }

        Image {
            id: initialBadgeISP
            objectName: "initialBadgeISP"
            source: "qrc:/qt/qml/quorvan/content/assets/images/isp/isp-bagde-initial.png"
            fillMode: Image.Stretch
            Layout.preferredWidth: 150 * ispModal.r
            Layout.preferredHeight: 150 * ispModal.r
            Layout.alignment: Qt.AlignHCenter

            Image {
                id: backgroundInitialBadgeISP
                objectName: "backgroundInitialBadgeISP"
                anchors.centerIn: parent
                source: "qrc:/qt/qml/quorvan/content/assets/images/isp/background-initial.png"

                SequentialAnimation {
                    id: blinkAnimation
                    loops: Animation.Infinite
                    running: backgroundInitialBadgeISP.visible
                    NumberAnimation { target: backgroundInitialBadgeISP; property: "opacity"; from: 1; to: 0; duration: 1000 }
                    NumberAnimation { target: backgroundInitialBadgeISP; property: "opacity"; from: 0; to: 1; duration: 1000 }
                }
            }
        }

        Image {
            id: logoISP
            objectName: "logoISP"
            source: ispModal.controller ? ispModal.logoSource(ispModal.controller.ispContractImageUrl) : ""
            fillMode: Image.PreserveAspectFit
            visible: false
            opacity: 0
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
        }

        Text {
            id: bodyFirstLine
            objectName: "bodyFirstLine"
            text: qsTr("is with you on the game!")
            font.family: Theme.fontFamily
            font.pixelSize: Math.max(Theme.fontBody * ispModal.r, Theme.fontSmall)
            color: Theme.textPrimary
            horizontalAlignment: Text.AlignHCenter
            visible: false
            opacity: 0
            Layout.bottomMargin: Theme.spaceLoose * ispModal.r
            Layout.alignment: Qt.AlignHCenter
        }

        Item {
            visible: !logoISP.visible
            Layout.preferredHeight: 40 * ispModal.r
        }

        Item {
            Layout.preferredWidth: parent.width
            Layout.preferredHeight: 50 * ispModal.r
            Layout.topMargin: Theme.spaceLoose

            RowLayout {
                width: parent.width
                height: parent.height

                Item {
                    Layout.fillWidth: true
                }
                ActionButton {
                    id: claimButton
                    objectName: "ispClaim"
                    visible: false
                    opacity: 0
                    areaName: "confirmationMouseArea"
                    label: qsTr("Claim")
                    onActivated: ispModal.claim()
                }
                ActionButton {
                    id: findOutButton
                    objectName: "ispFindOut"
                    areaName: "findOutMouseArea"
                    label: qsTr("Open and find out")
                    onActivated: ispModal.reveal()
                }
                Item {
                    Layout.fillWidth: true
                }
            }
        }

        Item {
            Layout.preferredWidth: parent.width
            Layout.preferredHeight: 16 * ispModal.r
        }
    }

    NumberAnimation {
        id: findOutButtonAnimation
        objectName: "findOutButtonAnimation"
        target: findOutButton
        property: "opacity"
        from: 1
        to: 0
        duration: 500
        onFinished: {
            claimButton.visible = true
            badgeISP.visible = true
            logoISP.visible = true
            bodyFirstLine.visible = true
            findOutButton.visible = false
            initialBadgeISP.visible = false
            revealAnimation.start()
        }
    }
    ParallelAnimation {
        id: revealAnimation
        NumberAnimation { id: logoISPAnimation; target: logoISP; property: "opacity"; from: 0; to: 1; duration: 500 }
        NumberAnimation { id: claimButtonAnimation; target: claimButton; property: "opacity"; from: 0; to: 1; duration: 500 }
        NumberAnimation { id: badgeAnimation; target: badgeISP; property: "opacity"; from: 0; to: 1; duration: 500 }
        NumberAnimation { id: bodyFirstLineAnimation; target: bodyFirstLine; property: "opacity"; from: 0; to: 1; duration: 500 }
    }
}
