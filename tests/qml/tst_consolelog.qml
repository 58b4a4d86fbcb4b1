import QtQuick
import QtTest
import quorvan

// The developer's log window: it shows when made, the first line shows it once more, lines keep arriving while it is
// closed, and only the last thousand stay.
TestCase {
    id: testCase
    name: "ConsoleLog"
    when: windowShown

    Component {
        id: consoleComponent
        ConsoleLog {}
    }

    function init() {
        failOnWarning(/.*/)
        AppController.reset()
    }

    function line(n, level) {
        return "<font color='" + (level === "Warning" ? "orange" : "") + "'>[" + (level || "Info")
                + "] [ImagesCache] line " + n + "</font>"
    }
    function plainLines(list) {
        return list.getText(0, list.length).split(/[\n\u2028\u2029]/).filter(t => t.length > 0)
    }

    function test_firstLineShowsTheWindowOnce() {
        const log = createTemporaryObject(consoleComponent, testCase)
        const list = findChild(log, "logList")
        verify(log.visible, "shown when made")
        verify(!log.shown)
        log.hide()

        AppController.newLogLine(line(0))
        verify(log.visible && log.shown)
        log.close()
        verify(!log.visible)

        AppController.newLogLine(line(1, "Warning"))
        AppController.newLogLine(line(2))
        verify(!log.visible, "a closed window stays closed")
        compare(list.logModel, [line(0), line(1, "Warning"), line(2)])
        compare(plainLines(list), ["[Info] [ImagesCache] line 0", "[Warning] [ImagesCache] line 1",
                                   "[Info] [ImagesCache] line 2"])
        compare(list.cursorPosition, list.length)
    }

    function test_keepsTheLastThousandLines() {
        const log = createTemporaryObject(consoleComponent, testCase)
        const list = findChild(log, "logList")
        for (let n = 0; n < 1003; ++n)
            AppController.newLogLine(line(n))
        compare(list.logModel.length, 1000)
        compare(list.logModel[0], line(3))
        compare(list.logModel[999], line(1002))
        const shown = plainLines(list)
        compare(shown.length, 1000)
        compare(shown[0], "[Info] [ImagesCache] line 3")
        compare(shown[999], "[Info] [ImagesCache] line 1002")
    }
}
