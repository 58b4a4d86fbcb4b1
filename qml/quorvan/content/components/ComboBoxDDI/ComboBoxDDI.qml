import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The dialling code of a phone number: the flag of the chosen country and its code; the list
// shows every country's flag and code. currentText is the code (for example "+55").
ComboBoxBody {
    id: root

    property string comboboxColor: Theme.bar.toString()

    checkedColor: comboboxColor

    width: 102
    height: 48
    textRole: "dialCode"

    function flagOf(code) {
        return code ? "qrc:/qt/qml/quorvan/content/assets/images/flags/" + code + ".png" : ""
    }

    contentItem: Item {
        RowLayout {
            anchors.centerIn: parent
            spacing: 0

            // Flags go through AppIcon: a country without its picture shows the default icon.
            AppIcon {
                objectName: "ddiFlag"
                iconSource: root.currentIndex >= 0 ? root.flagOf(root.model[root.currentIndex].countryCode) : ""
                Layout.preferredWidth: 14
                Layout.preferredHeight: 14
                Layout.leftMargin: Theme.spaceHair
            }
            Text {
                objectName: "ddiCode"
                text: root.displayText
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.bold: true
                font.pixelSize: Theme.fontBody
                elide: Text.ElideRight
                Layout.alignment: Qt.AlignVCenter
                Layout.rightMargin: Theme.spaceNormal
            }
        }
    }

    indicator: ComboChevron {
        font.pixelSize: Theme.fontLarge * Theme.scale
        anchors.rightMargin: Theme.spaceInset
    }

    delegate: Rectangle {
        id: row
        required property int index
        required property var modelData
        readonly property string countryCode: modelData.countryCode
        readonly property string dialCode: modelData.dialCode
        objectName: "ddiRow"
        width: ListView.view ? ListView.view.width : root.width
        height: 48 * Theme.scale
        color: rowMouse.containsMouse ? Theme.highlight : Theme.input

        MouseArea {
            id: rowMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                root.currentIndex = row.index
                root.popup.close()
            }
        }
        RowLayout {
            anchors.fill: parent
            spacing: Theme.spaceTight

            AppIcon {
                iconSource: root.flagOf(row.countryCode)
                Layout.preferredWidth: 14
                Layout.preferredHeight: 14
                Layout.leftMargin: 14
                Layout.alignment: Qt.AlignVCenter
            }
            Text {
                text: row.dialCode
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.bold: true
                font.pixelSize: Theme.fontBody
                Layout.alignment: Qt.AlignVCenter
            }
            Item {
                Layout.fillWidth: true
            }
        }
    }

    popup: Popup {
        y: root.height
        width: 102
        height: 240
        padding: 0

        contentItem: ListView {
            implicitHeight: 240
            height: 240
            clip: true
            // Qt 6.4's type descriptions leave out the type of ComboBox.delegateModel.
            // qmllint disable type
            model: root.popup.visible ? root.delegateModel : null
            // qmllint enable type
            ScrollBar.vertical: ScrollBar {
                policy: ScrollBar.AlwaysOn
            }
        }
        background: Rectangle {
            radius: Theme.radiusBox
            color: Theme.bar
            layer.enabled: root.hovered || root.down
        }
    }

    model: [
        {"countryCode": "CA", "dialCode": "+1"},
        {"countryCode": "DO", "dialCode": "+1"},
        {"countryCode": "PR", "dialCode": "+1"},
        {"countryCode": "US", "dialCode": "+1"},
        {"countryCode": "BS", "dialCode": "+1242"},
        {"countryCode": "BB", "dialCode": "+1246"},
        {"countryCode": "AI", "dialCode": "+1264"},
        {"countryCode": "AG", "dialCode": "+1268"},
        {"countryCode": "VG", "dialCode": "+1284"},
        {"countryCode": "VI", "dialCode": "+1340"},
        {"countryCode": "KY", "dialCode": "+1345"},
        {"countryCode": "BM", "dialCode": "+1441"},
        {"countryCode": "GD", "dialCode": "+1473"},
        {"countryCode": "TC", "dialCode": "+1649"},
        {"countryCode": "MS", "dialCode": "+1664"},
        {"countryCode": "MP", "dialCode": "+1670"},
        {"countryCode": "GU", "dialCode": "+1671"},
        {"countryCode": "AS", "dialCode": "+1684"},
        {"countryCode": "SX", "dialCode": "+1721"},
        {"countryCode": "LC", "dialCode": "+1758"},
        {"countryCode": "DM", "dialCode": "+1767"},
        {"countryCode": "VC", "dialCode": "+1784"},
        {"countryCode": "TT", "dialCode": "+1868"},
        {"countryCode": "KN", "dialCode": "+1869"},
        {"countryCode": "JM", "dialCode": "+1876"},
        {"countryCode": "EG", "dialCode": "+20"},
        {"countryCode": "SS", "dialCode": "+211"},
        {"countryCode": "EH", "dialCode": "+212"},
        {"countryCode": "MA", "dialCode": "+212"},
        {"countryCode": "DZ", "dialCode": "+213"},
        {"countryCode": "TN", "dialCode": "+216"},
        {"countryCode": "LY", "dialCode": "+218"},
        {"countryCode": "GM", "dialCode": "+220"},
        {"countryCode": "SN", "dialCode": "+221"},
        {"countryCode": "MR", "dialCode": "+222"},
        {"countryCode": "ML", "dialCode": "+223"},
        {"countryCode": "GN", "dialCode": "+224"},
        {"countryCode": "CI", "dialCode": "+225"},
        {"countryCode": "BF", "dialCode": "+226"},
        {"countryCode": "NE", "dialCode": "+227"},
        {"countryCode": "TG", "dialCode": "+228"},
        {"countryCode": "BJ", "dialCode": "+229"},
        {"countryCode": "MU", "dialCode": "+230"},
        {"countryCode": "LR", "dialCode": "+231"},
        {"countryCode": "SL", "dialCode": "+232"},
        {"countryCode": "GH", "dialCode": "+233"},
        {"countryCode": "NG", "dialCode": "+234"},
        {"countryCode": "TD", "dialCode": "+235"},
        {"countryCode": "CF", "dialCode": "+236"},
        {"countryCode": "CM", "dialCode": "+237"},
        {"countryCode": "CV", "dialCode": "+238"},
        {"countryCode": "ST", "dialCode": "+239"},
        {"countryCode": "GQ", "dialCode": "+240"},
        {"countryCode": "GA", "dialCode": "+241"},
        {"countryCode": "CG", "dialCode": "+242"},
        {"countryCode": "CD", "dialCode": "+243"},
        {"countryCode": "AO", "dialCode": "+244"},
        {"countryCode": "GW", "dialCode": "+245"},
        {"countryCode": "IO", "dialCode": "+246"},
        {"countryCode": "SC", "dialCode": "+248"},
        {"countryCode": "SD", "dialCode": "+249"},
        {"countryCode": "RW", "dialCode": "+250"},
        {"countryCode": "ET", "dialCode": "+251"},
        {"countryCode": "SO", "dialCode": "+252"},
        {"countryCode": "DJ", "dialCode": "+253"},
        {"countryCode": "KE", "dialCode": "+254"},
        {"countryCode": "TZ", "dialCode": "+255"},
        {"countryCode": "UG", "dialCode": "+256"},
        {"countryCode": "BI", "dialCode": "+257"},
        {"countryCode": "MZ", "dialCode": "+258"},
        {"countryCode": "ZM", "dialCode": "+260"},
        {"countryCode": "MG", "dialCode": "+261"},
        {"countryCode": "RE", "dialCode": "+262"},
        {"countryCode": "YT", "dialCode": "+262"},
        {"countryCode": "ZW", "dialCode": "+263"},
        {"countryCode": "NA", "dialCode": "+264"},
        {"countryCode": "MW", "dialCode": "+265"},
        {"countryCode": "LS", "dialCode": "+266"},
        {"countryCode": "BW", "dialCode": "+267"},
        {"countryCode": "SZ", "dialCode": "+268"},
        {"countryCode": "KM", "dialCode": "+269"},
        {"countryCode": "ZA", "dialCode": "+27"},
        {"countryCode": "SH", "dialCode": "+290"},
        {"countryCode": "ER", "dialCode": "+291"},
        {"countryCode": "AW", "dialCode": "+297"},
        {"countryCode": "FO", "dialCode": "+298"},
        {"countryCode": "GL", "dialCode": "+299"},
        {"countryCode": "GR", "dialCode": "+30"},
        {"countryCode": "NL", "dialCode": "+31"},
        {"countryCode": "BE", "dialCode": "+32"},
        {"countryCode": "FR", "dialCode": "+33"},
        {"countryCode": "ES", "dialCode": "+34"},
        {"countryCode": "GI", "dialCode": "+350"},
        {"countryCode": "PT", "dialCode": "+351"},
        {"countryCode": "LU", "dialCode": "+352"},
        {"countryCode": "IE", "dialCode": "+353"},
        {"countryCode": "IS", "dialCode": "+354"},
        {"countryCode": "AL", "dialCode": "+355"},
        {"countryCode": "MT", "dialCode": "+356"},
        {"countryCode": "CY", "dialCode": "+357"},
        {"countryCode": "AX", "dialCode": "+358"},
        {"countryCode": "FI", "dialCode": "+358"},
        {"countryCode": "BG", "dialCode": "+359"},
        {"countryCode": "HU", "dialCode": "+36"},
        {"countryCode": "LT", "dialCode": "+370"},
        {"countryCode": "LV", "dialCode": "+371"},
        {"countryCode": "EE", "dialCode": "+372"},
        {"countryCode": "MD", "dialCode": "+373"},
        {"countryCode": "AM", "dialCode": "+374"},
        {"countryCode": "BY", "dialCode": "+375"},
        {"countryCode": "AD", "dialCode": "+376"},
        {"countryCode": "MC", "dialCode": "+377"},
        {"countryCode": "SM", "dialCode": "+378"},
        {"countryCode": "UA", "dialCode": "+380"},
        {"countryCode": "RS", "dialCode": "+381"},
        {"countryCode": "ME", "dialCode": "+382"},
        {"countryCode": "XK", "dialCode": "+383"},
        {"countryCode": "HR", "dialCode": "+385"},
        {"countryCode": "SI", "dialCode": "+386"},
        {"countryCode": "BA", "dialCode": "+387"},
        {"countryCode": "MK", "dialCode": "+389"},
        {"countryCode": "IT", "dialCode": "+39"},
        {"countryCode": "VA", "dialCode": "+39"},
        {"countryCode": "RO", "dialCode": "+40"},
        {"countryCode": "CH", "dialCode": "+41"},
        {"countryCode": "CZ", "dialCode": "+420"},
        {"countryCode": "SK", "dialCode": "+421"},
        {"countryCode": "LI", "dialCode": "+423"},
        {"countryCode": "AT", "dialCode": "+43"},
        {"countryCode": "GB", "dialCode": "+44"},
        {"countryCode": "GG", "dialCode": "+44"},
        {"countryCode": "IM", "dialCode": "+44"},
        {"countryCode": "JE", "dialCode": "+44"},
        {"countryCode": "DK", "dialCode": "+45"},
        {"countryCode": "SE", "dialCode": "+46"},
        {"countryCode": "NO", "dialCode": "+47"},
        {"countryCode": "SJ", "dialCode": "+47"},
        {"countryCode": "PL", "dialCode": "+48"},
        {"countryCode": "DE", "dialCode": "+49"},
        {"countryCode": "FK", "dialCode": "+500"},
        {"countryCode": "BZ", "dialCode": "+501"},
        {"countryCode": "GT", "dialCode": "+502"},
        {"countryCode": "SV", "dialCode": "+503"},
        {"countryCode": "HN", "dialCode": "+504"},
        {"countryCode": "NI", "dialCode": "+505"},
        {"countryCode": "CR", "dialCode": "+506"},
        {"countryCode": "PA", "dialCode": "+507"},
        {"countryCode": "PM", "dialCode": "+508"},
        {"countryCode": "HT", "dialCode": "+509"},
        {"countryCode": "PE", "dialCode": "+51"},
        {"countryCode": "MX", "dialCode": "+52"},
        {"countryCode": "CU", "dialCode": "+53"},
        {"countryCode": "AR", "dialCode": "+54"},
        {"countryCode": "BR", "dialCode": "+55"},
        {"countryCode": "CL", "dialCode": "+56"},
        {"countryCode": "CO", "dialCode": "+57"},
        {"countryCode": "VE", "dialCode": "+58"},
        {"countryCode": "BL", "dialCode": "+590"},
        {"countryCode": "GP", "dialCode": "+590"},
        {"countryCode": "MF", "dialCode": "+590"},
        {"countryCode": "BO", "dialCode": "+591"},
        {"countryCode": "GY", "dialCode": "+592"},
        {"countryCode": "EC", "dialCode": "+593"},
        {"countryCode": "GF", "dialCode": "+594"},
        {"countryCode": "PY", "dialCode": "+595"},
        {"countryCode": "MQ", "dialCode": "+596"},
        {"countryCode": "SR", "dialCode": "+597"},
        {"countryCode": "UY", "dialCode": "+598"},
        {"countryCode": "BQ", "dialCode": "+599"},
        {"countryCode": "CW", "dialCode": "+599"},
        {"countryCode": "MY", "dialCode": "+60"},
        {"countryCode": "AU", "dialCode": "+61"},
        {"countryCode": "CC", "dialCode": "+61"},
        {"countryCode": "CX", "dialCode": "+61"},
        {"countryCode": "ID", "dialCode": "+62"},
        {"countryCode": "PH", "dialCode": "+63"},
        {"countryCode": "NZ", "dialCode": "+64"},
        {"countryCode": "SG", "dialCode": "+65"},
        {"countryCode": "TH", "dialCode": "+66"},
        {"countryCode": "TL", "dialCode": "+670"},
        {"countryCode": "NF", "dialCode": "+672"},
        {"countryCode": "BN", "dialCode": "+673"},
        {"countryCode": "NR", "dialCode": "+674"},
        {"countryCode": "PG", "dialCode": "+675"},
        {"countryCode": "TO", "dialCode": "+676"},
        {"countryCode": "SB", "dialCode": "+677"},
        {"countryCode": "VU", "dialCode": "+678"},
        {"countryCode": "FJ", "dialCode": "+679"},
        {"countryCode": "PW", "dialCode": "+680"},
        {"countryCode": "WF", "dialCode": "+681"},
        {"countryCode": "CK", "dialCode": "+682"},
        {"countryCode": "NU", "dialCode": "+683"},
        {"countryCode": "WS", "dialCode": "+685"},
        {"countryCode": "KI", "dialCode": "+686"},
        {"countryCode": "NC", "dialCode": "+687"},
        {"countryCode": "TV", "dialCode": "+688"},
        {"countryCode": "PF", "dialCode": "+689"},
        {"countryCode": "TK", "dialCode": "+690"},
        {"countryCode": "FM", "dialCode": "+691"},
        {"countryCode": "MH", "dialCode": "+692"},
        {"countryCode": "KZ", "dialCode": "+7"},
        {"countryCode": "RU", "dialCode": "+7"},
        {"countryCode": "JP", "dialCode": "+81"},
        {"countryCode": "KR", "dialCode": "+82"},
        {"countryCode": "VN", "dialCode": "+84"},
        {"countryCode": "KP", "dialCode": "+850"},
        {"countryCode": "HK", "dialCode": "+852"},
        {"countryCode": "MO", "dialCode": "+853"},
        {"countryCode": "KH", "dialCode": "+855"},
        {"countryCode": "LA", "dialCode": "+856"},
        {"countryCode": "CN", "dialCode": "+86"},
        {"countryCode": "BD", "dialCode": "+880"},
        {"countryCode": "TW", "dialCode": "+886"},
        {"countryCode": "TR", "dialCode": "+90"},
        {"countryCode": "IN", "dialCode": "+91"},
        {"countryCode": "PK", "dialCode": "+92"},
        {"countryCode": "AF", "dialCode": "+93"},
        {"countryCode": "LK", "dialCode": "+94"},
        {"countryCode": "MM", "dialCode": "+95"},
        {"countryCode": "MV", "dialCode": "+960"},
        {"countryCode": "LB", "dialCode": "+961"},
        {"countryCode": "JO", "dialCode": "+962"},
        {"countryCode": "SY", "dialCode": "+963"},
        {"countryCode": "IQ", "dialCode": "+964"},
        {"countryCode": "KW", "dialCode": "+965"},
        {"countryCode": "SA", "dialCode": "+966"},
        {"countryCode": "YE", "dialCode": "+967"},
        {"countryCode": "OM", "dialCode": "+968"},
        {"countryCode": "PS", "dialCode": "+970"},
        {"countryCode": "AE", "dialCode": "+971"},
        {"countryCode": "IL", "dialCode": "+972"},
        {"countryCode": "BH", "dialCode": "+973"},
        {"countryCode": "QA", "dialCode": "+974"},
        {"countryCode": "BT", "dialCode": "+975"},
        {"countryCode": "MN", "dialCode": "+976"},
        {"countryCode": "NP", "dialCode": "+977"},
        {"countryCode": "IR", "dialCode": "+98"},
        {"countryCode": "TJ", "dialCode": "+992"},
        {"countryCode": "TM", "dialCode": "+993"},
        {"countryCode": "AZ", "dialCode": "+994"},
        {"countryCode": "GE", "dialCode": "+995"},
        {"countryCode": "KG", "dialCode": "+996"},
        {"countryCode": "UZ", "dialCode": "+998"}
    ]
}
