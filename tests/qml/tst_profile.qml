import QtQuick
import QtQuick.Controls
import QtTest
import quorvan

// The profile page against the recording stand-ins: the account's facts, the affiliate link,
// the account details, the client area and the confirmed logout.
PageTestCase {
    id: testCase
    name: "Profile"

    PortalWindowStandIn {
        id: main
        resizeAspectRatio: testCase.resizeAspectRatio
        property var toasts: []
        function showToast(contentString, severity, autohideTimeoutSec, isSnackBar) {
            toasts = toasts.concat([[contentString, severity, autohideTimeoutSec, isSnackBar]])
        }
    }
    QtObject {
        id: pagesLoader
        function goBack() {}
    }

    // The Arabic window's face, whose lines are twice its letters' size.
    FontLoader { id: arabicFace; source: "qrc:/qt/qml/quorvan/content/fonts/NotoSansArabic-Regular.ttf" }

    Component {
        id: pageComponent
        Profile { width: 1300; height: 860 }
    }

    function init() {
        failOnWarning(/.*/)
        AppController.reset()
        ProfileController.reset()
        LoginController.reset()
        AppController.portalApiUrl = "https://127.0.0.1:9/"
        resizeAspectRatio = 1
        main.overlay = false
        main.overlayChanges = []
        main.toasts = []
        main.fallbackUrl = ""
        main.timeoutTimer.stop()
    }
    function cleanup() {
        main.timeoutTimer.stop()
    }

    function makePage() {
        const page = createTemporaryObject(pageComponent, testCase)
        verify(page !== null)
        return page
    }

    // In the mirrored Arabic window a Latin e-mail address starts under its caption at the
    // field's right, not at its left beside the country's flag, and the taller Arabic lines leave
    // "Activate" its margin above the card's bottom edge.
    function test_arabicCard() {
        tryCompare(arabicFace, "status", FontLoader.Ready)
        const before = Qt.uiLanguage
        verify(languageSwitch.use("ar_SA"))
        Qt.uiLanguage = "ar_SA"
        try {
            ProfileController.email = "demo@quorvan.test"
            const page = makePage()
            page.LayoutMirroring.enabled = true
            page.LayoutMirroring.childrenInherit = true
            waitForRendering(page)
            const email = child(page, "emailText")
            const right = email.mapToItem(page, email.width, 0).x
            const inkRight = email.effectiveHorizontalAlignment === Text.AlignRight ? right : right - email.width + email.contentWidth
            fuzzyCompare(inkRight, right, 1, "the address ends at the field's right")
            const card = child(page, "myDataCard")
            const button = child(page, "activateButton")
            const gap = card.height - button.mapToItem(card, 0, button.height).y
            verify(gap >= Theme.spaceLoose, "Activate keeps " + gap + " px to the card's bottom edge")
            // "Log Out"'s glyph has no twin pointing the other way: it is turned over, so that its
            // arrow points out of the mirrored window's reading.
            const glyph = child(page, "logoutButtonRowLayout").children[1]
            compare(glyph.text, "\uf08b")
            verify(glyph.mapToItem(page, glyph.width, 0).x < glyph.mapToItem(page, 0, 0).x, "the glyph is turned over")
        } finally {
            Qt.uiLanguage = before
            languageSwitch.reset()
        }
    }

    function test_logoutDialog_data() {
        return [
            {tag: "cancel", how: "cancel", logout: false},
            {tag: "escape", how: "escape", logout: false},
            {tag: "confirm", how: "confirm", logout: true},
        ]
    }
    function test_logoutDialog(data) {
        const page = makePage()
        mouseClick(child(page, "buttonLogOutMouseArea"))
        const dialog = child(page, "dialog")
        tryCompare(dialog, "opened", true)
        verify(main.overlay)
        compare(dialog.headerText, "Log out")
        compare(dialog.bodyText, " Are you sure you want to log out? ")
        compare(dialog.buttonLeftText, "Cancel")
        compare(dialog.buttonRightText, "Confirm")
        answer(dialog, data.how)
        tryCompare(dialog, "opened", false)
        compare(main.overlayChanges, [true, false])
        compare(LoginController.logouts, data.logout ? [true] : [])
    }

    function test_moreDetails() {
        const page = makePage()
        mouseClick(child(page, "buttonMoreDetailsMouseArea"))
        compare(ProfileController.requests.length, 1)
        compare(ProfileController.requests[0].path, "/auth/sso?path=clientarea")
        compare(main.fallbackUrl, "https://127.0.0.1:9/clientarea")
        ProfileController.requests[0].finish(401, "")
        compare(AppController.openedUrls, ["https://127.0.0.1:9/clientarea"])
    }

    function test_email_data() {
        return [
            {tag: "30 characters", email: "a".repeat(18) + "@example.com", long: false},
            {tag: "31 characters", email: "a".repeat(19) + "@example.com", long: true},
            {tag: "empty", email: "", long: false},
        ]
    }
    function test_email(data) {
        compare(data.email.length, data.tag === "31 characters" ? 31 : data.tag === "empty" ? 0 : 30)
        ProfileController.email = data.email
        const page = makePage()
        const email = child(page, "emailText")
        compare(email.text, data.email)
        compare(email.textFormat, Text.PlainText)
        const area = child(page, "emailTextMouseArea")
        compare(area.cursorShape, data.long ? Qt.PointingHandCursor : Qt.ArrowCursor)
        mouseMove(area, area.width - 2, area.height / 2)
        tryCompare(area, "containsMouse", true)
        compare(child(page, "emailToolTip").visible, data.long)
        if (data.long)
            compare(child(page, "emailToolTip").title, data.email)
        mouseMove(page, 5, 5)
        tryCompare(child(page, "emailToolTip"), "visible", false)
    }

    function test_flag_data() {
        return [
            {tag: "BR", code: "BR", source: "qrc:/qt/qml/quorvan/content/assets/images/flags/BR.png"},
            {tag: "empty", code: "", source: ""},
            {tag: "unknown", code: "ZZ", source: ""},
            {tag: "lower case", code: "br", source: ""},
        ]
    }
    function test_flag(data) {
        if (data.source !== "" && !testHost.resourceExists(data.source))
            ignoreWarning(/Cannot open/)
        ProfileController.country = data.code
        ProfileController.countryName = "<b>Brazil</b>"
        ProfileController.internetProvider = "Loopback <i>Telecom</i>"
        const page = makePage()
        compare(String(child(page, "countryImage").source), data.source)
        compare(child(page, "countryText").text, "<b>Brazil</b>")
        compare(child(page, "countryText").textFormat, Text.PlainText)
        compare(child(page, "providerText").text, "Loopback <i>Telecom</i>")
        compare(child(page, "countryText").x - child(page, "providerText").x, 22, "indented past the flag")
    }

    function test_affiliate_data() {
        return [
            {tag: "none", id: "0", link: false},
            {tag: "123", id: "123", link: true},
            {tag: "empty", id: "", link: true},
        ]
    }
    function test_affiliate(data) {
        ProfileController.affiliateId = data.id
        const page = makePage()
        compare(page.isAffiliateLinkActive, data.link)
        compare(child(page, "activateButton").visible, !data.link)
        compare(child(page, "referralLinkButton").visible, data.link)
        if (!data.link) {
            compare(child(page, "activateButton").width, 244)
            mouseClick(child(page, "activateArea"))
            compare(ProfileController.requests.length, 1)
            compare(ProfileController.requests[0].path, "/auth/sso?path=affiliates")
            compare(main.fallbackUrl, "https://127.0.0.1:9/affiliates")
            return
        }
        const link = "https://127.0.0.1:9/aff.php?aff=" + data.id
        compare(child(page, "referralLinkText").text, link)
        mouseClick(child(page, "referralLinkButtonHover"))
        compare(testHost.clipboardText(), link)
        compare(main.toasts, [["Link copied to clipboard", "success", 4, true]])
        const hover = child(page, "referralLinkButtonHover")
        mouseMove(hover, hover.width - 5, 5)
        tryCompare(child(page, "referralToolTip"), "visible", true)
        compare(child(page, "referralToolTip").title, link)
    }

    function test_affiliateFollowsTheAccount() {
        const page = makePage()
        verify(child(page, "activateButton").visible)
        ProfileController.affiliateId = "77"
        verify(child(page, "referralLinkButton").visible)
        verify(!child(page, "activateButton").visible)
        compare(child(page, "referralLinkText").text, "https://127.0.0.1:9/aff.php?aff=77")
    }

    function test_smallWindowActivate() {
        resizeAspectRatio = 0.75
        const page = makePage()
        compare(child(page, "activateButton").width, 183)
    }

    function test_accountDetails_data() {
        return [
            {tag: "contract", discord: false, isp: "Loopback Fibre Gamer", image: "http://127.0.0.1:9/logo.png",
             product: "Quorvan Partner", caption: "Benefit Provider", name: "Loopback Fibre Gamer",
             status: "Unlimited Access"},
            {tag: "contract without logo", discord: false, isp: "Fibre", image: "", product: "P",
             caption: "Benefit Provider", name: "Fibre", status: "Unlimited Access"},
            {tag: "product", discord: false, isp: "", image: "", product: "Quorvan <b>Monthly</b>",
             caption: "Subscription", name: "Quorvan <b>Monthly</b>", status: ""},
            {tag: "nothing", discord: false, isp: "", image: "", product: "", caption: "Subscription", name: "",
             status: ""},
            {tag: "discord", discord: true, isp: "Fibre", image: "", product: "P", caption: "Benefit Provider",
             name: "Fibre", status: "Unlimited Access"},
        ]
    }
    function test_accountDetails(data) {
        ProfileController.isDiscordPrepaid = data.discord
        ProfileController.ispContractName = data.isp
        ProfileController.ispContractImageUrl = data.image
        ProfileController.productName = data.product
        const page = makePage()
        compare(child(page, "benefitCaption").text, data.caption)
        const name = child(page, "benefitName")
        compare(name.visible, !data.discord)
        compare(name.text, data.name)
        compare(name.textFormat, Text.PlainText)
        compare(child(page, "discordLogoLoader").active, data.discord)
        if (data.discord) {
            compare(child(page, "discordLogo").status, Image.Ready)
            compare(child(page, "discordLogo").sourceSize, Qt.size(106, 16))
        }
        const image = child(page, "ispImage")
        compare(image.visible, !data.discord && data.image !== "")
        compare(String(image.source), "", "only an https logo loads")
        compare(image.width, 17)
        compare(child(page, "statusText").text, data.status)
    }

    function test_texts() {
        ProfileController.ispContractName = "Fibre"
        const page = makePage()
        checkTexts(page, ["Profile", "More Details", "Log Out", "My data", "Email", "Internet Provider", "Country",
                          "My affiliate link", "Activate", "Account details", "Benefit Provider", "Account status",
                          "Unlimited Access"])
        ProfileController.ispContractName = ""
        checkTexts(page, ["Subscription"])
    }

    function test_noScroll() {
        const page = makePage()
        verify(!page.scrollEnabled)
    }
}
