import QtQuick
import QtTest
import QuorvanPalette

// Draws the help page's picture (pageHeros/HelpCenter.png, 1362 x 740) and the Discord mark of the
// profile (isp/discord.png, 106 x 16: the brand font's glyph and the word). Our own plain artwork,
// rendered by Qt Quick and kept in the repository; rerun after changing a drawing:
//   scripts/fonts.sh && scripts/drawhelppictures.sh
// Its colours are the interface's Theme, which that script hands it as module QuorvanPalette.
TestCase {
    id: root
    name: "DrawHelpPictures"
    when: windowShown
    width: 1362
    height: 760
    visible: true

    // The fonts scripts/fonts.sh fetches, and where the pictures go, beside this script.
    readonly property url fonts: Qt.resolvedUrl("../.fonts/")
    readonly property url images: Qt.resolvedUrl("../qml/quorvan/content/assets/images/")
    property bool painted: false

    FontLoader { id: brands; source: root.fonts + "Font-Awesome-Free-Brands.ttf" }
    FontLoader { id: ubuntu; source: root.fonts + "Ubuntu-Regular.ttf" }

    // The help page: the window's dark panel, a soft red glow at the top right and a blue one
    // at the bottom left, and a few thin rings around where the cards stand.
    Item {
        id: help
        width: 1362
        height: 740
        Rectangle { anchors.fill: parent; color: Theme.panel }
        Canvas {
            anchors.fill: parent
            onPainted: root.painted = true
            onPaint: {
                const ctx = getContext("2d")
                function glow(x, y, r, colour) {
                    const g = ctx.createRadialGradient(x, y, 0, x, y, r)
                    g.addColorStop(0, colour)
                    g.addColorStop(1, "rgba(11, 12, 15, 0)")
                    ctx.fillStyle = g
                    ctx.fillRect(0, 0, width, height)
                }
                glow(1110, 90, 520, "rgba(150, 24, 30, 0.55)")
                glow(220, 700, 460, "rgba(40, 60, 150, 0.35)")
                ctx.lineWidth = 1
                for (let i = 0; i < 5; ++i) {
                    ctx.strokeStyle = "rgba(235, 236, 237, " + (0.06 - i * 0.01) + ")"
                    ctx.beginPath()
                    ctx.arc(681, 420, 220 + i * 70, 0, 2 * Math.PI)
                    ctx.stroke()
                }
            }
        }
    }

    // The Discord mark: the brand font's glyph and the word, white on clear.
    Row {
        id: discord
        y: 744
        width: 106
        height: 16
        spacing: 4
        Text {
            text: "\uf392"
            font.family: brands.name
            font.pixelSize: 15
            color: Theme.white
            height: 16
            verticalAlignment: Text.AlignVCenter
        }
        Text {
            text: "Discord"
            font.family: ubuntu.name
            font.pixelSize: 15
            font.bold: true
            color: Theme.white
            height: 16
            verticalAlignment: Text.AlignVCenter
        }
    }

    function save(item, path, size) {
        let done = false
        item.grabToImage(result => { done = result.saveToFile(path) }, size)
        tryVerify(() => done, 5000, path)
    }

    function test_draw() {
        tryCompare(brands, "status", FontLoader.Ready)
        tryCompare(ubuntu, "status", FontLoader.Ready)
        tryVerify(() => root.painted)
        const folder = String(root.images).replace(/^file:\/\//, "")
        save(help, folder + "pageHeros/HelpCenter.png", Qt.size(1362, 740))
        save(discord, folder + "isp/discord.png", Qt.size(106, 16))
    }
}
