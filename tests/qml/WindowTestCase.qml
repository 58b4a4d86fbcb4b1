import QtQuick
import QtTest
import quorvan

// The program's own main window over the stand-ins: each test makes its windows, and the
// stand-ins the window reads from its start begin every test fresh. The window is hidden unless
// a test gives its own `mainComponent`: the lists lay out their rows only in a shown window.
TestCase {
    id: windowCase

    when: windowShown

    property Component mainComponent: Component {
        Main { visible: false }
    }

    // A test resets the further stand-ins it uses itself.
    function resetWindowStandIns() {
        LoginController.reset()
        AppController.reset()
        GeneralSettingsController.reset()
        OnBoardingController.reset()
        GamePageController.reset()
        ErrorInterface.reset()
    }

    // A window whose page stack has its first page.
    function makeWindow() {
        const window = createTemporaryObject(mainComponent, windowCase)
        verify(window, "Main.qml loads")
        const pages = findChild(window, "pagesLoader")
        verify(pages, "the page stack")
        tryCompare(pages, "status", Loader.Ready)
        return {window: window, pages: pages}
    }

    // The page `source` opened as `name` with `data` over the home page, as a click on the home
    // page opens it.
    function openOverHome(pages, source, name, data) {
        pages.navigate("views/HomePage/HomePage", "HomePage")
        pages.navigate(source, name, data)
        tryCompare(pages, "currentPage", name)
        return pages.item
    }
}
