import QtQuick

// The pick of a combo box with a value role, shown in the box's selectedId for the length of
// the activation without dropping a binding that the box's user put on selectedId.
QtObject {
    id: pick

    required property var box
    property string pickedId: ""
    property bool picking: false

    function pick(index) {
        if (box.valueRole === "" || index < 0)
            return
        const entry = Array.isArray(box.model) ? box.model[index] : undefined
        if (entry === undefined || entry === null || entry[box.valueRole] === undefined)
            return
        pickedId = String(entry[box.valueRole])
        picking = true
        Qt.callLater(function() { pick.picking = false })
    }

    readonly property Binding binding: Binding {
        target: pick.box
        property: "selectedId"
        value: pick.pickedId
        when: pick.picking
        restoreMode: Binding.RestoreBinding
    }
}
