"""Our own icon glyphs: the code points the interface draws that Font Awesome Free lacks, each
drawn as a small picture of what it stands for (makefonts.py adds them to the icon font).

Drawings are in a 512 x 512 box with y growing downwards, as in an SVG; glyph() turns them into
TrueType outlines in the font's units (ascent 448, descent 64). Shapes of one drawing are unions
(non-zero fill); a shape marked as a hole must lie inside exactly one other shape.
"""
import math

SEGMENTS = 48


def _area(points):
    return sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1])) / 2


class Drawing:
    def __init__(self):
        self.contours = []

    def poly(self, points, hole=False):
        points = [(float(x), float(y)) for x, y in points]
        # In the y-down box a filled shape runs counter-clockwise by the formula's sign (which the
        # flip to y-up turns into TrueType's clockwise); a hole runs the other way.
        if (_area(points) > 0) == hole:
            points.reverse()
        self.contours.append(points)
        return self

    def circle(self, cx, cy, r, hole=False, segments=SEGMENTS):
        return self.poly([(cx + r * math.cos(2 * math.pi * i / segments), cy + r * math.sin(2 * math.pi * i / segments))
                          for i in range(segments)], hole)

    def ring(self, cx, cy, outer, inner):
        return self.circle(cx, cy, outer).circle(cx, cy, inner, hole=True)

    def rect(self, x0, y0, x1, y1, r=0, hole=False):
        if r <= 0:
            return self.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], hole)
        points = []
        for cx, cy, start in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)):
            for i in range(7):
                a = math.radians(start + 15 * i)
                points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        return self.poly(points, hole)

    def frame(self, x0, y0, x1, y1, width, r=0):
        self.rect(x0, y0, x1, y1, r)
        return self.rect(x0 + width, y0 + width, x1 - width, y1 - width, max(0, r - width), hole=True)

    def line(self, x0, y0, x1, y1, width, caps=True):
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy) or 1
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        self.poly([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)])
        if caps:
            self.circle(x0, y0, width / 2, segments=16)
            self.circle(x1, y1, width / 2, segments=16)
        return self

    def polyline(self, points, width):
        for a, b in zip(points, points[1:]):
            self.line(*a, *b, width)
        return self

    def arc(self, cx, cy, r, start, end, width, caps=True):
        """A band along the circle from angle start to end (degrees, clockwise on screen)."""
        steps = max(4, int(abs(end - start) / 6))
        angles = [math.radians(start + (end - start) * i / steps) for i in range(steps + 1)]
        outer = [(cx + (r + width / 2) * math.cos(a), cy + (r + width / 2) * math.sin(a)) for a in angles]
        inner = [(cx + (r - width / 2) * math.cos(a), cy + (r - width / 2) * math.sin(a)) for a in reversed(angles)]
        self.poly(outer + inner)
        if caps:
            for a in (angles[0], angles[-1]):
                self.circle(cx + r * math.cos(a), cy + r * math.sin(a), width / 2, segments=16)
        return self

    def arrow_head(self, x, y, direction, size, hole=False):
        """A solid triangle whose tip is at (x, y), pointing at direction degrees."""
        a = math.radians(direction)
        back = (x - size * math.cos(a), y - size * math.sin(a))
        side = (-math.sin(a) * size * 0.75, math.cos(a) * size * 0.75)
        return self.poly([(x, y), (back[0] + side[0], back[1] + side[1]), (back[0] - side[0], back[1] - side[1])], hole)


# Small parts several drawings share.

def bolt(d, cx, cy, scale=1.0, hole=False):
    points = [(30, -120), (-60, 15), (-5, 15), (-30, 120), (60, -15), (5, -15)]
    return d.poly([(cx + x * scale, cy + y * scale) for x, y in points], hole)


def user(d, cx, cy, scale=1.0):
    d.circle(cx, cy - 55 * scale, 48 * scale)
    top = cy + 10 * scale
    return d.rect(cx - 95 * scale, top, cx + 95 * scale, top + 110 * scale, 50 * scale)


def globe(d, cx, cy, r, width):
    d.ring(cx, cy, r, r - width)
    d.line(cx - r + width / 2, cy, cx + r - width / 2, cy, width * 0.8, caps=False)
    # The meridian: an ellipse band.
    outer = [(cx + r * 0.45 * math.cos(2 * math.pi * i / SEGMENTS), cy + (r - width / 2) * math.sin(2 * math.pi * i / SEGMENTS))
             for i in range(SEGMENTS)]
    inner = [(cx + (r * 0.45 - width * 0.8) * math.cos(2 * math.pi * i / SEGMENTS),
              cy + (r - width) * math.sin(2 * math.pi * i / SEGMENTS)) for i in range(SEGMENTS)]
    d.poly(outer)
    d.poly(inner, hole=True)
    return d


