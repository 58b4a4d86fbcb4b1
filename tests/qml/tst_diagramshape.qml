import QtQuick
import QtTest
import quorvan

// The shape-drawn route diagram in a 500 × 300 holder: the grid, the path of the centre lines
// with its bends, the forks, the bridge areas and the end boxes, and the path's elements across
// model changes.
TestCase {
    id: testCase
    name: "DiagramShape"
    when: windowShown
    visible: true
    width: 1000
    height: 800

    WindowStandIn {
        id: main
        property real resizeAspectRatioDiagram: 1
        fontAwesome: ""
        property string sidebarState: "close"
    }

    Component {
        id: holderComponent
        Item {
            property alias shape: shape
            width: 500
            height: 300
            DiagramShape {
                id: shape
                gameIcon: "image://appicon/7"
            }
        }
    }

    function init() {
        failOnWarning(/.*/)
        GamePageController.reset()
        main.resizeAspectRatio = 1
        main.sidebarState = "close"
    }

    function child(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }

    function route(i, second) {
        const record = {"bsName": "Bridge" + i, "bsRegion": "EU", "bsRoute": "IPv4 route", "bsPing": "3" + i, "fsPing": "timeout"}
        if (second) {
            record.bs2Name = "Second" + i
            record.bs2Region = "NA"
            record.bs2Route = "IPv4 route"
            record.bs2Ping = "12"
        }
        return record
    }
    function routes(n, secondAt) {
        const list = []
        for (let i = 0; i < n; ++i)
            list.push(route(i, i === secondAt))
        return list
    }
    function make(model) {
        const holder = createTemporaryObject(holderComponent, testCase)
        holder.shape.model = model
        return holder.shape
    }
    function grid(shape) {
        for (let i = 0; i < shape.data.length; ++i) {
            if (shape.data[i].objectName === "shapePath")
                return shape.data[i]
        }
        return shape.data[shape.data.length - 1]
    }
    function routeItem(shape, i) {
        return child(shape, "repeaterItem" + i)
    }

    // The points the path passes, walking its elements from its start.
    function points(path) {
        let x = path.startX, y = path.startY
        const out = []
        for (let i = 0; i < path.pathElements.length; ++i) {
            const e = path.pathElements[i]
            if (i % 5 === 2 || i % 5 === 4) {
                x = e.x
                y = y + e.relativeY
            } else {
                x = x + e.relativeX
                y = y + e.relativeY
            }
            out.push({x: x, y: y, cx: e.relativeControlX, cy: e.relativeControlY})
        }
        return out
    }

    function test_workedPath_data() {
        return [
            {tag: "one route", n: 1, startY: 105, bends: [0]},
            {tag: "two routes", n: 2, startY: 90, bends: [1, -1]},
            {tag: "three routes", n: 3, startY: 77.5, bends: [1, 0, -1]},
            {tag: "four routes", n: 4, startY: 66, bends: [1, 1, -1, -1]},
            {tag: "five routes", n: 5, bends: [1, 1, 0, -1, -1]},
            {tag: "two routes, one over two bridges", n: 2, second: 1, startY: 90, bends: [1, -1], end: 551.25},
        ]
    }
    function test_workedPath(data) {
        const shape = make(routes(data.n, data.second))
        const path = grid(shape)
        compare(path.customSize, 10)
        compare(path.startXPosition, 175)
        compare(path.startX, 52.5)
        compare(path.ySpacing, 110)
        if (data.startY !== undefined)
            compare(path.startY, data.startY)
        compare(path.pathElements.length, 5 * data.n)
        const p = points(path)
        const end = data.end || 364
        for (let i = 0; i < data.n; ++i) {
            const y = path.startY + 110 * i
            const d = 8 * data.bends[i]
            const at = (k, x, yy, what) => {
                fuzzyCompare(p[5 * i + k].x, x, 0.001, "route " + i + " " + what + " x")
                fuzzyCompare(p[5 * i + k].y, yy, 0.001, "route " + i + " " + what + " y")
            }
            at(0, end, y, "line")
            at(1, end + 8, y + d, "right bend")
            // The right bend's control point lies on the line, where the bend ends (or nowhere
            // off the line for the straight middle route).
            fuzzyCompare(p[5 * i + 1].cx, data.bends[i] === 0 ? 0 : 8, 0.001)
            compare(p[5 * i + 1].cy, 0)
            at(2, 52.5, y - 0.03 * d, "jump")
            at(3, 42.5, y + 0.97 * d, "left bend")
            fuzzyCompare(p[5 * i + 3].cx, data.bends[i] === 0 ? 0 : -8, 0.001)
            at(4, 52.5, y + 110, "next start")
        }
    }

    function test_gridOfAnEmptyModel() {
        const shape = make([])
        const path = grid(shape)
        compare(path.repeaterCount, 0)
        verify(path.isEven)
        compare(path.half, 0)
        compare(path.startY, 300 * 0.1 - 10 + 110)
        compare(path.pathElements.length, 0)
        compare(child(shape, "routesRepeater").count, 0)
        compare(shape.width, 800)
        compare(shape.height, 275)
    }

    function test_nonListModelDrawsNothing_data() {
        return [{tag: "object", model: {"bsName": "x"}}, {tag: "text", model: "routes"}, {tag: "unset", model: undefined}]
    }
    function test_nonListModelDrawsNothing(data) {
        const shape = make(routes(2))
        shape.model = data.model
        const path = grid(shape)
        compare(path.pathElements.length, 0)
        compare(child(shape, "routesRepeater").count, 0)
        tryCompare(path, "liveElements", 0)
    }

    function test_middleItems_data() {
        return [
            {tag: "one route", n: 1, middle: 0, trunk: true, pieces: 0, sideBoxes: 0.6},
            {tag: "two routes", n: 2, middle: 1, trunk: false, pieces: 55, sideBoxes: 1.3, bottomFrom: 54},
            {tag: "three routes", n: 3, middle: 1, trunk: true, pieces: 107.8, sideBoxes: 0.6, bottomFrom: 108},
            {tag: "four routes", n: 4, middle: 2, trunk: false, pieces: 165, sideBoxes: 1.3, bottomFrom: 164},
        ]
    }
    function test_middleItems(data) {
        const shape = make(routes(data.n))
        const path = grid(shape)
        for (let i = 0; i < data.n; ++i) {
            const item = routeItem(shape, i)
            const shown = i === data.middle
            for (const name of ["rectMiddleLine", "leftBottomCurveLine", "leftTopCurveLine", "rigthBottomCurveLine",
                                "rigthTopCurveLine", "rectImage", "labelInitialPoint", "rectDestiny", "gamePictureFrame"])
                compare(child(item, name).visible, shown, name + " of route " + i)
            compare(item.positionSideBoxes, data.sideBoxes)
        }
        const item = routeItem(shape, data.middle)
        const trunk = child(item, "rectMiddleLine")
        compare(String(trunk.color), String(data.trunk ? Theme.track : Theme.transparent))
        const y = path.startY + 110 * data.middle
        fuzzyCompare(trunk.y + trunk.height / 2, y, 0.001)
        const bottom = child(item, "leftBottomCurveLine")
        const top = child(item, "leftTopCurveLine")
        fuzzyCompare(bottom.height, data.pieces, 0.001)
        fuzzyCompare(top.height, data.pieces, 0.001)
        if (data.bottomFrom !== undefined) {
            fuzzyCompare(bottom.y - path.startY, data.bottomFrom, 0.001)
            fuzzyCompare(top.y + top.height - path.startY, data.bottomFrom + 3, 0.001)
        }
        // The destination's top stands 46.8 above the middle line (odd) or 101.4 (even).
        const destiny = child(item, "rectDestiny")
        fuzzyCompare(y - destiny.mapToItem(item, 0, 0).y, data.n % 2 ? 46.8 : 101.4, 0.001)
        // One route: the left dot stands 20 right of the edge.
        if (data.n === 1)
            compare(child(item, "leftJunctionDot").mapToItem(item, 0, 0).x, 20)
    }

    function test_pathElementsDoNotPileUp() {
        const shape = make(routes(1))
        const path = grid(shape)
        for (let k = 0; k < 10; ++k)
            shape.model = routes(k % 4 + 1)
        // The last model had 2 routes.
        compare(path.pathElements.length, 10)
        tryCompare(path, "liveElements", 10)
    }

    function test_bridgeAreasFollowTheCurrentModel() {
        const shape = make(routes(2, 0))
        const path = grid(shape)
        verify(shape.isMultiBridge)
        verify(path.isMultiBridge)
        compare(child(routeItem(shape, 0), "invisibleRect").width, 350)
        compare(child(routeItem(shape, 1), "invisibleRect").width, 350)
        compare(String(child(routeItem(shape, 0), "invisibleRect").color), String(Theme.bar))
        compare(String(child(routeItem(shape, 1), "invisibleRect").color), String(Theme.transparent))
        verify(child(routeItem(shape, 0), "bridgeRec").visible)
        verify(child(routeItem(shape, 0), "pingMiddleBridge").visible)
        verify(!child(routeItem(shape, 1), "bridgeRec").visible)
        verify(!child(routeItem(shape, 0), "sideBand0").visible)
        verify(child(routeItem(shape, 1), "sideBand0").visible)
        verify(child(routeItem(shape, 0), "leftPingDot").visible)
        verify(!child(routeItem(shape, 1), "leftPingDot").visible)
        compare(child(routeItem(shape, 0), "bs2PingText").text, "12")
        fuzzyCompare(path.pathElements[0].relativeX, 498.75, 0.001)

        shape.model = routes(2)
        verify(!shape.isMultiBridge)
        verify(!path.isMultiBridge)
        fuzzyCompare(child(routeItem(shape, 0), "invisibleRect").width, 157.5, 0.001)
        fuzzyCompare(path.pathElements[0].relativeX, 311.5, 0.001)
        fuzzyCompare(path.pathElements[5].relativeX, 311.5, 0.001)
    }

    function test_bridgeBoxAndPings() {
        GamePageController.automaticFs = false
        GamePageController.fsName = "Frankfurt"
        GamePageController.fsContinent = "EU"
        GamePageController.userLocation = "Madrid - Spain"
        const shape = make([{"bsName": "Dallas95", "bsRegion": "NA", "bsRoute": "IPv4 route", "bsPing": "36",
                             "fsPing": "timeout"}, {"bsName": null, "bsPing": 7}])
        const first = routeItem(shape, 0)
        compare(child(first, "bsNameText").text, "Dallas95")
        compare(child(first, "bsRegionText").text, "NA")
        compare(child(first, "bsRouteText").text, "IPv4 route")
        const left = child(first, "pingLeftSide")
        const right = child(first, "pingRightSide")
        compare(left.width, 55)
        compare(right.width, 67.5)
        const path = grid(shape)
        fuzzyCompare(left.y + left.height / 2, path.startY, 0.001)
        // The left badge keeps 3 % of the route item from the bridge area, the right one 15.
        const area = child(first, "invisibleRect")
        fuzzyCompare(area.x - (left.x + left.width), 0.03 * first.width, 0.001)
        fuzzyCompare(right.x - (area.x + area.width), 15, 0.001)
        const second = routeItem(shape, 1)
        compare(child(second, "bsNameText").text, "")
        compare(child(second, "pingLeftSide").width, 52.5)
        compare(child(second, "pingRightSide").width, 50)
        // The ends: the chosen server, the user's location.
        const middle = routeItem(shape, 1)
        compare(child(middle, "destinyServerName").text, "Frankfurt")
        compare(child(middle, "destinyContinent").text, "EU")
        compare(child(middle, "labelInitialPoint").text, "Madrid - Spain")
        compare(child(middle, "labelInitialPoint").width, 170)
        main.sidebarState = "open"
        compare(child(middle, "labelInitialPoint").width, 190)
        GamePageController.automaticFs = true
        compare(child(middle, "destinyServerName").text, "Auto")
        compare(child(middle, "destinyContinent").text, "")
    }

    // Two bridges in a narrow diagram: the boxes give way so that the second one stays inside its
    // area, and no ping badge lies over a box's region code.
    function test_twoBridgesKeepClearOfThePings_data() {
        return [{tag: "narrow", width: 500, ratio: 1}, {tag: "wide", width: 900, ratio: 1},
                {tag: "narrow, compact", width: 500, ratio: 0.75}]
    }
    function test_twoBridgesKeepClearOfThePings(data) {
        main.resizeAspectRatio = data.ratio
        const holder = createTemporaryObject(holderComponent, testCase, {width: data.width})
        holder.shape.model = routes(3, 1)
        waitForRendering(holder)
        const item = routeItem(holder.shape, 1)
        const rect = name => {
            const part = child(item, name)
            return part.mapToItem(holder, 0, 0, part.width, part.height)
        }
        const meet = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height
        const area = rect("invisibleRect")
        const second = rect("bridgeRec")
        verify(second.x + second.width <= area.x + area.width + 0.5, "the second box ends inside its area")
        for (const badge of ["pingLeftSide", "pingRightSide"])
            for (const code of ["bsRegionText", "bs2RegionText"])
                verify(!meet(rect(badge), rect(code)), badge + " lies over " + code)
        if (data.width === 900)
            compare(child(item, "bridgeRec").width, 148 * data.ratio, "room enough: the boxes keep their width")
    }

    // Names are capitalised where the script has capitals; an Arabic name keeps its letters
    // joined (capitalising splits its first one off).
    function test_capitalisedNamesKeepArabicJoined() {
        GamePageController.automaticFs = false
        GamePageController.fsContinent = "EU"
        const shape = make([{"bsName": "Dallas95", "bsPing": 7}])
        const name = child(routeItem(shape, 0), "destinyServerName")
        GamePageController.fsName = "frankfurt"
        compare(name.font.capitalization, Font.Capitalize)
        GamePageController.fsName = "\u062a\u0644\u0642\u0627\u0626\u064a"
        compare(name.font.capitalization, Font.MixedCase)
    }

    function test_quorvanServerToolTip() {
        const shape = make(routes(1))
        const item = routeItem(shape, 0)
        const tip = child(item, "quorvanServerToolTip")
        compare(tip.title, "Quorvan Server")
        verify(!tip.visible)
        mouseMove(child(item, "imageLogoButtonMouseArea"), 5, 5)
        tryCompare(tip, "visible", true)
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        tryCompare(tip, "visible", false)
    }
}
