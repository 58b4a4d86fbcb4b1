import QtQuick
import QtTest
import quorvan

// A game's icon: one load at completion, one per later change, and the default game icon for
// anything that cannot be shown.
TestCase {
    id: testCase
    name: "AppIcon"
    when: windowShown

    readonly property string defaultIcon: "qrc:/qt/qml/quorvan/content/assets/images/default-game-icon.png"
    readonly property string existing: "qrc:/qt/qml/quorvan/content/assets/images/default_process.png"
    readonly property string missing: "qrc:/qt/qml/quorvan/content/assets/images/flags/XX.png"
    readonly property string unreadable: "file:///nonexistent/quorvan-missing.png"

    Component {
        id: iconComponent
        AppIcon { iconSource: testCase.existing }
    }
    Component {
        id: emptyIconComponent
        AppIcon { iconSource: testCase.nothing }
    }
    readonly property string nothing: ""

    function init() {
        failOnWarning(/.*/)
        AppIconsController.reset()
    }

    function test_loadsOnceAtCompletionThenOncePerChange() {
        const icon = createTemporaryObject(iconComponent, testCase)
        verify(icon.componentLoaded)
        compare(AppIconsController.loads, [existing])
        compare(String(icon.source), existing)
        tryCompare(icon, "status", Image.Ready)

        icon.iconSource = defaultIcon
        icon.iconSource = existing
        compare(AppIconsController.loads, [existing, defaultIcon, existing])
    }

    // An icon left empty from the start keeps the default game icon and asks for nothing; one
    // emptied later is handed over like any other source.
    function test_emptyFromTheStartKeepsTheDefault() {
        const icon = createTemporaryObject(emptyIconComponent, testCase)
        verify(icon.componentLoaded)
        compare(AppIconsController.loads, [])
        compare(String(icon.source), defaultIcon)
        tryCompare(icon, "status", Image.Ready)
        icon.iconSource = existing
        icon.iconSource = ""
        compare(AppIconsController.loads, [existing, ""])
    }

    function test_aPictureThatCannotLoadGivesTheDefault() {
        // A picture of the module that this build lacks is never tried: the default stays.
        const lacking = createTemporaryObject(iconComponent, testCase, {iconSource: missing})
        compare(String(lacking.source), defaultIcon)
        tryCompare(lacking, "status", Image.Ready)

        ignoreWarning(/Cannot open: file:\/\/\/nonexistent\/quorvan-missing.png/)
        const icon = createTemporaryObject(iconComponent, testCase, {iconSource: unreadable})
        tryVerify(() => String(icon.source) === defaultIcon)
        tryCompare(icon, "status", Image.Ready)

        // After the fallback a new source loads as usual.
        icon.iconSource = existing
        compare(String(icon.source), existing)
        tryCompare(icon, "status", Image.Ready)
        compare(AppIconsController.loads, [missing, unreadable, existing])
    }

    // A country's flag is a picture of the module, rendered at build time from the flags that
    // set-up fetched; without them every flag is the default game icon.
    function test_flagShowsAsItself() {
        const flag = "qrc:/qt/qml/quorvan/content/assets/images/flags/DE.png"
        if (!testHost.resourceExists(flag))
            skip("no country flags in this build (scripts/flags.sh)")
        const icon = createTemporaryObject(iconComponent, testCase, {iconSource: flag})
        tryCompare(icon, "status", Image.Ready)
        compare(String(icon.source), flag)
        compare(icon.implicitWidth, 64)
        compare(icon.implicitHeight, 48)
    }
}
