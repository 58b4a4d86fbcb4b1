import QtQuick
import QtTest
import quorvan

// The satisfaction survey pop-over on a host shaped like the main window's loader: its sizes
// and folding, the wheel, the comment's limit, the submission's outcomes and its texts; then on
// the real main window: who may open it and when.
Item {
    id: host
    width: 1000
    height: 700

    WindowStandIn {
        id: main
        property real height: host.height
        property bool blur: false
    }

    // What lies beneath the pop-over: it counts the wheel turns that reach it.
    MouseArea {
        id: beneath
        anchors.fill: parent
        property int wheels: 0
        onWheel: wheel => wheels += 1
    }

    Loader {
        id: popOverCSAT
        property var connectionId
        property var appName
        property string appIcon: ""
        property bool openCSAT: false
        property bool expanded: false
        property bool answered: false
        property var answeredConnectionId
        property int chosenRating: 0
        active: openCSAT && !main.blur
        visible: active
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 32
        sourceComponent: PopOverCSAT {}
    }

    TestCase {
        id: testCase
        name: "PopOverCSAT"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
            AppController.reset()
            ProfileController.reset()
            main.blur = false
            popOverCSAT.openCSAT = false
            popOverCSAT.answered = false
            popOverCSAT.answeredConnectionId = undefined
            popOverCSAT.chosenRating = 0
            beneath.wheels = 0
        }

        function child(name) {
            const found = findChild(popOverCSAT.item, name)
            verify(found, name + " exists")
            return found
        }

        function open(expanded) {
            popOverCSAT.connectionId = "c-1"
            popOverCSAT.appName = "Pocket Tactics"
            popOverCSAT.appIcon = "image://appicon/7"
            popOverCSAT.expanded = expanded
            popOverCSAT.openCSAT = true
            tryVerify(() => popOverCSAT.item !== null, 2000, "a pop-over is made")
            // It shoots up from below the window and settles.
            const header = child("popOverCSATHeader")
            verify(header.y > 0)
            tryCompare(header, "y", 0, 2000)
            return popOverCSAT.item
        }

        function clickHeader() {
            mouseClick(child("popOverCSATHeader"))
        }

        function rate(index) {
            mouseClick(child("rateEmojiButton" + index))
        }

        function test_heightsOfItsStates() {
            const popover = open(true)
            tryCompare(popover, "height", 345, 3000)
            compare(popover.width, 430)
            compare(child("popOverCSATChevron").rotation, 180)
            clickHeader()
            verify(!popOverCSAT.expanded)
            tryCompare(popover, "height", 72, 3000)
            tryCompare(child("popOverCSATChevron"), "rotation", 0, 3000)
            verify(!child("popOverCSATContent").visible)
            // Unfolded with the comment area open: the larger body; folding keeps what was typed.
            clickHeader()
            tryCompare(popover, "height", 345, 3000)
            mouseClick(child("addCommentButton"))
            tryCompare(popover, "height", 430, 3000)
            child("feedbackText").text = "kept"
            clickHeader()
            tryCompare(popover, "height", 72, 3000)
            clickHeader()
            tryCompare(popover, "height", 430, 3000)
            compare(child("feedbackText").text, "kept")
            // The bottom-right corner stays put.
            compare(popover.mapToItem(host, popover.width, popover.height), Qt.point(host.width - 32, host.height - 32))
        }

        function test_wheelIsKeptOverTheBodyOnly() {
            const popover = open(true)
            tryCompare(popover, "height", 345, 3000)
            const body = child("popOverCSATBody")
            mouseWheel(body, body.width / 2, body.height - 100, 0, -120)
            compare(beneath.wheels, 0, "the body keeps the wheel")
            const header = child("popOverCSATHeader")
            mouseWheel(header, header.width / 2, 20, 0, -120)
            compare(beneath.wheels, 1, "the header lets it through")
        }

        function test_commentLimit_data() {
            const a200 = "a".repeat(200)
            const emoji = "\ud83d\ude00"
            return [
                {tag: "typed at the end", start: a200, at: 200, add: "b", text: a200},
                {tag: "typed mid-text", start: "a".repeat(100) + "z".repeat(100), at: 100, add: "b",
                 text: "a".repeat(100) + "z".repeat(100)},
                {tag: "180 + 50 pasted keeps 20", start: "a".repeat(180), at: 180, add: "0123456789".repeat(5),
                 text: "a".repeat(180) + "01234567890123456789"},
                {tag: "an emoji at the limit goes whole", start: "a".repeat(199), at: 199, add: emoji, text: "a".repeat(199)},
                {tag: "set as a whole keeps its first 200", start: "b".repeat(20) + a200, at: -1, add: "", text: "b".repeat(20) + "a".repeat(180)},
                {tag: "markup stays plain text", start: "", at: 0, add: "<b>bold</b>", text: "<b>bold</b>"},
            ]
        }
        function test_commentLimit(data) {
            open(true)
            mouseClick(child("addCommentButton"))
            const field = child("feedbackText")
            field.text = data.start
            if (data.at >= 0) {
                field.cursorPosition = data.at
                field.insert(data.at, data.add)
            }
            compare(field.text, data.text)
            compare(child("letterCount").text, data.text.length + "/200")
        }

        function test_placeholderAndToggle() {
            open(true)
            const placeholder = child("innerPlaceholderText")
            compare(child("commentText").text, "Add comment")
            compare(child("commentIcon").text, "\uf067")
            compare(child("letterCount").opacity, 0)
            mouseClick(child("addCommentButton"))
            compare(child("commentText").text, "Remove comment")
            compare(child("commentIcon").text, "\uf1f8")
            compare(child("letterCount").text, "0/200")
            verify(placeholder.visible)
            child("feedbackText").forceActiveFocus()
            verify(!placeholder.visible, "focus hides the placeholder")
            child("feedbackText").text = "gone"
            mouseClick(child("addCommentButton"))
            compare(child("feedbackText").text, "")
            verify(!popOverCSAT.item.commentFieldOpen)
        }

        function test_ratingSelection() {
            open(true)
            const send = child("sendButton")
            verify(!send.enabled, "no rating, no submission")
            verify(Qt.colorEqual(child("sendButtonBackground").color, Theme.highlight))
            compare(child("sendButtonText").opacity, 0.4)
            rate(1)
            compare(child("evaluationButtonsGroup").selectedButtonIndex, 1)
            verify(send.enabled)
            verify(Qt.colorEqual(child("sendButtonBackground").color, Theme.primary))
            rate(2)
            compare(child("evaluationButtonsGroup").selectedButtonIndex, 2)
            verify(!child("rateEmojiButton1").checked)
            rate(2)
            verify(child("rateEmojiButton2").checked, "a rating is changed, never withdrawn")
        }

        function test_dontShowAgainCountsOnlyAtSubmit() {
            AppController.dontShowCsat = true
            AppController.calls = []
            open(true)
            mouseClick(child("checkboxComponent"))
            verify(child("checkboxComponent").checked)
            mouseClick(child("dontShowText"))
            verify(!child("checkboxComponent").checked, "the label toggles it too")
            mouseClick(child("closeButton"))
            verify(!popOverCSAT.openCSAT)
            verify(AppController.dontShowCsat, "closing stores nothing")
            compare(ProfileController.csatReports, [])
        }

        // The stored choice is written before the report goes; the button is dead until the reply.
        function test_submission_data() {
            return [
                {tag: "delivered", tick: true, delivered: true},
                {tag: "not delivered", tick: false, delivered: false},
            ]
        }
        function test_submission(data) {
            AppController.dontShowCsat = !data.tick
            open(true)
            let storedAtSend
            const snapshot = () => storedAtSend = AppController.dontShowCsat
            ProfileController.csatReportsChanged.connect(snapshot)
            rate(2)
            if (data.tick)
                mouseClick(child("checkboxComponent"))
            mouseClick(child("addCommentButton"))
            child("feedbackText").text = "ok"
            mouseClick(child("sendButton"))
            mouseClick(child("sendButton"))
            ProfileController.csatReportsChanged.disconnect(snapshot)
            compare(ProfileController.csatReports.length, 1, "a double click sends once")
            compare(ProfileController.csatReports[0], {"request": 1, "connectionId": "c-1", "score": 3, "feedback": "ok"})
            compare(storedAtSend, data.tick)
            verify(!child("sendButton").enabled)
            // The rating changed while sending: the score sent is the one recorded.
            rate(0)
            ProfileController.csatReportFinished(1, data.delivered, data.delivered ? 200 : 500)
            compare(popOverCSAT.openCSAT, !data.delivered)
            compare(popOverCSAT.answered, data.delivered)
            if (data.delivered) {
                compare(popOverCSAT.answeredConnectionId, "c-1")
                compare(popOverCSAT.chosenRating, 3)
                tryVerify(() => popOverCSAT.item === null, 2000, "the pop-over goes")
            } else {
                verify(child("sendButton").enabled, "a failure gives the button back")
                compare(popOverCSAT.chosenRating, 0)
                mouseClick(child("sendButton"))
                compare(ProfileController.csatReports.length, 2)
                compare(ProfileController.csatReports[1].score, 1)
            }
        }

        function test_repliesOfOtherShowingsRecordNothing() {
            open(true)
            rate(2)
            mouseClick(child("sendButton"))
            ProfileController.csatReportFinished(7, true, 200)
            verify(popOverCSAT.openCSAT, "another request's reply")
            // Closed mid-request: the reply that follows finds no showing.
            mouseClick(child("closeButton"))
            tryVerify(() => popOverCSAT.item === null, 2000)
            ProfileController.csatReportFinished(1, true, 200)
            verify(!popOverCSAT.answered)
            compare(popOverCSAT.chosenRating, 0)
        }

        function test_blurGivesAFreshPopover() {
            open(true)
            rate(1)
            clickHeader()
            main.blur = true
            tryVerify(() => popOverCSAT.item === null, 2000, "a blurring modal removes it")
            main.blur = false
            tryVerify(() => popOverCSAT.item !== null, 2000)
            tryCompare(child("popOverCSATHeader"), "y", 0, 2000)
            verify(!child("rateEmojiButton1").checked, "no rating")
            verify(!popOverCSAT.item.commentFieldOpen)
            tryCompare(popOverCSAT.item, "height", 72, 3000)
        }

        function test_texts() {
            open(true)
            const expected = ["Rate your connection", "Bad", "Regular", "Great", "Add comment", "Don't show again", "Close",
                              "Submit", "Help us understand your choice! Tell us your reasons. Your feedback is important!"]
            let texts = new Set()
            const walk = item => {
                if (typeof item.text === "string")
                    texts.add(item.text)
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
                if (item.contentItem && item.contentItem !== item)
                    walk(item.contentItem)
            }
            walk(popOverCSAT.item)
            for (const text of expected)
                verify(texts.has(text), text)
        }
    }

    // The real window: who opens the pop-over and when.
    WindowTestCase {
        id: hostCase
        name: "PopOverCSATHost"

        function init() {
            failOnWarning(/.*/)
            resetWindowStandIns()
            ProfileController.reset()
        }

        function test_secondOpeningIsIgnored() {
            const window = createTemporaryObject(mainComponent, hostCase)
            const loader = findChild(window, "popOverCSAT")
            window.openPopOverCSAT("c-1", "Pocket Tactics", "image://appicon/7", false)
            tryVerify(() => loader.item !== null, 2000)
            window.openPopOverCSAT("c-2", "Other", "image://appicon/8", true)
            compare(loader.connectionId, "c-1")
            verify(!loader.expanded, "it stays folded")
        }

        function test_displayCsat_data() {
            return [
                {tag: "nothing in the way", overlay: false, error: false, dontShow: false, opens: true},
                {tag: "a cover is up", overlay: true, error: false, dontShow: false, opens: false},
                {tag: "the error dialog is up", overlay: false, error: true, dontShow: false, opens: false},
                {tag: "don't show again", overlay: false, error: false, dontShow: true, opens: false},
            ]
        }
        function test_displayCsat(data) {
            const window = createTemporaryObject(mainComponent, hostCase)
            const loader = findChild(window, "popOverCSAT")
            AppController.dontShowCsat = data.dontShow
            if (data.error) {
                window.modalDialog.active = true
                tryVerify(() => window.modalDialog.item !== null, 2000)
            }
            window.overlay = data.overlay
            ErrorInterface.displayCsat("c-9", "Pocket Tactics", "image://appicon/7")
            compare(loader.openCSAT, data.opens)
            if (data.opens) {
                compare(loader.connectionId, "c-9")
                compare(loader.appIcon, "image://appicon/7")
                verify(loader.expanded)
            }
            // The last-session card's button opens it whatever was stored.
            if (data.dontShow) {
                window.openPopOverCSAT("c-9", "Pocket Tactics", "image://appicon/7", true)
                verify(loader.openCSAT)
            }
        }
    }
}
