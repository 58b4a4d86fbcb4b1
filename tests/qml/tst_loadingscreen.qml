import QtQuick
import QtQuick.Controls
import QtTest
import quorvan

// The loading screen against stand-in controllers: the completion of a sign-in, the continent
// marks, the progress and the multi-internet row.
PageTestCase {
    id: testCase
    name: "LoadingScreen"
    width: 1440
    height: 810

    WindowStandIn {
        id: main
        property real width: 1440
        property real height: 810
        fontAwesome: "Ubuntu"
        property int visibility: Window.Windowed
        property bool isLogged: false
        property bool isNetworkmapFinished: false
        property bool isSidebarNavbarVisible: false
        property var steps: []
        property var toasts: []
        function step(name) { steps = steps.concat([name]) }
        onIsLoggedChanged: step("isLogged")
        onIsNetworkmapFinishedChanged: step("isNetworkmapFinished")
        onIsSidebarNavbarVisibleChanged: step("isSidebarNavbarVisible")
        function reportMainScreen() { step("reportMainScreen") }
        function startTrayNotification() { step("startTrayNotification") }
        function showToast(text, severity, seconds) { toasts = toasts.concat([severity]) }
        function startSystemMove() {}
        function showMinimized() {}
        function close() {}
    }

    QtObject {
        id: pagesLoader
        function navigate(source, name) { main.step("navigate:" + name) }
    }

    Component {
        id: screenComponent
        LoadingScreen {}
    }

    function init() {
        failOnWarning(/.*/)
        AppController.reset()
        GeneralSettingsController.reset()
        OnBoardingController.reset()
        MultiInternetController.reset()
        NetworkMapController.reset()
        main.visibility = Window.Windowed
        main.isLogged = false
        main.isNetworkmapFinished = false
        main.isSidebarNavbarVisible = false
        main.steps = []
        main.toasts = []
    }

    function makeScreen(properties) {
        const screen = createTemporaryObject(screenComponent, testCase, properties || {})
        verify(screen, "LoadingScreen.qml loads")
        return screen
    }

    function test_completion_data() {
        return [
            {tag: "optimise at start", activate: true, success: true, minimized: false, proxy: 1, toast: []},
            {tag: "do not optimise at start", activate: false, success: true, minimized: false, proxy: 0, toast: []},
            {tag: "map failed", activate: true, success: false, minimized: false, proxy: 0, toast: ["error"]},
            {tag: "minimised window", activate: true, success: true, minimized: true, proxy: 1, toast: []},
        ]
    }
    function test_completion(data) {
        GeneralSettingsController.activateWhenStart = data.activate
        main.visibility = data.minimized ? Window.Minimized : Window.Windowed
        const screen = makeScreen({isLogin: true})
        NetworkMapController.networkMapCompleted(data.success)
        compare(AppController.calls.filter(c => c === "startProxy").length, data.proxy)
        compare(main.toasts, data.toast)
        const expected = ["isLogged", "isNetworkmapFinished", "reportMainScreen", "isSidebarNavbarVisible"]
        if (data.minimized)
            expected.push("startTrayNotification")
        expected.push("navigate:HomePage")
        compare(main.steps, expected, "every step before the page goes")
        verify(!OnBoardingController.firstOnboardingCarouselUsage)
        verify(!screen.isLogin)

        NetworkMapController.networkMapCompleted(true)
        compare(main.steps.length, expected.length, "a second completion changes nothing")
        compare(AppController.calls.filter(c => c === "startProxy").length, data.proxy)
    }

    function test_coverIgnoresCompletion() {
        OnBoardingController.firstOnboardingCarouselUsage = false
        OnBoardingController.carouselUsageWrites = 0
        makeScreen({isLogin: false})
        NetworkMapController.networkMapCompleted(true)
        compare(main.steps, [])
        compare(AppController.calls, [])
        const page = makeScreen({isLogin: true})
        NetworkMapController.networkMapCompleted(true)
        compare(OnBoardingController.carouselUsageWrites, 0, "a flag already false is not written")
    }

    function continentStates(screen) {
        const repeater = findChild(screen, "continentsRepeater")
        verify(repeater)
        compare(repeater.count, 6)
        const states = []
        for (let i = 0; i < 6; ++i) {
            const entry = repeater.itemAt(i)
            const label = findChild(entry, "continentLabel")
            const dot = findChild(entry, "continentDot")
            compare(String(label.color), String(entry.marked ? Theme.textLight : Theme.textMuted))
            compare(String(dot.color), String(entry.marked ? Theme.accent : Theme.track))
            states.push(entry.marked)
        }
        return states
    }

    function test_continents_data() {
        return [
            {tag: "Europe", smart: true, set: 4, marks: [false, false, true, false, false, false]},
            {tag: "both Americas", smart: true, set: 3, marks: [true, true, false, false, false, false]},
            {tag: "none", smart: true, set: 0, marks: [false, false, false, false, false, false]},
            {tag: "smart optimisation off", smart: false, set: 4, marks: [true, true, true, true, true, true]},
        ]
    }
    function test_continents(data) {
        GeneralSettingsController.smartOptimization = data.smart
        const screen = makeScreen()
        compare(continentStates(screen), [true, true, true, true, true, true])
        NetworkMapController.continentDefined(data.set)
        compare(continentStates(screen), data.marks)
        compare(findChild(screen, "continentsRepeater").itemAt(2).label, "Europe")
    }

    function test_progress() {
        const screen = makeScreen()
        const bar = findChild(screen, "progressBar")
        compare(findChild(screen, "percentageLabel").text, "0%")
        tryCompare(bar, "value", 1)
        NetworkMapController.progress = 42
        NetworkMapController.status = "Pinging <b>bridges</b>"
        compare(findChild(screen, "percentageLabel").text, "42%")
        compare(findChild(screen, "networkMapStatus").text, "Pinging <b>bridges</b>")
        compare(findChild(screen, "networkMapStatus").textFormat, Text.PlainText)
        tryCompare(bar, "value", 43)
        NetworkMapController.progress = 99
        tryCompare(bar, "position", 1)
        verify(findChild(screen, "rotationAnimation").running)
    }

    function test_adapters_data() {
        return [
            {tag: "one connection", enabled: true, names: ["Ethernet"], lines: 0},
            {tag: "three connections", enabled: true, names: ["Ethernet", "Wi-Fi", "<b>USB</b>"], lines: 2},
            {tag: "multi-internet off", enabled: false, names: ["Ethernet", "Wi-Fi"], lines: -1},
            {tag: "no connection", enabled: true, names: [], lines: -1},
        ]
    }
    function test_adapters(data) {
        MultiInternetController.enableMultiInternet = data.enabled
        const screen = makeScreen({visible: false})
        MultiInternetController.interfaces = data.names
        screen.visible = true
        const loader = findChild(screen, "loaderMultiInternetAdapters")
        compare(loader.active, data.lines >= 0)
        if (data.lines < 0)
            return
        tryCompare(loader, "status", Loader.Ready)
        const row = loader.item
        const labels = []
        for (let i = 0; i < row.children.length; ++i) {
            if (row.children[i].objectName === "adapterName")
                labels.push(row.children[i])
        }
        compare(labels.map(label => label.text), data.names)
        verify(labels.every(label => label.textFormat === Text.PlainText))
        compare(labels.filter(label => findChild(label, "adapterSeparator").visible).length, data.lines)
    }

    function test_blocksThePointer() {
        const screen = makeScreen()
        const blocker = findChild(screen, "blockerMouseArea")
        verify(blocker.visible && blocker.enabled && blocker.hoverEnabled)
        compare(blocker.acceptedButtons, Qt.AllButtons)
        screen.visible = false
        verify(!blocker.enabled)
        verify(!findChild(screen, "rotationAnimation").running)
    }
}
