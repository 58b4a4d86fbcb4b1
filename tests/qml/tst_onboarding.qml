import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import quorvan

// The general onboarding in a host loader of its own, against the stand-ins: its pages, the
// survey's stored answers, the two ways out and the language rules.
PageTestCase {
    id: testCase
    name: "GeneralOnboarding"
    width: 1440
    height: 810

    WindowStandIn {
        id: main
        resizeAspectRatio: testCase.resizeAspectRatio
        property bool isSnackBarComponentVisible: false
        property int moves: 0
        function startSystemMove() { moves += 1 }
        function showToast() {}
        function showMinimized() {}
        function close() {}
    }

    Loader {
        id: modalGeneralOnboarding
        width: 1440 * testCase.resizeAspectRatio
        height: 810 * testCase.resizeAspectRatio
        active: false
        sourceComponent: ModalGeneralOnboarding {}
    }

    function init() {
        failOnWarning(/.*/)
        AppController.reset()
        AppController.generalOnboardingState = Main.OnboardingState.NotShown
        main.moves = 0
        resizeAspectRatio = 1
    }
    function cleanup() {
        modalGeneralOnboarding.active = false
        languageSwitch.reset()
        Qt.uiLanguage = languageBefore
    }
    // The window's language as the application sets it: the catalogue, the controller's code
    // and the engine's interface language (which picks the faces).
    property string languageBefore: ""
    Component.onCompleted: languageBefore = Qt.uiLanguage
    function speak(locale) {
        verify(languageSwitch.use(locale))
        AppController.applicationLanguage = locale
        Qt.uiLanguage = locale
    }

    function open() {
        modalGeneralOnboarding.active = true
        tryVerify(() => modalGeneralOnboarding.item !== null)
        return modalGeneralOnboarding.item
    }
    function stack(modal) { return item("onboardingStackLayout", modal) }

    function test_firstPage() {
        const modal = open()
        compare(stack(modal).currentIndex, 0)
        compare(item("nextPageButtonText", modal).text, "Next")
        compare(item("nextPageButtonIcon", modal).text, "\uf061")
        verify(!item("createAccountButton", modal).visible)
        verify(Qt.colorEqual(item("pageIndicator0", modal).background.color, Theme.buttonRed))
        verify(Qt.colorEqual(item("pageIndicator1", modal).background.color, Theme.textLight))
        const combo = item("languageComboBox", modal)
        compare([combo.width, combo.height], [180, 48])
        for (const page of ["firstPageRoot", "secondPageRoot", "thirdPageRoot"]) {
            const image = item(page, modal)
            tryCompare(image, "status", Image.Ready)
            compare(image.sourceSize, Qt.size(1440, 810))
        }
    }

    // Mirrored, every page turns: the second page's words start 91 from the window's right with
    // its drawing turned, and the first page's language box stands across from the window
    // buttons, 100 from the right, as the sign-in page's does.
    function test_mirroredPages_data() {
        return [{tag: "left to right", language: "en_US"}, {tag: "mirrored", language: "ar_SA"}]
    }
    function test_mirroredPages(data) {
        const before = Qt.uiLanguage
        Qt.uiLanguage = data.language
        try {
            modalGeneralOnboarding.LayoutMirroring.enabled = Theme.rightToLeft
            modalGeneralOnboarding.LayoutMirroring.childrenInherit = true
            const modal = open()
            const mirrored = data.language === "ar_SA"
            const box = item("languageComboBox", modal)
            const boxX = box.mapToItem(modal, 0, 0).x
            compare(mirrored ? modal.width - boxX - box.width : boxX, 100)
            const buttons = item("actionButtons", modal)
            verify(mirrored === (buttons.mapToItem(modal, 0, 0).x < modal.width / 2), "the window buttons' side")
            stack(modal).currentIndex = 1
            const page = item("secondPageRoot", modal)
            const column = item("secondPageColumn", modal)
            waitForRendering(column)
            const columnX = column.mapToItem(modal, 0, 0).x
            compare(mirrored ? modal.width - columnX - column.width : columnX, 91)
            compare(page.mirror, mirrored, "the drawing turns with the window")
            // The last page's drawing turns too, and the sign-in glyph, which has no twin, is
            // turned over: its arrow points the way the other pages' "Next" arrow does.
            stack(modal).currentIndex = 2
            compare(item("thirdPageRoot", modal).mirror, mirrored, "the last page's drawing turns with the window")
            const icon = item("nextPageButtonIcon", modal)
            compare(icon.text, "\uf090")
            waitForRendering(icon)
            const start = icon.mapToItem(modal, 0, 0).x
            const end = icon.mapToItem(modal, icon.width, 0).x
            verify(mirrored === (end < start), "the sign-in glyph's drawing runs " + start + " to " + end)
        } finally {
            modalGeneralOnboarding.LayoutMirroring.enabled = false
            Qt.uiLanguage = before
        }
    }

    function test_lastPageAndBack() {
        const modal = open()
        mouseClick(item("nextPageButton", modal))
        mouseClick(item("nextPageButton", modal))
        compare(stack(modal).currentIndex, 2)
        compare(item("nextPageButtonText", modal).text, "Login")
        compare(item("nextPageButtonIcon", modal).text, "\uf090")
        verify(item("createAccountButton", modal).visible)
        compare(item("createAccountButtonIcon", modal).text, "\uf08e")
        const next = item("nextPageButton", modal)
        const create = item("createAccountButton", modal)
        tryVerify(() => Math.abs(next.x - (create.x + create.width) - 24) < 1 && next.x > create.x, 3000,
                  "24 apart, Login at the right")
        mouseClick(item("pageIndicator0", modal))
        compare(stack(modal).currentIndex, 0)
        verify(!item("createAccountButton", modal).visible)
        compare(item("nextPageButtonText", modal).text, "Next")
    }

    function test_loginStoresTheAnswers_data() {
        return [
            {tag: "answers 2 and 6", picks: ["unstableConnectionButton", "optimizeServerRoutesButton"],
             stored: '{"lowFPS":false,"optimizeServerRoutes":true,"slowPerformance":false,"highPing":false,"lowestLatency":false,"unstableConnection":true}'},
            {tag: "none", picks: [],
             stored: '{"lowFPS":false,"optimizeServerRoutes":false,"slowPerformance":false,"highPing":false,"lowestLatency":false,"unstableConnection":false}'},
            {tag: "one twice", picks: ["lowFPSButton", "lowFPSButton", "highPingButton"],
             stored: '{"lowFPS":false,"optimizeServerRoutes":false,"slowPerformance":false,"highPing":true,"lowestLatency":false,"unstableConnection":false}'},
            {tag: "all", picks: ["lowFPSButton", "optimizeServerRoutesButton", "slowPerformanceButton", "highPingButton",
                                 "lowestLatencyButton", "unstableConnectionButton"],
             stored: '{"lowFPS":true,"optimizeServerRoutes":true,"slowPerformance":true,"highPing":true,"lowestLatency":true,"unstableConnection":true}'},
        ]
    }
    function test_loginStoresTheAnswers(data) {
        const modal = open()
        mouseClick(item("pageIndicator2", modal))
        for (const pick of data.picks)
            mouseClick(item(pick, modal))
        // The indicator's way back and forth keeps the answers.
        mouseClick(item("pageIndicator0", modal))
        mouseClick(item("pageIndicator2", modal))
        mouseClick(item("nextPageButton", modal))
        compare(AppController.generalOnboardingSurvey, data.stored)
        compare(AppController.generalOnboardingState, Main.OnboardingState.SurveyDone)
        verify(!modalGeneralOnboarding.active)
        verify(!AppController.generalOnboardingCreateAccountClicked)
        compare(AppController.openedUrls, [])
    }

    function test_createAccount() {
        const modal = open()
        mouseClick(item("pageIndicator2", modal))
        mouseClick(item("slowPerformanceButton", modal))
        mouseClick(item("createAccountButton", modal))
        compare(AppController.openedUrls, ["https://127.0.0.1:9/register?utm_source=Software_V5&utm_medium=Login"
                                           + "&utm_campaign=onboarding_register&utm_content=alwayson"])
        verify(AppController.generalOnboardingCreateAccountClicked)
        compare(AppController.generalOnboardingState, Main.OnboardingState.NotShown)
        compare(JSON.parse(AppController.generalOnboardingSurvey).slowPerformance, true)
        verify(!modalGeneralOnboarding.active)
    }

    function test_choiceButtonColours() {
        const modal = open()
        mouseClick(item("pageIndicator2", modal))
        const button = item("highPingButton", modal)
        const label = findChild(button, "pickupLabel")
        const ground = findChild(button, "pickupBackground")
        mouseMove(modal, 5, 400)
        verify(Qt.colorEqual(ground.color, Theme.bar))
        verify(Qt.colorEqual(ground.border.color, Theme.highlight))
        verify(Qt.colorEqual(label.color, Theme.textLight))
        mouseClick(button)
        mouseMove(button, 10, 10)
        tryVerify(() => button.hovered)
        verify(Qt.colorEqual(ground.color, Theme.tint(Theme.accent)))
        verify(Qt.colorEqual(label.color, Theme.accent))
        mouseMove(modal, 5, 400)
        tryVerify(() => !button.hovered)
        verify(Qt.colorEqual(ground.color, Theme.bar))
        verify(Qt.colorEqual(ground.border.color, Theme.accent), "selected: red border")
        verify(Qt.colorEqual(label.color, Theme.accent))
        compare(item("surveyTitle", modal).text, "WHY DID YOU PICK US TO LEVEL UP<br> YOUR GAMING <b>EXPERIENCE?</b>")
    }

    // Which title parts show, by language; switched live from the page's own language box.
    function test_languageRules_data() {
        return [
            {tag: "en_US", gameplay: true, nextLevel: true, optimized: 120},
            {tag: "ru_RU", gameplay: false, nextLevel: true, optimized: 70},
            {tag: "zh_CN", gameplay: false, nextLevel: false, optimized: 120},
            {tag: "zh_TW", gameplay: false, nextLevel: false, optimized: 120},
            {tag: "pt_BR", gameplay: true, nextLevel: true, optimized: 120},
        ]
    }
    function test_languageRules(data) {
        const modal = open()
        AppController.applicationLanguage = data.tag
        compare(item("titleGameplay", modal).visible, data.gameplay)
        compare(item("titleExperience", modal).visible, data.gameplay)
        compare(item("titleOptimized", modal).font.pixelSize, data.optimized)
        mouseClick(item("pageIndicator1", modal))
        compare(item("titleNextLevel", modal).visible, data.nextLevel)
    }

    // Where a language shows a title in one part, that part says the whole phrase: the words of
    // the parts it hides are in it.
    function test_onePartTitlesSayItAll_data() {
        return [{tag: "ru_RU", page2: false}, {tag: "zh_CN", page2: true}, {tag: "zh_TW", page2: true}]
    }
    function test_onePartTitlesSayItAll(data) {
        verify(languageSwitch.use(data.tag))
        AppController.applicationLanguage = data.tag
        const modal = open()
        const words = name => item(name, modal).text.trim()
        for (const hidden of ["titleGameplay", "titleExperience"]) {
            verify(!item(hidden, modal).visible)
            verify(words("titleYour").indexOf(words(hidden)) >= 0, words("titleYour") + " lacks " + words(hidden))
        }
        if (data.page2) {
            verify(!item("titleNextLevel", modal).visible)
            verify(words("secondTitle").indexOf(words("titleNextLevel")) >= 0,
                   words("secondTitle") + " lacks " + words("titleNextLevel"))
        }
    }

    // The catalogue's breaks in Chinese leave no word's first letter at a line's end ("和高" over
    // "连接速度" parted "高连接" across the lines), and its lines are of a length (not a middle
    // line of half the others').
    function test_chineseCatalogueLinesEndOnWords_data() {
        return [
            {tag: "zh_CN", lines: ["这里有超过 2000 款游戏，", "让你以优质的连接和", "飞快的速度在线畅玩。"]},
            {tag: "zh_TW", lines: ["這裡有超過 2000 款遊戲，", "讓你以優質的連線和", "飛快的速度線上暢玩。"]},
        ]
    }
    function test_chineseCatalogueLinesEndOnWords(data) {
        speak(data.tag)
        const text = item("secondDescription", open()).text
        compare(text.split("<br>").map(line => line.replace(/<[^>]*>/g, "")), data.lines)
    }

    // The survey's title bolds whole words in the languages that part their words with blanks
    // (not "SPIEL<b>ERLEBNIS</b>"; Korean leaves a word's particle outside, as it may).
    function test_surveyTitleBoldsWholeWords_data() {
        return ["en_US", "pt_BR", "es_ES", "vi_VN", "ru_RU", "de_DE", "ar_SA"].map(l => ({tag: l}))
    }
    function test_surveyTitleBoldsWholeWords(data) {
        verify(languageSwitch.use(data.tag))
        const title = item("surveyTitle", open()).text
        verify(title.indexOf("<b>") >= 0, title)
        // A letter against the tag (an Arabic prefix joined by its stroke, "بـ", stands apart).
        const letter = "A-Za-z\u00c0-\u024f\u1e00-\u1eff\u0370-\u03ff\u0400-\u04ff\u0600-\u063f\u0641-\u06ff"
        verify(!new RegExp("[" + letter + "]<b>|</b>[" + letter + "]").test(title), title)
    }

    // The faces the window registers for Arabic, its bold cut among them: without them a text
    // here measures in whatever face the system has, narrower than the window draws it.
    FontLoader { source: "qrc:/qt/qml/quorvan/content/fonts/NotoSansArabic-Regular.ttf" }
    FontLoader { source: "qrc:/qt/qml/quorvan/content/fonts/NotoSansArabic-Bold.ttf" }

    // The first page's big word keeps to the room left of the player in every language, a long
    // one ("ĐÃ ĐƯỢC TỐI ƯU") at a smaller size, at both window sizes; so does the sentence under
    // it, a long one (Spanish's, Arabic's in its own face) on two lines, its ink off the player's
    // shoulder (1003 px from the page's left at 1440 x 810, 437 from the mirrored page's).
    function test_bigWordKeepsOffThePlayer_data() {
        const rows = []
        for (const locale of ["en_US", "es_ES", "vi_VN", "de_DE", "pt_BR", "ar_SA"])
            for (const r of [1, 0.75])
                rows.push({tag: locale + " " + r, locale: locale, r: r})
        return rows
    }
    function test_bigWordKeepsOffThePlayer(data) {
        speak(data.locale)
        resizeAspectRatio = data.r
        const modal = open()
        const word = item("titleOptimized", modal)
        waitForRendering(word)
        verify(word.width <= 640 * data.r + 0.5 && word.contentWidth <= 640 * data.r + 0.5,
               word.text + ": " + word.contentWidth + " px wide")
        const sentence = item("firstDescription", modal)
        verify(sentence.width <= 640 * data.r + 0.5 && sentence.contentWidth <= 640 * data.r + 0.5,
               sentence.text + ": " + sentence.contentWidth + " px wide")
        waitForRendering(sentence)
        const left = sentence.mapToItem(modal, (sentence.width - sentence.contentWidth) / 2, 0).x
        const right = left + sentence.contentWidth
        const room = Theme.rightToLeft ? left - 437 * data.r : 1003 * data.r - right
        verify(room >= 8, sentence.text + ": its ink " + [left, right] + " keeps " + room + " px off the shoulder")
    }

    function test_dragStripMovesTheWindow() {
        const modal = open()
        const strip = item("dragStrip", modal)
        mousePress(strip, 600, 30)
        mouseMove(strip, 660, 40)
        mouseMove(strip, 720, 50)
        mouseRelease(strip, 720, 50)
        compare(main.moves, 1)
        // The language box stands above the strip: a click on its upper edge opens it.
        const combo = item("languageComboBox", modal)
        mouseClick(combo, 20, 3)
        tryVerify(() => combo.popup.opened, 3000, "the box opens")
        combo.popup.close()
    }

    function test_smallWindow() {
        resizeAspectRatio = 0.75
        const modal = open()
        compare(item("titleOptimized", modal).font.pixelSize, 90)
        const combo = item("languageComboBox", modal)
        compare([combo.width, combo.height], [180, 48])
        compare(item("surveyGrid", modal).width, 768)
    }
}
