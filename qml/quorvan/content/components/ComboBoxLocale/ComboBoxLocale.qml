import QtQuick
import QtQuick.Controls
import quorvan

// The language box: picking a language translates the whole interface at once.
ComboBox {
    id: comboBox

    property color comboboxColor: Theme.input

    width: 129
    height: 48
    textRole: "description"
    valueRole: "acronym"
    model: [
        {"acronym": "en_US", "description": "English (EN-US)", "countryCode": "US"},
        {"acronym": "pt_BR", "description": "Português (PT-BR)", "countryCode": "BR"},
        {"acronym": "es_ES", "description": "Español (ES-ES)", "countryCode": "ES"},
        {"acronym": "ru_RU", "description": "Русский (RU-RU)", "countryCode": "RU"},
        {"acronym": "zh_CN", "description": "中文 - 简体 (ZH-CN)", "countryCode": "CN"},
        {"acronym": "zh_TW", "description": "中文 - 繁體 (ZH-TW)", "countryCode": "TW"},
        {"acronym": "vi_VN", "description": "Tiếng Việt (VI-VN)", "countryCode": "VN"}
    ]

    background: Rectangle {
        radius: 5
        color: comboBox.pressed ? Theme.pressed(comboBox.comboboxColor) : comboBox.comboboxColor
    }
    contentItem: Text {
        leftPadding: 12
        text: comboBox.displayText
        color: Theme.textLight
        font.family: Theme.fontFamily
        font.pixelSize: 14
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    Component.onCompleted: currentIndex = Math.max(0, indexOfValue(AppController.applicationLanguage))

    onActivated: function(index) {
        const acronym = valueAt(index)
        if (acronym === AppController.applicationLanguage)
            return
        AppController.applicationLanguage = acronym
        main.isSnackBarComponentVisible = false
        main.showToast(qsTr("Language changed"), "success", 4)
    }
}
