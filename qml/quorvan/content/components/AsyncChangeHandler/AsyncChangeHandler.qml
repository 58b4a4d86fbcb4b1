import QtQuick

// Placed inside a control whose value a controller applies slowly. change() keeps the control
// from further input and shows its busy indicator; the controller gives both back once none of
// its writes is pending.
Item {
    objectName: "AsyncChangeHandler"

    property Item loadIndicator: null

    function change(controller, property, value) {
        parent.enabled = false
        if (loadIndicator)
            loadIndicator.visible = true
        controller.asyncSetProperty(property, value, parent)
    }
}
