import QtQuick
import QtQuick.Controls.Basic
import quorvan

// Lets a control change one property of a controller (an AsyncController) off the interface
// thread. Inside a Switch it takes the clicks, asks for confirmation through modalRef when given,
// and binds the switch to the controller's property; inside a ComboBox it sends the user's choice
// and binds the index to the property; anywhere else it only carries the busy indicator. The
// controller finds it by its object name and hides loadIndicator once none of its changes is
// pending.
MouseArea {
    id: handler
    objectName: "AsyncChangeHandler"

    property var controller
    property string propertyVar: ""
    property var modalRef
    property bool operationCompleted: false
    // A change of this handler is on its way; the controller clears it when none is pending.
    // Clicks meanwhile are ignored, so a quick second click does not undo the first.
    property bool changePending: false
    property alias loadIndicator: loadIndicator

    // A change was really asked of the controller (not a confirmation opened, nor declined).
    signal changeRequested()

    enabled: parent instanceof Switch

    function handleDialogConfirmation() {
        if (!controller || typeof controller.asyncSetProperty !== "function")
            return
        changePending = true
        timerHandler.start()
        changeRequested()
        controller.asyncSetProperty(propertyVar, !parent.checked, parent)
    }

    function controllerValue() {
        return controller ? controller[propertyVar] : undefined
    }

    onClicked: {
        if (changePending)
            return
        loadIndicator.visible = false
        operationCompleted = false
        if (modalRef)
            modalRef.open()
        else
            handleDialogConfirmation()
    }

    Component.onCompleted: {
        const host = parent
        if (!host || !controller || propertyVar === "")
            return
        if (host instanceof Switch) {
            host.checked = Qt.binding(function() {
                const value = handler.controllerValue()
                // No value yet: off. A null handed to the bool `checked` would be refused with a
                // warning and leave the switch showing whatever it showed before.
                if (value === undefined || value === null)
                    return false
                handler.operationCompleted = true
                // A switch that cannot act shows off, whatever the setting holds.
                if (!host.enabled)
                    return false
                return !!value
            })
        }
        if (host instanceof ComboBox) {
            // Only the user's choice goes to the controller: an index set by the binding below,
            // or none at all (-1), must not write the setting back.
            host.activated.connect(function(index) {
                if (index < 0 || !handler.controller || typeof handler.controller.asyncSetProperty !== "function")
                    return
                handler.controller.asyncSetProperty(handler.propertyVar, host.currentText, host)
            })
            host.currentIndex = Qt.binding(function() {
                const model = host.model
                return Array.isArray(model) ? model.indexOf(handler.controllerValue()) : -1
            })
        }
    }

    Timer {
        id: timerHandler
        interval: 200
        repeat: false
        // A change that already came back, refused or not, leaves no ring behind.
        onTriggered: {
            if (!handler.operationCompleted && handler.changePending)
                loadIndicator.visible = true
        }
    }

    LoadComponent {
        id: loadIndicator
        objectName: "asyncLoadIndicator"
        imageWidth: 30
        imageHeight: 30
        visible: false
        anchors.centerIn: parent
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
