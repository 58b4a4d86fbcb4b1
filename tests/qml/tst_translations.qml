import QtQuick
import QtTest
import quorvan

// Every language of the language table has its catalogue, and choosing one retranslates the
// window's texts at once.
TestCase {
    id: testCase
    name: "Translations"
    when: windowShown

    Component {
        id: mainComponent
        Main { visible: false }
    }

    function cleanup() {
        languageSwitch.reset()
    }

    function test_everyLanguageHasItsCatalogue_data() {
        return ["en_US", "pt_BR", "es_ES", "ko_KR", "vi_VN", "ru_RU", "zh_CN", "zh_TW", "de_DE", "ar_SA"]
            .map(locale => ({tag: locale, locale: locale}))
    }
    function test_everyLanguageHasItsCatalogue(data) {
        verify(languageSwitch.use(data.locale), "catalogue of " + data.locale)
    }

    function test_switchingRetranslatesTheWindow() {
        LoginController.reset()
        const window = createTemporaryObject(mainComponent, testCase)
        window.isLogged = true
        const sidebar = findChild(window, "sidebar")
        // The entries are rebuilt with their new labels: look each time.
        const home = () => findChild(sidebar, "sidebarEntry_HomePage")
        const profile = findChild(sidebar, "sidebarEntry_Profile")
        compare(home().text, "Home")
        verify(languageSwitch.use("de_DE"))
        compare(home().text, "Startseite")
        compare(profile.text, "Profil")
        verify(languageSwitch.use("ru_RU"))
        compare(home().text, "Главная")
        languageSwitch.reset()
        compare(home().text, "Home")
        compare(profile.text, "Profile")
    }
}
