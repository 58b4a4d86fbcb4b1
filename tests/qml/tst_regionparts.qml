import QtQuick
import QtTest
import quorvan

// The parts of the region selection on their own: the way card's looks and clicks, the FAQ
// entry that its owner opens, and the dialog's option button.
TestCase {
    id: testCase
    name: "RegionParts"
    when: windowShown
    visible: true
    width: 800
    height: 600

    WindowStandIn { id: main }

    Component {
        id: cardComponent
        CardServerSelection { width: 320 }
    }
    Component {
        id: faqComponent
        DropDownFAQ { width: 272 }
    }
    Component {
        id: buttonComponent
        FAQButton { buttonText: "Automatic" }
    }
    SignalSpy { id: cardSpy; signalName: "mouseAreaClicked" }
    SignalSpy { id: faqSpy; signalName: "openInfo" }
    SignalSpy { id: buttonSpy; signalName: "buttonClicked" }

    function init() {
        failOnWarning(/.*/)
        main.isTutorialRunning = false
        cardSpy.clear()
        faqSpy.clear()
        buttonSpy.clear()
    }

    function colour(actual, expected, message) {
        verify(Qt.colorEqual(actual, expected), (message || "") + ": " + actual + " instead of " + expected)
    }
    function item(parentItem, name) {
        const found = findChild(parentItem, name)
        verify(found, name)
        return found
    }

    function test_cardLooks_data() {
        return [
            {tag: "never set", props: {}, frame: Theme.transparent, ring: Theme.input, ringBorder: Theme.track, dot: false,
             tagShown: true, tagText: "Not Available", tagColour: Theme.textMuted, tagBg: Theme.notAvailableBg,
             title: Theme.textDim, text: "This Game does not have  server selection.", textColour: Theme.track,
             cursor: Qt.ArrowCursor},
            {tag: "automatic, available, selected", props: {type: "automatic", enabled: true, selected: true, cardAuxText: "Pick"},
             frame: Theme.green, ring: Theme.green, ringBorder: Theme.transparent, dot: true,
             tagShown: true, tagText: "Recommended", tagColour: Theme.green, tagBg: Theme.recommendedBg,
             title: Theme.textLight, text: "Pick", textColour: Theme.textMuted, cursor: Qt.PointingHandCursor},
            {tag: "automatic, unavailable", props: {type: "automatic"}, frame: Theme.transparent, ring: Theme.input,
             ringBorder: Theme.track, dot: false, tagShown: true, tagText: "Not Available", tagColour: Theme.textMuted,
             tagBg: Theme.notAvailableBg, title: Theme.textDim, text: "This Game does not have automatic server selection.",
             textColour: Theme.track, cursor: Qt.ArrowCursor},
            {tag: "manual, available", props: {type: "manual", enabled: true, cardAuxText: "By hand"},
             frame: Theme.transparent, ring: Theme.transparent, ringBorder: Theme.radioRing, dot: false, tagShown: false,
             tagText: "Not Available", tagColour: Theme.textMuted, tagBg: Theme.notAvailableBg, title: Theme.textLight,
             text: "By hand", textColour: Theme.textMuted, cursor: Qt.PointingHandCursor},
            {tag: "community, selected, unavailable", props: {type: "community", selected: true},
             frame: Theme.green, ring: Theme.green, ringBorder: Theme.transparent, dot: true, tagShown: true,
             tagText: "Not Available", tagColour: Theme.textMuted, tagBg: Theme.notAvailableBg, title: Theme.textDim,
             text: "This Game does not have community server selection.", textColour: Theme.track, cursor: Qt.ArrowCursor},
        ]
    }
    function test_cardLooks(data) {
        const card = createTemporaryObject(cardComponent, testCase, data.props)
        colour(card.border.color, data.frame, "frame")
        colour(item(card, "radioRing").color, data.ring, "ring")
        colour(item(card, "radioRing").border.color, data.ringBorder, "ring border")
        compare(item(card, "innerDot").visible, data.dot, "dot")
        compare(item(card, "cardTag").visible, data.tagShown, "tag shown")
        compare(item(card, "recTextAuto").text, data.tagText)
        colour(item(card, "recTextAuto").color, data.tagColour, "tag text")
        colour(item(card, "cardTag").color, data.tagBg, "tag ground")
        colour(item(card, "cardTitle").color, data.title, "title")
        compare(item(card, "cardDescription").text, data.text)
        colour(item(card, "cardDescription").color, data.textColour, "description")
        compare(item(card, "cardMouseArea").cursorShape, data.cursor)
    }

    // The sentence of an unavailable card names its way in the window's language, and its tag
    // and the available tag take one form ("متاح" / "غير متاح", no article on one alone).
    function test_cardSentenceInArabic() {
        verify(languageSwitch.use("ar_SA"))
        try {
            for (const [type, word] of [["manual", "يدويًا"], ["automatic", "تلقائيًا"], ["community", "من المجتمع"]]) {
                const card = createTemporaryObject(cardComponent, testCase, {type: type})
                const sentence = item(card, "cardDescription").text
                compare(sentence, "لا تتيح هذه اللعبة اختيار الخادم " + word + ".")
                verify(!/[A-Za-z]/.test(sentence), "no English word in " + sentence)
            }
            compare(qsTranslate("StatusTag", "Available"), "متاح")
            compare(qsTranslate("CardServerSelection", "Not Available"), "غير متاح")
            compare(qsTranslate("HardwareInfoCard", "%1%2MHz").arg(3600).arg(" "), "3600 ميغاهرتز")
        } finally {
            languageSwitch.reset()
        }
    }

    function test_cardTagFollowsItsText() {
        const card = createTemporaryObject(cardComponent, testCase, {type: "automatic", enabled: true})
        waitForRendering(card)
        const tag = item(card, "cardTag")
        tryCompare(tag, "width", item(card, "recTextAuto").width + 15)
        compare(tag.height, 26)
    }

    // The compact card is 240 wide: a long way name stays on one line and inside the card's
    // margins, drawn smaller; a short one keeps its size.
    function test_cardTitleStaysInsideTheCard_data() {
        return [
            {tag: "German community, compact", width: 240, title: "Auswahl eines Community-Servers", shrinks: true},
            {tag: "short, compact", width: 240, title: "Manual", shrinks: false},
            {tag: "German community, large", width: 320, title: "Auswahl eines Community-Servers"},
        ]
    }
    function test_cardTitleStaysInsideTheCard(data) {
        const card = createTemporaryObject(cardComponent, testCase,
                                           {type: "community", enabled: true, width: data.width, cardTitle: data.title})
        waitForRendering(card)
        const title = item(card, "cardTitle")
        const end = title.mapToItem(card, title.contentWidth, 0).x
        verify(end <= card.width - 24 + 0.5,
               data.tag + ": the title ends at " + end + ", past the card's margin at " + (card.width - 24))
        compare(title.lineCount, 1, "one line")
        verify(!title.truncated, data.tag + ": the whole name, not cut short")
        if (data.shrinks !== undefined)
            compare(title.font.pixelSize < 15, data.shrinks, "drawn smaller: " + title.font.pixelSize)
    }

    function test_cardClicks_data() {
        return [{tag: "available", enabled: true, count: 1}, {tag: "unavailable", enabled: false, count: 0}]
    }
    function test_cardClicks(data) {
        const card = createTemporaryObject(cardComponent, testCase, {type: "manual", enabled: data.enabled, cardTitle: "Manual"})
        cardSpy.target = card
        waitForRendering(card)
        // On the title, which lies above the card's mouse area, and on the ring.
        const title = item(card, "cardTitle")
        mouseClick(title, 2, 2)
        mouseClick(item(card, "radioRing"), 7, 7)
        compare(cardSpy.count, 2 * data.count)
        verify(!card.selected, "the page sets the selection")
    }

    function test_cardFrameHiddenDuringTheTour() {
        const card = createTemporaryObject(cardComponent, testCase, {type: "manual", enabled: true, selected: true})
        main.isTutorialRunning = true
        colour(card.border.color, Theme.transparent)
        colour(item(card, "radioRing").color, Theme.green)
        main.isTutorialRunning = false
        colour(card.border.color, Theme.green)
    }

    function test_faqEntryOpensOnlyWhenItsOwnerSaysSo() {
        const faq = createTemporaryObject(faqComponent, testCase, {title: "Automatic", primaryText: "First",
                                                                   secondaryText: "Second"})
        faqSpy.target = faq
        waitForRendering(faq)
        compare(faq.height, 51)
        compare(faq.iconChevronDown.rotation, 360)
        mouseClick(item(faq, "rectangleAutoMouseArea"))
        compare(faqSpy.count, 1)
        verify(!faq.rectTextDropdown.visible)
        faq.rectTextDropdown.visible = true
        compare(faq.iconChevronDown.rotation, 180)
        const first = item(faq, "labelAutoInfoFirst")
        const second = item(faq, "labelAutoInfoSecond")
        compare(faq.rectTextDropdown.height, first.height + second.height + 15)
        tryCompare(faq, "height", 51 + faq.rectTextDropdown.height)
        faq.rectTextDropdown.visible = false
        compare(faq.iconChevronDown.rotation, 360)
        tryCompare(faq, "height", 51)
    }

    function test_faqButton() {
        const button = createTemporaryObject(buttonComponent, testCase)
        buttonSpy.target = button
        waitForRendering(button)
        colour(item(button, "faqButtonText").color, Theme.textMuted)
        colour(item(button, "faqButtonBackground").border.color, Theme.transparent)
        compare(button.implicitWidth, item(button, "faqButtonText").implicitWidth + 28)
        mouseClick(button)
        compare(buttonSpy.count, 1)
        verify(!button.isSelected)
        button.isSelected = true
        colour(item(button, "faqButtonText").color, Theme.textLight)
        colour(item(button, "faqButtonBackground").border.color, Theme.green)
        mouseClick(button)
        compare(buttonSpy.count, 2)
        verify(button.isSelected)
    }
}
