import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Shapes
import quorvan
import "Diagram/RouteRecord.js" as RouteRecord

// The routes of one game drawn on a Shape: one route item per record with its bridge boxes and
// pings, the user and the destination at the ends of the middle route, forks gathering the
// routes, and a path that strokes every route's centre line with a bend towards the middle at
// each end. The holder feeds it through `model`, `gameIcon`, `appId` and `gameName`.
Shape {
    id: shapeElement

    property int appId: 0
    property string gameName: ""
    property string gameIcon: ""
    property var model: []

    readonly property var records: RouteRecord.list(model)
    // Some route of the current model runs over two bridges: every bridge area widens for it and
    // the centre lines lengthen. Taken from the current model, not kept once seen: a later model
    // of one-bridge routes is drawn at the one-bridge widths again, not stretched for bridges it
    // no longer has.
    readonly property bool isMultiBridge: records.some(record => RouteRecord.isMultiBridge(record))
    readonly property real ratio: main.resizeAspectRatio
    readonly property real holderWidth: parent ? parent.width : 0
    readonly property real holderHeight: parent ? parent.height : 0

    implicitWidth: 1.6 * holderWidth
    implicitHeight: 275

    // A junction on a line: a dark circle with a thin ring and a rounded core of the ring's colour.
    component JunctionDot: Rectangle {
        id: dot
        property real ratio: 1
        property real coreInset: 3

        width: 15 * ratio
        height: 15 * ratio
        radius: 50 * ratio
        color: Theme.bar
        border.width: 1
        border.color: Theme.track

        Rectangle {
            anchors.fill: parent
            anchors.margins: dot.coreInset
            radius: Theme.radiusSmall
            color: dot.border.color
        }
    }

    // One piece of a fork: a rounded frame whose cover hides all but the corner opposite it, so
    // that a bracket remains.
    component CurveLine: Rectangle {
        id: curve
        property bool coverAtTop: true
        property bool coverAtRight: true

        color: Theme.transparent
        radius: 15
        border.width: 2
        border.color: Theme.track

        Rectangle {
            width: parent.width + parent.width * 0.5
            height: parent.height
            anchors.top: curve.coverAtTop ? parent.top : undefined
            anchors.topMargin: Theme.spaceHair
            anchors.bottom: curve.coverAtTop ? undefined : parent.bottom
            anchors.bottomMargin: 3
            anchors.right: curve.coverAtRight ? parent.right : undefined
            anchors.rightMargin: Theme.spaceHair
            anchors.left: curve.coverAtRight ? undefined : parent.left
            anchors.leftMargin: Theme.spaceHair
            color: Theme.bar
            radius: 15
        }
    }

    // A server's name on the left and its region on the right of a box's upper half.
    component NameRow: RowLayout {
        id: row
        property string name
        property string region
        property real nameSize: Theme.fontBody
        property real regionSize: Theme.fontSmall
        property alias nameObjectName: nameText.objectName
        property alias regionObjectName: regionText.objectName

        Text {
            id: nameText
            text: row.name
            textFormat: Text.PlainText
            color: Theme.textLight
            font.family: Theme.fontFamily
            font.capitalization: Theme.capitalization(text)
            font.pixelSize: row.nameSize
            elide: Text.ElideRight
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spaceCompact
            Layout.alignment: Qt.AlignLeft
        }
        Text {
            id: regionText
            text: row.region
            textFormat: Text.PlainText
            color: Theme.textDim
            font.family: Theme.fontFamily
            font.capitalization: Theme.capitalization(text)
            font.pixelSize: row.regionSize
            elide: Text.ElideRight
            Layout.preferredWidth: row.width / 6
            Layout.rightMargin: Theme.spaceHair
            Layout.alignment: Qt.AlignRight
        }
    }

    // A bridge of a route: the server's logo badge, its name and region, and the kind of route
    // below. `second` shows the route's second bridge, at the fixed sizes of that box.
    component BridgeBox: Rectangle {
        id: box
        property var record
        property bool second: false
        readonly property string prefix: second ? "bs2" : "bs"
        property real logoSize: 20
        property real textSize: Theme.fontBody
        property real regionSize: Theme.fontSmall
        property alias logoAreaObjectName: logoArea.objectName
        property alias logoToolTipObjectName: logoToolTip.objectName

        color: Theme.bar
        radius: Theme.radiusSmall
        border.width: 2
        border.color: Theme.green

        Rectangle {
            width: box.logoSize
            height: box.logoSize
            color: Theme.border
            radius: Theme.radiusSmall
            anchors.bottom: parent.top
            anchors.bottomMargin: -width / 2
            anchors.left: parent.left
            anchors.leftMargin: width / 2

            Image {
                width: 0.85 * parent.width
                height: parent.height
                anchors.centerIn: parent
                source: "../../assets/images/icons/logo.svg"
            }
            MouseArea {
                id: logoArea
                anchors.fill: parent
                hoverEnabled: true
            }
            QuorvanToolTip {
                id: logoToolTip
                title: qsTr("Quorvan Server")
                visible: logoArea.containsMouse
            }
        }

        NameRow {
            width: parent.width
            height: parent.height / 2
            name: RouteRecord.text(box.record, box.prefix + "Name")
            region: RouteRecord.text(box.record, box.prefix + "Region")
            nameSize: box.textSize
            regionSize: box.regionSize
            nameObjectName: box.prefix + "NameText"
            regionObjectName: box.prefix + "RegionText"
        }

        Rectangle {
            height: parent.height / 2
            color: Theme.input
            radius: Theme.radiusSmall
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Theme.spaceHair

            Text {
                objectName: box.prefix + "RouteText"
                text: RouteRecord.text(box.record, box.prefix + "Route")
                textFormat: Text.PlainText
                color: Theme.textMuted
                font.family: Theme.fontFamily
                font.capitalization: Theme.capitalization(text)
                font.pixelSize: box.textSize
                elide: Text.ElideRight
                width: parent.width
                anchors.left: parent.left
                anchors.leftMargin: Theme.spaceCompact
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    // A ping between two points of a route, in a rounded badge on the line.
    component PingBadge: Rectangle {
        id: badge
        property string ping
        property real ratio: 1
        property real textSize: Math.max(13 * ratio, Theme.fontSmall)
        property alias labelObjectName: label.objectName

        // Wide enough for the figure it shows.
        width: (50 + ping.length * 2.5) * ratio

        color: Theme.bar
        border.width: 2
        border.color: Theme.track
        radius: Theme.radiusRow

        Text {
            id: label
            anchors.centerIn: parent
            text: badge.ping
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: badge.textSize
            wrapMode: Text.WordWrap
        }
    }

    Repeater {
        id: routesRepeater
        objectName: "routesRepeater"
        model: shapeElement.records

        Item {
            id: repeaterItem

            required property var modelData
            required property int index

            readonly property bool isMultiBridge: RouteRecord.isMultiBridge(modelData)
            readonly property bool isMiddle: Math.floor(shapePath.half) === index
            readonly property real centerY: shapePath.startY + shapePath.ySpacing * index
            readonly property real positionSideBoxes: shapePath.isEven ? 1.3 : 0.6
            readonly property real centerPositionSideBoxes: centerY - invisibleRect.height * positionSideBoxes

            objectName: "repeaterItem" + index
            width: parent ? parent.width : 0
            height: parent ? 1.75 * parent.height : 0

            // The user's end.
            Rectangle {
                id: rectOriginInfo
                color: Theme.transparent
                z: 3
                width: 0.15 * repeaterItem.width
                height: repeaterItem.height
                y: 0
                anchors.right: rectMiddleLine.left
                anchors.rightMargin: -0.3 * width

                Rectangle {
                    id: rectImage
                    objectName: "rectImage"
                    visible: repeaterItem.isMiddle
                    x: 0
                    y: 1.1 * repeaterItem.centerPositionSideBoxes
                    width: 70 * shapeElement.ratio
                    height: 70 * shapeElement.ratio
                    radius: 40 * shapeElement.ratio
                    color: Theme.greenLight

                    Image {
                        anchors.fill: parent
                        anchors.margins: 1
                        source: "qrc:/qt/qml/quorvan/content/assets/images/profile-pic-diagram.png"
                    }
                }

                Label {
                    objectName: "labelInitialPoint"
                    visible: repeaterItem.isMiddle
                    width: shapeElement.isMultiBridge ? (main.sidebarState === "open" ? 80 : 135 * shapeElement.ratio)
                                                      : (main.sidebarState === "open" ? 190 : 170)
                    anchors.top: rectImage.bottom
                    anchors.topMargin: Theme.spaceInset * shapeElement.ratio
                    anchors.horizontalCenter: rectImage.horizontalCenter
                    text: GamePageController.userLocation
                    textFormat: Text.PlainText
                    color: Theme.textLight
                    font.family: Theme.fontFamily
                    font.pixelSize: Math.max(Theme.fontBody * shapeElement.ratio, Theme.fontSmall)
                    font.capitalization: Theme.capitalization(text)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                }
            }

            // The destination's end.
            Rectangle {
                id: rectDestinyTransparent
                color: Theme.transparent
                radius: Theme.radiusSmall
                z: 3
                width: 0.1 * repeaterItem.width
                height: 0.2 * repeaterItem.height
                y: 0
                anchors.left: rectMiddleLine.right
                anchors.leftMargin: (shapeElement.isMultiBridge ? 2.7 : 0.4) * width

                Rectangle {
                    id: rectDestiny
                    objectName: "rectDestiny"
                    visible: repeaterItem.isMiddle
                    x: 0
                    y: repeaterItem.centerPositionSideBoxes
                    width: 148 * shapeElement.ratio
                    height: 78 * shapeElement.ratio
                    radius: Theme.radiusSmall
                    color: Theme.input

                    Rectangle {
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.margins: Theme.spaceHair
                        height: parent.height / 2
                        radius: Theme.radiusSmall
                        color: Theme.bar

                        NameRow {
                            width: parent.width
                            height: parent.height / 2
                            anchors.centerIn: parent
                            name: GamePageController.automaticFs ? qsTr("Auto") : GamePageController.fsName
                            region: GamePageController.automaticFs ? "" : GamePageController.fsContinent
                            nameSize: Math.max(Theme.fontBody * shapeElement.ratio, Theme.fontSmall)
                            regionSize: Theme.fontSmall
                            nameObjectName: "destinyServerName"
                            regionObjectName: "destinyContinent"
                        }
                    }

                    RowLayout {
                        width: parent.width
                        height: parent.height / 2
                        anchors.bottom: parent.bottom
                        x: 0

                        Text {
                            text: qsTr("Destination")
                            elide: Text.ElideRight
                            color: Theme.textLight
                            font.family: Theme.fontFamily
                            font.pixelSize: Math.max(Theme.fontBody * shapeElement.ratio, Theme.fontSmall)
                            font.capitalization: Theme.capitalization(text)
                            Layout.alignment: Qt.AlignLeft
                            Layout.leftMargin: Theme.spaceInset * shapeElement.ratio
                            Layout.fillWidth: true
                        }
                        Text {
                            text: "\uf233"
                            color: Theme.textLight
                            font.family: main.fontAwesome
                            font.pixelSize: Math.max(Theme.fontBody * shapeElement.ratio, Theme.fontCaption)
                            Layout.alignment: Qt.AlignRight
                            Layout.rightMargin: Theme.spaceSmall
                        }
                    }
                }

                Rectangle {
                    id: rectangleSeparatorDestinyGamePicture
                    visible: repeaterItem.isMiddle
                    height: 2
                    width: 0.1 * rectDestinyTransparent.width
                    color: Theme.track
                    y: rectDestiny.y + rectDestiny.height / 2
                    anchors.left: rectDestiny.right
                    anchors.leftMargin: 1.8 * width

                    Repeater {
                        model: 2

                        JunctionDot {
                            required property int index
                            ratio: shapeElement.ratio
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.left: index === 0 ? parent.right : undefined
                            anchors.right: index === 1 ? parent.left : undefined
                        }
                    }
                }

                FramedGameIcon {
                    objectName: "gamePictureFrame"
                    visible: repeaterItem.isMiddle
                    iconSource: shapeElement.gameIcon
                    width: 76 * shapeElement.ratio
                    height: 72 * shapeElement.ratio
                    y: repeaterItem.centerPositionSideBoxes
                    anchors.left: rectangleSeparatorDestinyGamePicture.right
                    anchors.leftMargin: 0.3 * width
                }
            }

            // The trunk on the middle route; for an even count it keeps its place, unseen.
            Rectangle {
                id: rectMiddleLine
                objectName: "rectMiddleLine"
                visible: repeaterItem.isMiddle
                color: shapePath.isEven ? Theme.transparent : Theme.track
                width: 0.46 * repeaterItem.width
                height: 2
                x: shapePath.startXPosition - 0.2 * repeaterItem.width
                y: repeaterItem.centerY - height / 2
            }

            // The forks: rounded frames of which a cover leaves one corner, like brackets.
            readonly property real curveHeight: shapePath.isEven
                ? shapePath.ySpacing * 0.5 * index + shapePath.ySpacing * 0.5 * (index - 1)
                : shapePath.ySpacing * 0.98 * index
            readonly property real curveTopMargin: (shapePath.isEven ? -57 : -3) * shapeElement.ratio
            readonly property real rightCurveMargin: (shapeElement.isMultiBridge ? 0.123 : 0.127) * shapeElement.width

            CurveLine {
                id: leftBottomCurveLine
                objectName: "leftBottomCurveLine"
                visible: repeaterItem.isMiddle
                z: 2
                width: 0.056 * repeaterItem.width
                height: repeaterItem.curveHeight
                anchors.left: parent.left
                anchors.top: rectMiddleLine.bottom
                anchors.topMargin: repeaterItem.curveTopMargin

                JunctionDot {
                    objectName: "leftJunctionDot"
                    z: 2
                    ratio: shapeElement.ratio
                    anchors.bottom: parent.top
                    anchors.bottomMargin: -9
                    anchors.left: parent.left
                    anchors.leftMargin: repeaterItem.index === 0 ? Theme.spaceLoose : 0
                    border.color: parent.border.color
                }
            }

            CurveLine {
                id: leftTopCurveLine
                objectName: "leftTopCurveLine"
                visible: repeaterItem.isMiddle
                coverAtTop: false
                width: 0.056 * repeaterItem.width
                height: repeaterItem.curveHeight
                anchors.left: parent.left
                anchors.bottom: leftBottomCurveLine.top
                anchors.bottomMargin: -3 * shapeElement.ratio
            }

            CurveLine {
                id: rigthBottomCurveLine
                objectName: "rigthBottomCurveLine"
                visible: repeaterItem.isMiddle
                coverAtRight: false
                z: 2
                width: 0.03 * repeaterItem.width
                height: repeaterItem.curveHeight
                anchors.right: rectDestinyTransparent.right
                anchors.rightMargin: repeaterItem.rightCurveMargin
                anchors.top: rectMiddleLine.bottom
                anchors.topMargin: repeaterItem.curveTopMargin

                JunctionDot {
                    objectName: "rightJunctionDot"
                    z: 3
                    ratio: shapeElement.ratio
                    coreInset: 3 * shapeElement.ratio
                    anchors.bottom: parent.top
                    anchors.bottomMargin: -9 * shapeElement.ratio
                    anchors.right: parent.right
                    anchors.rightMargin: 0
                    border.color: parent.border.color
                }
            }

            CurveLine {
                id: rigthTopCurveLine
                objectName: "rigthTopCurveLine"
                visible: repeaterItem.isMiddle
                coverAtTop: false
                coverAtRight: false
                width: 0.03 * repeaterItem.width
                height: repeaterItem.curveHeight
                anchors.right: rectDestinyTransparent.right
                anchors.rightMargin: repeaterItem.rightCurveMargin
                anchors.bottom: leftBottomCurveLine.top
                anchors.bottomMargin: -3 * shapeElement.ratio
            }

            // The bridges of the route.
            Rectangle {
                id: invisibleRect
                objectName: "invisibleRect"
                x: shapePath.startXPosition - 50
                y: repeaterItem.centerY - height / 2
                width: (shapeElement.isMultiBridge ? 2 : 0.9) * shapePath.startXPosition
                height: 78 * shapeElement.ratio
                color: repeaterItem.isMultiBridge ? Theme.bar : Theme.transparent

                RowLayout {
                    id: bridgeRow
                    height: parent.height
                    width: parent.width
                    anchors.left: parent.left
                    anchors.right: parent.right
                    // A twentieth of the row's own width on each side, reckoned from the area's
                    // width (row = area − 2 margins) so that the margins do not chase the width.
                    anchors.leftMargin: 0.05 * invisibleRect.width / 1.1
                    anchors.rightMargin: 0.05 * invisibleRect.width / 1.1

                    // Two bridges side by side may not fit a narrow diagram's area at their full
                    // width: the boxes and the gap between them then give way together, so that
                    // the second box stays inside the area, clear of the final server's ping badge.
                    BridgeBox {
                        id: mainlyRec
                        objectName: "mainlyRec"
                        Layout.preferredWidth: 148 * shapeElement.ratio
                        Layout.maximumWidth: Layout.preferredWidth
                        Layout.minimumWidth: 0
                        Layout.fillWidth: repeaterItem.isMultiBridge
                        Layout.preferredHeight: bridgeRow.height
                        Layout.alignment: Qt.AlignHCenter
                        record: repeaterItem.modelData
                        logoSize: 20 * shapeElement.ratio
                        textSize: Math.max(Theme.fontBody * shapeElement.ratio, Theme.fontSmall)
                        regionSize: Math.max(Theme.fontSmall * shapeElement.ratio, Theme.fontCaption)
                        logoAreaObjectName: "imageLogoButtonMouseArea"
                        logoToolTipObjectName: "quorvanServerToolTip"

                        Repeater {
                            model: 2

                            Rectangle {
                                required property int index
                                objectName: "sideBand" + index
                                visible: !repeaterItem.isMultiBridge
                                color: Theme.bar
                                width: 0.15 * mainlyRec.width
                                height: mainlyRec.height
                                anchors.right: index % 2 === 0 ? mainlyRec.left : undefined
                                anchors.left: index % 2 === 1 ? mainlyRec.right : undefined

                                JunctionDot {
                                    anchors.verticalCenter: parent.verticalCenter
                                    anchors.right: index % 2 === 0 ? parent.left : undefined
                                    anchors.left: index % 2 === 1 ? parent.right : undefined
                                }
                            }
                        }
                    }

                    Rectangle {
                        id: pingMiddleBridge
                        objectName: "pingMiddleBridge"
                        visible: repeaterItem.isMultiBridge
                        Layout.preferredWidth: 0.25 * bridgeRow.width
                        Layout.maximumWidth: Layout.preferredWidth
                        Layout.minimumWidth: 0
                        Layout.fillWidth: true
                        Layout.preferredHeight: mainlyRec.height
                        color: Theme.transparent
                        radius: Theme.radiusSmall

                        Rectangle {
                            id: middleLineBridge
                            width: pingMiddleBridge.width
                            height: 2
                            anchors.centerIn: pingMiddleBridge
                            color: Theme.track

                            PingBadge {
                                width: 60 * shapeElement.ratio
                                height: 0.4 * pingMiddleBridge.height
                                anchors.centerIn: parent
                                ping: RouteRecord.text(repeaterItem.modelData, "bs2Ping")
                                textSize: Theme.fontBody
                                labelObjectName: "bs2PingText"
                            }

                            Repeater {
                                model: 2

                                JunctionDot {
                                    required property int index
                                    anchors.left: index % 2 === 0 ? middleLineBridge.left : undefined
                                    anchors.right: index % 2 === 1 ? middleLineBridge.right : undefined
                                    anchors.verticalCenter: middleLineBridge.verticalCenter
                                }
                            }
                        }
                    }

                    BridgeBox {
                        id: bridgeRec
                        objectName: "bridgeRec"
                        visible: repeaterItem.isMultiBridge
                        Layout.preferredWidth: 148 * shapeElement.ratio
                        Layout.maximumWidth: Layout.preferredWidth
                        Layout.minimumWidth: 0
                        Layout.fillWidth: true
                        Layout.preferredHeight: mainlyRec.height
                        record: repeaterItem.modelData
                        second: true
                    }
                }
            }

            // The pings to the first bridge and to the final server.
            PingBadge {
                id: pingLeftSide
                objectName: "pingLeftSide"
                ping: RouteRecord.text(repeaterItem.modelData, "bsPing")
                ratio: shapeElement.ratio
                height: repeaterItem.height / 15
                y: repeaterItem.centerY - height / 2
                anchors.right: invisibleRect.left
                anchors.rightMargin: repeaterItem.width * 0.03

                JunctionDot {
                    objectName: "leftPingDot"
                    visible: repeaterItem.isMultiBridge
                    anchors.left: parent.right
                    anchors.leftMargin: shapePath.startXPosition * 0.09
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            PingBadge {
                id: pingRightSide
                objectName: "pingRightSide"
                ping: RouteRecord.text(repeaterItem.modelData, "fsPing")
                ratio: shapeElement.ratio
                height: repeaterItem.height / 15
                y: repeaterItem.centerY - height / 2
                anchors.left: invisibleRect.right
                anchors.leftMargin: Theme.spaceInset

                JunctionDot {
                    objectName: "rightPingDot"
                    visible: repeaterItem.isMultiBridge
                    anchors.right: parent.left
                    anchors.rightMargin: shapePath.startXPosition * 0.03
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }

    // Path elements made at run time; each counts itself while it lives.
    Component {
        id: pathLineComponent
        PathLine {
            Component.onCompleted: ++shapePath.liveElements
            Component.onDestruction: --shapePath.liveElements
        }
    }
    Component {
        id: pathMoveComponent
        PathMove {
            Component.onCompleted: ++shapePath.liveElements
            Component.onDestruction: --shapePath.liveElements
        }
    }
    Component {
        id: pathQuadComponent
        PathQuad {
            Component.onCompleted: ++shapePath.liveElements
            Component.onDestruction: --shapePath.liveElements
        }
    }

    // The layout grid every route item reads, and the path of the routes' centre lines.
    ShapePath {
        id: shapePath
        objectName: "shapePath"

        property var model: shapeElement.records
        property real repeaterCount: shapeElement.records.length
        property bool isEven: repeaterCount % 2 == 0
        property real half: repeaterCount * 0.5
        property real customSize: shapeElement.holderWidth * 0.02
        property real startXPosition: shapeElement.holderWidth * 0.35
        property real ySpacing: 110 * shapeElement.ratio
        property bool isMultiBridge: shapeElement.isMultiBridge
        property int liveElements: 0
        property var ownedElements: []

        strokeWidth: 2
        strokeColor: Theme.track
        fillColor: Theme.transparent
        startX: startXPosition - startXPosition * 0.7
        startY: shapeElement.holderHeight * 0.2 / ((repeaterCount + 1) * 2) - (repeaterCount + 1) * 10 + ySpacing

        // A new model draws anew; the elements of the old one go.
        onModelChanged: {
            const old = ownedElements
            pathElements = []
            ownedElements = []
            for (const element of old)
                element.destroy()
            const records = shapeElement.records
            for (let index = 0; index < records.length; ++index)
                drawInitialLine(records[index], index, {})
        }

        // The centre line of route `index` with a bend towards the middle at each end, then a move
        // to the start of the next route.
        function drawInitialLine(element, index, objectParameters) {
            const path = shapePath
            // Upper routes bend down, lower ones up; the middle route of an odd count runs straight.
            const bend = () => {
                if (!path.isEven && Math.round(path.half) === index + 1)
                    return 0
                const upper = path.isEven ? path.half > index : path.half > index + 1
                return upper ? 1 : -1
            }
            const curved = () => bend() === 0 ? 0 : 1
            const line = pathLineComponent.createObject(path, {
                "relativeX": Qt.binding(() => path.startXPosition * (path.isMultiBridge ? 2.85 : 1.78)),
                "relativeY": 0
            })
            const right = pathQuadComponent.createObject(path, {
                "relativeX": Qt.binding(() => path.customSize * 0.8),
                "relativeY": Qt.binding(() => bend() * path.customSize * 0.8),
                "relativeControlX": Qt.binding(() => curved() * path.customSize * 0.8),
                "relativeControlY": 0
            })
            const move = pathMoveComponent.createObject(path, {
                "x": Qt.binding(() => path.startX),
                "relativeY": Qt.binding(() => -right.relativeY * 1.03)
            })
            const left = pathQuadComponent.createObject(path, {
                "relativeX": Qt.binding(() => -path.customSize),
                "relativeY": Qt.binding(() => bend() * path.customSize * 0.8),
                "relativeControlX": Qt.binding(() => -curved() * path.customSize * 0.8),
                "relativeControlY": 0
            })
            const next = pathMoveComponent.createObject(path, {
                "x": Qt.binding(() => path.startX),
                "relativeY": Qt.binding(() => path.ySpacing - right.relativeY - left.relativeY - move.relativeY)
            })
            const made = [line, right, move, left, next]
            ownedElements = ownedElements.concat(made)
            for (const item of made)
                pathElements.push(item)
        }
    }
}
