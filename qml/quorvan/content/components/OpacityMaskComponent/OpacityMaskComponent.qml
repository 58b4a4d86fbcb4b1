import QtQuick

// Shows `source` only where `maskSource` is opaque (source times the mask's alpha). Used as the
// layer.effect of the item to mask; the mask item stays invisible, only its texture is used.
Item {
    id: rootItem

    property var source
    property var maskSource
    property bool cached: false

    ShaderEffectSource {
        id: cacheItem
        anchors.fill: parent
        visible: rootItem.cached
        smooth: true
        sourceItem: shaderItem
        live: true
        hideSource: visible
    }
    ShaderEffect {
        id: shaderItem
        property var source: rootItem.source
        property var maskSource: rootItem.maskSource
        anchors.fill: parent
        fragmentShader: "qrc:/qt/qml/quorvan/shaders/opacitymask.frag.qsb"
    }
}