def server(d, y0, y1, hole_dots=True):
    d.rect(64, y0, 448, y1, 36)
    if hole_dots:
        middle = (y0 + y1) / 2
        d.circle(384, middle, 22, hole=True)
        d.rect(112, middle - 14, 270, middle + 14, 14, hole=True)
    return d


# The drawings, by code point.

def community(d):  # U+E007: a ten-sided die with a player in front: the servers players run
    d.poly([(256, 20), (470, 190), (380, 440), (132, 440), (42, 190)])
    d.poly([(256, 90), (395, 205), (340, 380), (172, 380), (117, 205)], hole=True)
    user(d, 256, 250, 0.85)


def rocket(d):  # U+E027: optimise: a rocket taking off
    d.poly([(256, 24), (340, 120), (350, 330), (162, 330), (172, 120)])
    d.circle(256, 170, 40, hole=True)
    d.poly([(162, 230), (90, 330), (90, 400), (170, 340)])
    d.poly([(350, 230), (422, 330), (422, 400), (342, 340)])
    d.poly([(210, 350), (302, 350), (256, 488)])


def plug(d):  # U+E099: waiting for a connection: a plug not plugged in
    d.rect(176, 40, 216, 170, 18)
    d.rect(296, 40, 336, 170, 18)
    d.rect(120, 160, 392, 300, 60)
    d.rect(226, 290, 286, 470, 24)


def circle_bolt(d):  # U+E0FE: PC boost: a bolt in a disc
    d.circle(256, 256, 232)
    bolt(d, 256, 256, 1.35, hole=True)


def circle_x(d):  # U+E12E: an error: a cross in a disc (Font Awesome's circle-x)
    d.circle(256, 256, 232)
    d.poly([(160, 196), (196, 160), (256, 220), (316, 160), (352, 196), (292, 256), (352, 316), (316, 352),
            (256, 292), (196, 352), (160, 316), (220, 256)], hole=True)


def filter_(d):  # U+E17C: a filter funnel
    d.poly([(40, 56), (472, 56), (300, 260), (300, 440), (212, 390), (212, 260)])


def folder_magnifier(d):  # U+E18B: file indexing: a folder with a magnifying glass
    d.poly([(24, 64), (200, 64), (248, 112), (488, 112), (488, 448), (24, 448)])
    # The glass cut out of the folder: a ring, and its handle leaving it at the lower right.
    d.circle(250, 282, 100, hole=True)
    d.circle(250, 282, 66)
    d.circle(250, 282, 34, hole=True)
    x0, y0, x1, y1, w = 326, 358, 400, 432, 20
    d.poly([(x0 + w, y0 - w), (x1 + w, y1 - w), (x1 - w, y1 + w), (x0 - w, y0 + w)], hole=True)


def grid(d):  # U+E196: the library: four tiles
    for x, y in ((40, 40), (276, 40), (40, 276), (276, 276)):
        d.rect(x, y, x + 196, y + 196, 44)


def meter_bolt(d):  # U+E1E9: the last access time stamp: a meter with a bolt
    d.ring(236, 276, 212, 166)
    a = math.radians(-60)
    d.line(236, 276, 236 + 130 * math.cos(a), 276 + 130 * math.sin(a), 40)
    d.circle(236, 276, 40)
    bolt(d, 420, 130, 0.6)


def server_off(d):  # U+E250: a server that cannot be reached
    server(d, 40, 220)
    server(d, 270, 450)
    d.line(70, 60, 450, 470, 44)


def face_anxious_sweat(d):  # U+E36A: no ping could be measured: an anxious face with a drop of sweat
    d.ring(256, 256, 232, 184)
    d.circle(186, 220, 30)
    d.circle(316, 220, 30)
    d.arc(256, 410, 110, 235, 305, 40)
    # The drop, on the brow at the right: round below, pointed above.
    d.circle(352, 164, 26)
    d.poly([(328, 155), (376, 155), (352, 104)])


def copy(d):  # U+E3D6: copy: two sheets
    d.frame(40, 150, 330, 472, 48, 36)
    d.rect(182, 40, 472, 360, 36)


def diagram_subtask(d):  # U+E479: background processes: a task with a subtask below it
    d.rect(40, 40, 472, 200, 32)
    d.polyline([(120, 200), (120, 392), (232, 392)], 44)
    d.rect(232, 312, 472, 472, 32)


