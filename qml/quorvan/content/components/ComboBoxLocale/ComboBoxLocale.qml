import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The interface's language. A choice is written to AppController.applicationLanguage, which
// loads the catalogue and retranslates the window, and confirmed with a snack bar in the new
// language. The check mark follows the language in use, not the box's entry.
ComboBoxBody {
    id: root

    property bool initialized: false
    property string comboboxColor: Theme.input.toString()

    checkedColor: comboboxColor
    listColor: Theme.listLight

    width: 129
    height: 48
    textRole: "description"
    valueRole: "acronym"

    function indexOfLanguage(code) {
        for (let i = 0; i < model.length; ++i) {
            if (model[i].acronym === code)
                return i
        }
        return -1
    }

    // The languages the window can speak that the list does not offer (they come from the
    // system's language). The closed box still names the one in use: showing "English" over a
    // German window would tell the user a language the window does not speak.
    readonly property var unlistedNames: ({
        "ko_KR": "한국어 (KO-KR)",
        "de_DE": "Deutsch (DE-DE)",
        "ar_SA": "العربية (AR-SA)"
    })
    readonly property string unlistedName: unlistedNames[AppController.applicationLanguage] || ""
    displayText: unlistedName !== "" ? unlistedName : currentText

    // The entry behind the box at the start is the language in use, the first for one the list
    // lacks (no row is checked then).
    Component.onCompleted: {
        const index = indexOfLanguage(AppController.applicationLanguage)
        initialized = true
        selectedId = model[Math.max(index, 0)].acronym
    }

    // The user's choice, compared with the language in use (not with the entry behind the box,
    // which is the first while an unlisted language such as "ko_KR" is stored).
    onActivated: function(index) {
        if (!initialized || index < 0)
            return
        const previous = AppController.applicationLanguage
        const chosen = model[index].acronym
        if (chosen === previous)
            return
        AppController.applicationLanguage = chosen
        if (AppController.applicationLanguage !== chosen) {
            // The catalogue did not load: the language stays, and so does the entry.
            const kept = indexOfLanguage(previous)
            currentIndex = kept >= 0 ? kept : 0
            return
        }
        Shell.snackBarCloseRequested()
        Shell.toastRequested(qsTr("Language changed"), "success", 4, true)
    }

    contentItem: Text {
        objectName: "localeText"
        text: root.displayText
        color: Theme.textPrimary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        elide: Text.ElideRight
        // Set, so that a mirrored window starts the name at the right, away from the arrow
        // (a Latin name would otherwise keep to the left).
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        leftPadding: Theme.rightToLeft ? 0 : 14
        rightPadding: Theme.rightToLeft ? 14 : 0
    }

    indicator: ComboChevron {
        font.pixelSize: Theme.fontIcon
        anchors.rightMargin: Theme.spaceInset
    }

    delegate: ComboRow {
        id: row
        readonly property string acronym: modelData.acronym
        readonly property string description: modelData.description
        width: root.width

        background: Rectangle {
            color: root.highlightedIndex === row.index ? Theme.highlight : Theme.input
        }
        contentItem: RowLayout {
            anchors.centerIn: parent
            spacing: Theme.spaceNormal

            Text {
                text: row.description
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                elide: Text.ElideRight
                Layout.alignment: Qt.AlignVCenter
            }
            Item {
                Layout.fillWidth: true
            }
            Text {
                objectName: "localeCheck"
                text: "\uf00c"
                font.family: Theme.iconFont
                font.pixelSize: Theme.fontIcon
                color: Theme.textPrimary
                visible: row.acronym === AppController.applicationLanguage
                Layout.alignment: Qt.AlignVCenter
            }
        }
    }

    // Each language named in its own words, never translated.
    model: [
        {"acronym": "en_US", "description": "English (EN-US)", "countryCode": "US"},
        {"acronym": "pt_BR", "description": "Português (PT-BR)", "countryCode": "BR"},
        {"acronym": "es_ES", "description": "Español (ES-ES)", "countryCode": "ES"},
        {"acronym": "ru_RU", "description": "Русский (RU-RU)", "countryCode": "RU"},
        {"acronym": "zh_CN", "description": "中文 - 简体 (ZH-CN)", "countryCode": "CN"},
        {"acronym": "zh_TW", "description": "中文 - 繁體 (ZH-TW)", "countryCode": "TW"},
        {"acronym": "vi_VN", "description": "Tiếng Việt (VI-VN)", "countryCode": "VN"}
    ]
}
