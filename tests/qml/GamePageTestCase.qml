import QtQuick
import QtTest
import quorvan

// The game page's tests, in two files so that ctest runs them side by side: each builds the
// program's window and the page anew for every row, which costs a busy machine a core for
// minutes when one process runs them all. The game page against a recording stand-in of its
// controller: what it shows for the controller's values, and what its actions write, call and
// report.
WindowTestCase {
    id: gamePageCase

    function init() {
        failOnWarning(/.*/)
        resetWindowStandIns()
        SysMonController.reset()
        connectionsModel.names = []
    }

    // A window showing the game page of game 7 ("Demo Arena"), with `values` set on the stand-in
    // controller first and `data` added to the page's opening values.
    function openPage(values, data) {
        const m = makeWindow()
        for (const key in values || {})
            GamePageController[key] = values[key]
        const opening = {"appId": 7, "gameName": "Demo Arena", "category": "Game"}
        for (const key in data || {})
            opening[key] = data[key]
        m.page = openOverHome(m.pages, "views/GamePage/GamePage", "GamePage", opening)
        verify(m.page)
        GamePageController.startRecording()
        AppController.calls = []
        AppController.tracked = []
        return m
    }

    // The window's scale, once its animation has ended.
    function setScale(m, r) {
        m.window.resizeAspectRatio = r
        tryCompare(m.window, "resizeAspectRatio", r)
    }

    // Confirms a dialog once it is open over the dimmed window, which clears as it closes.
    function confirmOverDimmedWindow(m, dialog) {
        tryCompare(dialog, "opened", true)
        verify(m.window.overlay)
        dialog.rightButtonClicked()
        tryCompare(dialog, "opened", false)
        verify(!m.window.overlay)
    }

    function child(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }

    function snackBar(m) {
        const bar = child(m.window, "snackBarComponent")
        return m.window.isSnackBarComponentVisible ? {message: bar.message, severity: bar.severity, aux: bar.auxMessage} : null
    }
}
