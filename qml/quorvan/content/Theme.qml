pragma Singleton
import QtQuick

// The interface's palette, type faces and shared sizes. Views and components take every colour
// from here, by its role, so one change restyles the whole window.
QtObject {
    // Surfaces
    readonly property color panel: "#0B0C0F"          // window frame, covers
    readonly property color bar: "#111317"            // bars and dark boxes
    readonly property color input: "#191D24"          // fields, cards and pop-ups
    readonly property color highlight: "#242933"      // highlighted rows and rules
    readonly property color separator: "#242933"
    // The bars' colour for a 1-px rule on a ground that changes under it (a hovered button), a
    // hair short of opaque: the software renderer repaints a blended item with what lies under it.
    readonly property color barRule: Qt.rgba(0x11 / 255, 0x13 / 255, 0x17 / 255, 254 / 255)
    readonly property color track: "#313741"          // slider and progress tracks
    readonly property color border: "#212630"         // window border, hovered rows
    readonly property color sidebarHover: "#1C2026"   // a side bar entry under the mouse
    readonly property color scrim: Qt.rgba(0.043, 0.047, 0.059, 0.7) // panel at 70 %: the dim layer

    // Text
    readonly property color textLight: "#EBECED"
    readonly property color textPrimary: "#E0E1E2"
    readonly property color textMuted: "#878D97"
    readonly property color textDim: "#555C68"
    readonly property color textSecondary: "#C6C8CB"  // card texts, figures
    readonly property color textBright: "#F5F5F6"     // card titles
    readonly property color textSoft: "#C6C8CB"         // captions beside links
    readonly property color textGrey: "#95999D"         // explanations on panels
    readonly property color textTitle: "#FEFEF6"        // full-window titles
    readonly property color textInactive: "#4A4D52"     // controls that cannot act now
    readonly property color textOverlay: "#DADCDD"      // second line of text over pictures
    readonly property color textLightDisabled: Qt.rgba(235 / 255, 236 / 255, 237 / 255, 0.4)
    readonly property color cardKey: "#6F7C8A"
    readonly property color cardValue: "#DADBDD"
    readonly property color white: "#FFFFFF"
    readonly property color black: "#000000"
    readonly property color transparent: "transparent"

    // Accents
    readonly property color accent: "#EC4046"         // the red of the selected item and main buttons
    readonly property color green: "#22EBA3"
    readonly property color greenLight: "#4EEFB5"
    readonly property color checkGreen: "#17A271"
    readonly property color currentEntry: "#0A4631"
    readonly property color newFeature: "#243C3E"
    readonly property color orange: "#FF800B"         // middling usage
    readonly property color meterTrack: "#2D2F36"     // the memory bar's track
    readonly property color meterFill: "#3A57BA"      // the memory bar's fill
    readonly property color inputClear: "#191D2400"   // the gauge's fade: #AARRGGBB, nearly clear
    readonly property color buttonRed: "#F52929"      // main buttons at rest
    readonly property color discord: "#5865F2"
    readonly property color discordHover: "#717CF4"
    readonly property color discordPressed: "#444C9D"
    readonly property color primary: "#F52929"       // primary action buttons; accent on hover
    readonly property color primaryDeep: "#C42121"   // the general modal's button
    readonly property color available: "#4083FF"
    readonly property color knobPressed: "#CCCCCC"
    readonly property color listLight: "#F3F4F5"     // the language list's frame
    readonly property color alert: "#FF243D"         // the auto-hiding toast's bar for warnings and errors
    readonly property color toastDefault: "#621010"
    readonly property color linkHover: "#808D82"
    readonly property color modalScrim: "#99000000"
    readonly property color cleaningDue: "#EDD80D"      // the RAM cleaner's "Needs cleaning" badge
    readonly property color cleaningDueTint: "#1AEDD80D" // its background, at 10 %
    readonly property color dividerDark: "#232529"      // dividers and frames of the PC boost page
    readonly property color greenSource: "#22EB9C"      // the chosen source and an armed drop zone
    readonly property color memoryBarStart: Qt.rgba(64 / 255, 131 / 255, 255 / 255, 0.25) // available at 25 %
    readonly property color memoryBarEnd: Qt.rgba(64 / 255, 131 / 255, 255 / 255, 0.5)    // available at 50 %: also the sweep

    // Severities: foreground on background
    readonly property color successFg: "#22EBA3"
    readonly property color successBg: "#0C211D"
    readonly property color warningFg: "#EED80E"
    readonly property color warningBg: "#22210F"
    readonly property color errorFg: "#EB8322"
    readonly property color errorBg: "#211810"
    readonly property color infoFg: "#4083FF"
    readonly property color infoBg: "#101826"
    readonly property color infoTint: "#1A4083FF"     // info blue at 10 %
    readonly property color warningTint: Qt.rgba(235 / 255, 131 / 255, 34 / 255, 0.1) // errorFg at 10 %
    readonly property color loginErrorBg: "#471616"
    readonly property color loginErrorBorder: "#621010"

    // The developer's log window
    readonly property color consoleBackground: "#1E1E1E"
    readonly property color consoleText: "#F4F4F4"
    // Game page: warnings, the unavailable server, the apply button's ring, the beta badge
    readonly property color warningAmber: "#946B18"
    readonly property color warningBannerBg: "#312408"
    readonly property color warningIcon: "#F7B228"
    readonly property color errorRed: "#EC4046"
    readonly property color errorRedBg: "#311a1e"
    readonly property color applyFill: "#F52929"
    readonly property color applyRingDark: "#A10A0B"
    readonly property color applyRingLight: "#EEBACD"
    readonly property color overlayLabel: "#F5F5F6"
    readonly property color betaBadge: Qt.rgba(34 / 255, 108 / 255, 235 / 255, 0.1)
    readonly property color betaText: "#4083FF"
    // Community servers and the network analyzer
    readonly property color disabledLabel: "#74777E"  // labels of buttons that cannot act now
    readonly property color seriesInternet: "#EB229B" // the analyzer's built-in servers' series
    readonly property color seriesGateway: "#22EBDF"
    readonly property color seriesAws: "#9F22EB"
    readonly property color seriesCustom: "#CEF953"
    readonly property color regionCode: "#696F8C"      // a cloud region's code under its name
    readonly property color exportButton: Qt.rgba(36 / 255, 41 / 255, 51 / 255, 0.9) // highlight at 90 %
    readonly property color scannerBadge: "#1C1F24"   // the scan history's test badges
    // Highlighted words inside the onboarding's rich texts (the colour of textLight, as markup).
    readonly property string markupLight: "#EBECED"

    // Shared dialogs: the Discord welcome's feature tiles (base, and per accent the hover and
    // selected start colour with its border) and the prize dialog's button text
    readonly property color tileBase: "#22252B"
    readonly property color tileBorder: "#555960"
    readonly property color tileRed: "#31191E"
    readonly property color tileRedBorder: "#8F2D32"
    readonly property color tileGreen: "#13332C"
    readonly property color tileGreenBorder: "#1B8F67"
    readonly property color tilePurple: "#251537"
    readonly property color tilePurpleBorder: "#621C91"
    readonly property color buttonTextBright: "#FBFBFB"

    // Developer aids: the resize frame's grab areas when shown
    readonly property color handleEdge: "red"
    readonly property color handleCorner: "purple"

    // Region selection's way cards and notices; the charts' legend
    readonly property color radioRing: "#D0D5DD"
    readonly property color recommendedBg: "#132925"
    readonly property color notAvailableBg: "#202225"
    readonly property color attentionBg: "#2D2613"
    readonly property color legendHoverFill: "#101215"
    readonly property color legendHoverBorder: "#3A3F46"

    // Multi-internet page: the pill and power buttons' border and their gradient's dark and light
    // ends, at rest and under the pointer
    readonly property color pillBorder: "#3B3B3B"
    readonly property color pillDark: "#242424"
    readonly property color pillLight: "#2d2d2d"
    readonly property color pillHoverDark: "#292929"
    readonly property color pillHoverLight: "#393939"
    // The connections tree: its glyphs under the pointer and the count badge's ring
    readonly property color glyphHover: "#ED585B"
    readonly property color badgeBorder: "#232832"
    // The games library's card menu: an item under the pointer
    readonly property color menuHover: "#2A2D35"
    // The scanner's results: the details pop-up's ground, the MTR's timeout pill, and the speed
    // charts' line and fill (strings for the chart's 2D context: download violet, upload pink,
    // each fill fading from half to nothing).
    readonly property color detailsPopup: "#161A22"
    readonly property color timeoutPill: "#242933"
    readonly property string chartDownloadLine: "rgba(159, 34, 235, 1)"
    readonly property string chartDownloadFillStart: "rgba(159, 34, 235, 0.5)"
    readonly property string chartDownloadFillEnd: "rgba(159, 34, 235, 0)"
    readonly property string chartUploadLine: "rgba(235, 34, 155, 1)"
    readonly property string chartUploadFillStart: "rgba(235, 34, 155, 0.5)"
    readonly property string chartUploadFillEnd: "rgba(235, 34, 155, 0)"
    // The in-game overlay's pills and the tour's panels
    readonly property color hudPill: "#1F1F1F"
    readonly property color tourPanel: "#161A22"
    readonly property color warningAmberBox: "#FFCC00"  // the notice box's default ground

    // A pressed or open box: its colour a step darker.
    function pressed(c) { return Qt.darker(c, 1.2) }
    // A faint ground in the colour of its text.
    function tint(c) { return Qt.rgba(c.r, c.g, c.b, 0.1) }

    // Type faces
    // Ubuntu writes the Latin and Cyrillic languages; the others take a Noto face that has their
    // letters (the client falls each face back to the others for what it lacks).
    readonly property string fontFamily: ({
        "zh_CN": "Noto Sans CJK SC", "zh_TW": "Noto Sans CJK TC", "ko_KR": "Noto Sans CJK KR",
        "ar_SA": "Noto Sans Arabic", "vi_VN": "Noto Sans"
    })[Qt.uiLanguage] || "Ubuntu"
    readonly property string displayFontFamily: "Organetto"
    // Figures and times set apart from words (a chart's axes): the Latin face, whose lines are low.
    readonly property string numberFontFamily: "Ubuntu"

    // Arabic reads from right to left: the window mirrors for it (Main.qml), and an icon that
    // points a way (a chevron, an arrow) points the other way.
    readonly property bool rightToLeft: Qt.uiLanguage === "ar_SA"
    function directional(glyph) {
        const twins = {"\uf054": "\uf053", "\uf053": "\uf054", "\uf061": "\uf060", "\uf060": "\uf061",
                       "\uf105": "\uf104", "\uf104": "\uf105", "\uf178": "\uf177", "\uf177": "\uf178"}
        return rightToLeft && twins[glyph] !== undefined ? twins[glyph] : glyph
    }
    // Only the cased scripts have capitals: asked of Arabic letters, Font.Capitalize draws a
    // word's first letter apart from the rest it joins.
    function capitalization(text) {
        return /[\u0600-\u06FF\u0750-\u077F\uFB50-\uFDFF\uFE70-\uFEFF]/.test(String(text)) ? Font.MixedCase : Font.Capitalize
    }
    // A figure with decimals as the window's language writes it: "8,4" in German and Russian.
    // Its digits stay Latin, as the window's other figures are; beside Latin digits the point
    // stays too where the language's own mark belongs with its own digits (Arabic's).
    function decimal(value, decimals) {
        const text = Number(value).toFixed(decimals)
        const locale = Qt.locale(Qt.uiLanguage)
        return locale.zeroDigit === "0" ? text.replace(".", locale.decimalPoint) : text
    }
    // Arabic's face has a regular and a bold cut, nothing lighter: asked for a display face or a
    // light weight, the window finds a Latin face's light cut in its place, which draws the
    // letters apart. These give the Arabic window its own face and at least the regular weight,
    // and a semi-bold its bold cut. The bold cut is what makes a bold text bold, its Latin
    // letters too (the fallback face is asked at the weight of the cut that matched).
    function face(family) { return rightToLeft ? fontFamily : family }
    function weight(w) {
        if (!rightToLeft)
            return w
        return w < Font.Normal ? Font.Normal : w >= Font.DemiBold && w < Font.Bold ? Font.Bold : w
    }
    readonly property string monospaceFontFamily: "Courier New"
    // The icon glyphs' face: the main window binds the family its font loader registered.
    property string iconFont: "Quorvan Icons"

    // The window's scale: 1 for the large window, less for the compact one. The main window
    // binds it; the kit multiplies its sizes by it, so that no kit piece reaches the window.
    property real scale: 1

    // Sizes at scale 1 (the large window); the kit multiplies them by scale where they grow with
    // the window, the screens by main.resizeAspectRatio.
    // Font sizes, from a corner's caption to a dialog's heading
    readonly property int fontCaption: 10
    readonly property int fontSmall: 12
    readonly property int fontBody: 14
    readonly property int fontLarge: 16
    readonly property int fontTitle: 18
    readonly property int fontIcon: 20
    readonly property int fontHeading: 22
    readonly property int fontDisplay: 24
    // Corners: buttons and messages, boxes, list rows and their pop-ups, cards, the window
    readonly property int radiusSmall: 4
    readonly property int radiusBox: 5
    readonly property int radiusRow: 6
    readonly property int radiusCard: 8
    readonly property int radiusWindow: 20
    // Margins and spacings, from a hairline to a dialog's inset
    readonly property int spaceHair: 2
    readonly property int spaceTight: 4
    readonly property int spaceSmall: 5
    readonly property int spaceCompact: 8
    readonly property int spaceNormal: 10
    readonly property int spaceInset: 15
    readonly property int spaceWide: 16
    readonly property int spaceLoose: 20
    readonly property int spaceFrame: 24
}
