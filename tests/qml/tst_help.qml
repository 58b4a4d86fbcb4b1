import QtQuick
import QtTest
import quorvan

// The help page's three channels against the recording stand-ins.
PageTestCase {
    id: testCase
    name: "Help"

    PortalWindowStandIn {
        id: main
        resizeAspectRatio: testCase.resizeAspectRatio
        property var toasts: []
        function showToast(contentString, severity, autohideTimeoutSec, isSnackBar) {
            toasts = toasts.concat([contentString])
        }
    }

    Component {
        id: pageComponent
        Help { width: 1300 * testCase.resizeAspectRatio; height: 740 * testCase.resizeAspectRatio }
    }

    readonly property string site: "https://127.0.0.1:9"
    readonly property string faqPath: "/knowledgebase?utm_source=Software_V5&utm_medium=General"
                                      + "&utm_campaign=stay_in_blog_post&utm_content=alwayson"
    readonly property string chatPath: "/supporttickets?utm_source=Software&utm_medium=knowledgebase"
                                       + "&utm_campaign=help_center_chat&utm_content=versao_5"
    readonly property string discord: "https://discord.com/invite/quorvan?utm_source=Software_V5&utm_medium=General"
                                      + "&utm_campaign=button_discord&utm_content=alwayson"

    function init() {
        failOnWarning(/.*/)
        AppController.reset()
        ProfileController.reset()
        main.toasts = []
        main.hideAuthSnackBar = false
        main.fallbackUrl = ""
        main.timeoutTimer.stop()
    }
    function cleanup() {
        main.timeoutTimer.stop()
    }

    function test_texts() {
        const page = createTemporaryObject(pageComponent, testCase)
        checkTexts(page, ["Help Center", "Need help? Get support through the channels below.", "FAQ", "Commom questions",
                          "Chat", "Talk to support", "Discord", "Join the community"])
    }

    function test_rows_data() {
        return [
            {tag: "FAQ", name: "helpFAQ", helper: "FAQ", sub: "Commom questions", icon: "?", brands: false,
             linkTo: "/knowledgebase?utm_source=Software_V5&utm_medium=General&utm_campaign=stay_in_blog_post&utm_content=alwayson",
             fallback: true,
             path: "/auth/sso?path=knowledgebase%3Futm_source%3DSoftware_V5%26utm_medium%3DGeneral%26utm_campaign%3Dstay_in_blog_post%26utm_content%3Dalwayson"},
            {tag: "Chat", name: "helpChat", helper: "Chat", sub: "Talk to support", icon: "\uf4b6", brands: false,
             linkTo: "/supporttickets?utm_source=Software&utm_medium=knowledgebase&utm_campaign=help_center_chat&utm_content=versao_5",
             fallback: true,
             path: "/auth/sso?path=supporttickets%3Futm_source%3DSoftware_V5%26utm_medium%3DGeneral%26utm_campaign%3Dhelp_center_chat%26utm_content%3Dversao_5"},
            {tag: "Discord", name: "helpDiscord", helper: "Discord", sub: "Join the community", icon: "\uf392",
             brands: true, linkTo: "discord", fallback: false},
        ]
    }
    function test_rows(data) {
        const page = createTemporaryObject(pageComponent, testCase)
        compare(page.status, Image.Ready, "the page's picture")
        compare(page.sourceSize, Qt.size(1362, 740))
        const row = child(page, data.name)
        compare(row.nameInEvent, data.tag)
        compare(row.helperName, data.helper)
        compare(row.helperSubtext, data.sub)
        compare(row.iconSource, data.icon)
        compare(row.fontFamily, data.brands ? main.fontAwesomeBrandsRegular : main.fontAwesome)
        compare(row.linkTo, data.linkTo === "discord" ? testCase.discord : data.linkTo)
        compare(row.fallbackLinkTo, data.fallback ? site + data.linkTo : "")
        compare(row.width, 200)
        compare(row.height, 220)

        mouseMove(row, 100, 100)
        tryCompare(row, "isHovered", true)
        verify(Qt.colorEqual(row.color, Theme.input))
        mouseClick(row)
        compare(AppController.tracked.length, 1)
        compare(AppController.tracked[0].event, "get_in_touch_option_selected")
        compare(AppController.tracked[0].properties, {"button_name": data.tag})
        if (data.fallback) {
            verify(!main.hideAuthSnackBar)
            compare(main.toasts, ["Authenticating your access"])
            compare(ProfileController.requests.length, 1)
            compare(ProfileController.requests[0].path, data.path)
            ProfileController.requests[0].finish(500, "")
            compare(AppController.openedUrls, [site + data.linkTo])
        } else {
            verify(main.hideAuthSnackBar)
            compare(main.toasts, [])
            compare(ProfileController.requests.length, 0)
            compare(AppController.openedUrls, [testCase.discord])
        }
    }

    function test_discordHostIsASetting() {
        AppController.discordAddress = "https://chat.example"
        const page = createTemporaryObject(pageComponent, testCase)
        mouseClick(child(page, "helpDiscord"))
        compare(AppController.openedUrls, [testCase.discord.replace("https://discord.com", "https://chat.example")])
    }

    function test_smallWindow() {
        resizeAspectRatio = 0.75
        const page = createTemporaryObject(pageComponent, testCase)
        const row = child(page, "optionsHelpRow")
        verify(row.x >= 0 && row.x + row.width <= page.width, "the cards fit")
        resizeAspectRatio = 1
    }

    Component {
        id: rowComponent
        OptionsHelpRow { width: 200; height: 220 }
    }

    // Only "FAQ" and "Chat", exactly so written, open the signed-in site; any other key the invitation.
    function test_otherKeysTakeTheDiscordAction_data() {
        return [{tag: "faq"}, {tag: "CHAT"}, {tag: ""}]
    }
    function test_otherKeysTakeTheDiscordAction(data) {
        const row = createTemporaryObject(rowComponent, testCase, {"nameInEvent": data.tag, "fallbackLinkTo": "x"})
        mouseClick(row)
        compare(AppController.tracked, [{"event": "get_in_touch_option_selected",
                                         "properties": {"button_name": data.tag}}])
        verify(main.hideAuthSnackBar)
        compare(ProfileController.requests.length, 0)
        compare(AppController.openedUrls, [testCase.discord])
    }

    // A reply without "url" opens the fallback, never a script error.
    function test_replyWithoutUrl() {
        const page = createTemporaryObject(pageComponent, testCase)
        mouseClick(child(page, "helpFAQ"))
        compare(ProfileController.requests.length, 1)
        ProfileController.requests[0].finish(200, "{\"other\": 1}")
        compare(AppController.openedUrls, [site + faqPath])
    }

    function test_geometry() {
        const row = createTemporaryObject(rowComponent, testCase, {"nameInEvent": "FAQ", "helperName": "FAQ",
                                                                   "helperSubtext": "Commom questions"})
        const icon = findChild(row, "iconBox")
        compare(icon.mapToItem(row, 0, 0).y, 42)
        compare(icon.height, 74)
        const text = findChild(row, "textBox")
        compare(text.mapToItem(row, 0, 0).y, 140)
        compare(text.height, 80)
        const name = findChild(row, "optionTextName")
        compare(findChild(row, "optionSubtext").y, name.height + 8)
        verify(Qt.colorEqual(row.color, Theme.bar))
    }
}
