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

    // The seven languages every user is offered, each named in its own words, never translated.
    readonly property var offeredToAll: [
        {"acronym": "en_US", "description": "English (EN-US)", "countryCode": "US"},
        {"acronym": "pt_BR", "description": "Português (PT-BR)", "countryCode": "BR"},
        {"acronym": "es_ES", "description": "Español (ES-ES)", "countryCode": "ES"},
        {"acronym": "ru_RU", "description": "Русский (RU-RU)", "countryCode": "RU"},
        {"acronym": "zh_CN", "description": "中文 - 简体 (ZH-CN)", "countryCode": "CN"},
        {"acronym": "zh_TW", "description": "中文 - 繁體 (ZH-TW)", "countryCode": "TW"},
        {"acronym": "vi_VN", "description": "Tiếng Việt (VI-VN)", "countryCode": "VN"}
    ]
    // The languages the window speaks that only the system's language or a stored choice brings.
    readonly property var offeredFromSystem: [
        {"acronym": "ko_KR", "description": "한국어 (KO-KR)", "countryCode": "KR"},
        {"acronym": "de_DE", "description": "Deutsch (DE-DE)", "countryCode": "DE"},
        {"acronym": "ar_SA", "description": "العربية (AR-SA)", "countryCode": "SA"}
    ]

    // The seven, then the system's own language and the one in use when the list lacks them: a
    // German user who tries English finds German here again, after a restart too. Made once, so
    // that the list does not change under the user while a choice is applied.
    function offeredLanguages(system, inUse) {
        const offered = []
        for (const language of offeredToAll)
            offered.push(language)
        for (const language of offeredFromSystem) {
            if (language.acronym === system || language.acronym === inUse)
                offered.push(language)
        }
        return offered
    }

    Component.onCompleted: {
        const inUse = AppController.applicationLanguage
        model = offeredLanguages(AppController.systemLanguage, inUse)
        initialized = true
        selectedId = model[Math.max(indexOfLanguage(inUse), 0)].acronym
    }

    // The user's choice, compared with the language in use.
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

    // Every row as high as the tallest (a Chinese name's, or the checked row's mark): the list
    // is sized from the rows it has made, and rows of mixed heights left the last one (the
    // system's language) out of a list opened a second time.
    readonly property real rowContentHeight: Math.ceil(Math.max(hanMetrics.height, checkMetrics.height))
    FontMetrics {
        id: hanMetrics
        font.family: "Noto Sans CJK SC"
        font.pixelSize: Theme.fontBody
    }
    FontMetrics {
        id: checkMetrics
        font.family: Theme.iconFont
        font.pixelSize: Theme.fontIcon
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
                verticalAlignment: Text.AlignVCenter
                Layout.preferredHeight: root.rowContentHeight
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
}