def xmark_large(d):  # U+E59B: close, a rule not met: a large cross, from corner to corner
    d.poly([(40, 85), (85, 40), (256, 211), (427, 40), (472, 85), (301, 256), (472, 427), (427, 472),
            (256, 301), (85, 472), (40, 427), (211, 256)])


def arrows_left_right(d):  # U+E59E: traffic both ways
    d.line(60, 170, 380, 170, 56, caps=False)
    d.arrow_head(480, 170, 0, 140)
    d.line(132, 342, 452, 342, 56, caps=False)
    d.arrow_head(32, 342, 180, 140)


def handheld_crank(d):  # U+E5B9: maximum performance for games: a handheld console with a crank
    d.rect(40, 40, 392, 472, 48)
    d.rect(96, 96, 336, 276, 16, hole=True)
    d.circle(150, 380, 36, hole=True)
    d.rect(236, 356, 336, 404, 20, hole=True)
    # The crank at its side.
    d.line(392, 200, 440, 200, 36, caps=False)
    d.line(440, 200, 440, 330, 40)
    d.rect(420, 300, 490, 360, 20)


def arrow_progress(d):  # U+E5DF: routing: an arrow advancing along dots
    d.circle(56, 256, 36)
    d.circle(156, 256, 36)
    d.line(236, 256, 356, 256, 64, caps=False)
    d.arrow_head(496, 256, 0, 160)


def data_connection(d):  # U+E5E3: data both ways: up and down arrows
    d.line(150, 150, 150, 470, 60, caps=False)
    d.arrow_head(150, 30, -90, 160)
    d.line(362, 42, 362, 362, 60, caps=False)
    d.arrow_head(362, 482, 90, 160)


def globe_pointer(d):  # U+E60E: name look-up: a globe with a pointer on it
    globe(d, 210, 210, 186, 40)
    # The pointer's arrow, its tip on the globe's lower right.
    d.poly([(300, 290), (300, 500), (352, 450), (392, 510), (432, 488), (394, 428), (470, 428)])


def arrows_rotate(d):  # U+E630: update, networks: two arrows circling each other
    d.arc(256, 256, 184, 195, 320, 60, caps=False)
    d.arrow_head(256 + 184 * math.cos(math.radians(320)) + 60 * math.cos(math.radians(50)),
                 256 + 184 * math.sin(math.radians(320)) + 60 * math.sin(math.radians(50)), 50, 150)
    d.arc(256, 256, 184, 15, 140, 60, caps=False)
    d.arrow_head(256 + 184 * math.cos(math.radians(140)) + 60 * math.cos(math.radians(230)),
                 256 + 184 * math.sin(math.radians(140)) + 60 * math.sin(math.radians(230)), 230, 150)


def wifi_circle(d):  # U+E67D: the internet provider: a wireless signal in a circle
    d.ring(256, 256, 236, 192)
    d.circle(256, 350, 30)
    d.arc(256, 350, 88, 225, 315, 38)
    d.arc(256, 350, 156, 228, 312, 38)


def globe_wifi(d):  # U+E685: multi internet: a globe and a wireless signal
    globe(d, 190, 322, 165, 38)
    d.circle(318, 194, 30)
    d.arc(318, 194, 100, -80, -10, 36)
    d.arc(318, 194, 170, -78, -12, 36)


def triangle(d):  # U+F2EC: a plain triangle (the route list's arrows turn it)
    d.poly([(256, 60), (480, 440), (32, 440)])


def arrow_down_to_line(d):  # U+F33D: export: an arrow pointing down onto a line
    d.line(256, 32, 256, 250, 64, caps=False)
    d.arrow_head(256, 384, 90, 170)
    d.rect(48, 420, 464, 480, 30)


def battery_bolt(d):  # U+F376: ultimate performance: a battery with a bolt
    d.frame(24, 136, 440, 376, 40, 40)
    d.rect(440, 206, 488, 306, 16)
    bolt(d, 232, 256, 0.85)


def flatbed(d):  # a flatbed cart: its handle at the left, the bed, two wheels
    d.polyline([(24, 80), (96, 80), (96, 360)], 40)
    d.rect(96, 340, 488, 392, 20)
    d.circle(170, 444, 44)
    d.circle(414, 444, 44)
    return d


def flatbed_boxes(d):  # U+F475: latency under load: a flatbed cart carrying boxes
    flatbed(d)
    d.rect(150, 130, 310, 320, 20)
    d.rect(330, 200, 470, 320, 20)


def flatbed_empty(d):  # U+F476: latency without load: an empty flatbed cart
    flatbed(d)


def chat(d):  # U+F4B6: chat: two speech bubbles
    d.rect(24, 40, 330, 260, 60)
    d.poly([(80, 240), (150, 240), (60, 330)])
    d.frame(170, 200, 488, 420, 40, 60)
    d.poly([(400, 410), (460, 410), (470, 490)])


def speedometer(d):  # U+F626: performance: a speedometer
    d.ring(256, 290, 230, 182)
    a = math.radians(-50)
    d.line(256, 290, 256 + 150 * math.cos(a), 290 + 150 * math.sin(a), 40)
    d.circle(256, 290, 44)


def signal_bars(d):  # U+F690: network power saving: four signal bars, rising
    for i in range(4):
        x = 40 + i * 116
        d.rect(x, 392 - i * 112, x + 84, 472, 24)


def clipboard_list_check(d):  # U+F737: tutorials: a clipboard with a checked list
    d.frame(56, 64, 456, 496, 40, 44)
    d.rect(176, 24, 336, 116, 28)
    for y in (210, 300, 390):
        d.polyline([(120, y), (148, y + 28), (200, y - 28)], 28)
        d.line(248, y, 392, y, 36)


def border_bottom_right(d):  # U+F854: the window's size: a square drawn at its bottom and right only
    d.line(456, 56, 456, 456, 64)
    d.line(56, 456, 456, 456, 64)
    # The other two sides as dots.
    for i in range(4):
        d.circle(56 + i * 100, 56, 26)
        d.circle(56, 156 + i * 100, 26)


def arrow_down_up(d):  # U+F883: the traffic shaper: a down arrow and an up arrow
    d.line(150, 40, 150, 340, 60, caps=False)
    d.arrow_head(150, 480, 90, 170)
    d.line(362, 172, 362, 472, 60, caps=False)
    d.arrow_head(362, 32, -90, 170)


def router(d):  # U+F8DA: the network analyser: a router with its antennas
    d.rect(24, 290, 488, 470, 48)
    d.circle(110, 380, 26, hole=True)
    d.circle(190, 380, 26, hole=True)
    d.line(130, 50, 160, 300, 36)
    d.line(382, 50, 352, 300, 36)


def signal_stream(d):  # U+F8DD: connections: a source sending both ways
    d.circle(256, 256, 64)
    d.arc(256, 256, 150, 140, 220, 48)
    d.arc(256, 256, 150, -40, 40, 48)
    d.arc(256, 256, 236, 145, 215, 48)
    d.arc(256, 256, 236, -35, 35, 48)


DRAWINGS = {
    0xE007: community, 0xE027: rocket, 0xE099: plug, 0xE0FE: circle_bolt, 0xE12E: circle_x,
    0xE17C: filter_, 0xE18B: folder_magnifier, 0xE196: grid, 0xE1E9: meter_bolt, 0xE250: server_off, 0xE36A: face_anxious_sweat,
    0xE3D6: copy, 0xE479: diagram_subtask, 0xE59B: xmark_large, 0xE59E: arrows_left_right, 0xE5B9: handheld_crank,
    0xE5DF: arrow_progress, 0xE5E3: data_connection, 0xE60E: globe_pointer, 0xE630: arrows_rotate, 0xE67D: wifi_circle, 0xE685: globe_wifi,
    0xF2EC: triangle, 0xF33D: arrow_down_to_line, 0xF376: battery_bolt, 0xF475: flatbed_boxes, 0xF476: flatbed_empty,
    0xF4B6: chat, 0xF626: speedometer, 0xF690: signal_bars, 0xF737: clipboard_list_check, 0xF854: border_bottom_right, 0xF883: arrow_down_up,
    0xF8DA: router, 0xF8DD: signal_stream,
}


def contours(code: int):
    """The drawing of a code point as contours in font units (y up, baseline at 0)."""
    d = Drawing()
    DRAWINGS[code](d)
    return [[(round(x), round(448 - y)) for x, y in contour] for contour in d.contours]


def glyph(code: int, pen) -> None:
    for contour in contours(code):
        pen.moveTo(contour[0])
        for point in contour[1:]:
            pen.lineTo(point)
        pen.closePath()


def svg(code: int, colour: str = "#000") -> str:
    """The same drawing as an SVG, for a fallback icon font made without Font Awesome or for a look."""
    d = Drawing()
    DRAWINGS[code](d)
    path = " ".join("M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in contour) + " Z" for contour in d.contours)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 512" width="512" height="512">'
            f'<path fill="{colour}" fill-rule="nonzero" d="{path}"/></svg>')
