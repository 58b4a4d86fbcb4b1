#!/usr/bin/env python3
"""Draws, as SVG, the community servers' fallback picture and the network analyzer onboarding's
40 pictures (four subjects in the ten languages, 512 x 236): a dark banner tinted red, a soft
view of the tool the step presents and a caption in capitals at the lower right. The build
renders them to PNG (quorvan_svgtopng), the Chinese and Korean captions in their languages' own
faces (Noto Sans CJK, which the build hands the renderer): Chinese sets its marks as its face
places them, Korean its letters evenly. makeanalyzerpictures.py OUT_DIR; rerun after changing
a drawing or a caption; the SVG files are kept in the repository. The Korean underline's width is
measured in that face, found in QUORVAN_FONTS_DIR (default .fonts, as scripts/fonts.sh fills it)."""
import os
import sys
from pathlib import Path
from xml.sax.saxutils import escape

from fontTools.ttLib import TTCollection

W, H = 512, 236
RED, RED_HOVER, GREEN, LIGHT, MUTED = "#F52929", "#EC4046", "#22EBA3", "#EBECED", "#878D97"
SERIES = ["#EB229B", "#22EBDF", "#9F22EB"]

CAPTIONS = {
    "en_US": ["HOW DOES YOUR INTERNET DO WITHOUT QUORVAN?",
              "SCAN YOUR NETWORK FOR ISSUES AND PERFORMANCE",
              "TRACK CONNECTIONS LIVE: LATENCY, JITTER, PACKET LOSS",
              "SEE THE PING OF MANY GAME SERVERS BY REGION"],
    "pt_BR": ["COMO ESTÁ SUA INTERNET SEM O QUORVAN?",
              "ESCANEIE SUA REDE: PROBLEMAS E DESEMPENHO",
              "CONEXÕES AO VIVO: LATÊNCIA, JITTER, PERDA DE PACOTES",
              "VEJA O PING DE VÁRIOS SERVIDORES POR REGIÃO"],
    "es_ES": ["¿CÓMO VA TU INTERNET SIN QUORVAN?",
              "ESCANEA TU RED: PROBLEMAS Y RENDIMIENTO",
              "CONEXIONES EN VIVO: LATENCIA, JITTER, PÉRDIDA DE PAQUETES",
              "MIRA EL PING DE MUCHOS SERVIDORES POR REGIÓN"],
    "vi_VN": ["INTERNET CỦA BẠN RA SAO KHI KHÔNG CÓ QUORVAN?",
              "QUÉT MẠNG: SỰ CỐ VÀ PHÂN TÍCH HIỆU SUẤT",
              "THEO DÕI TRỰC TIẾP: ĐỘ TRỄ, JITTER, MẤT GÓI",
              "XEM PING CỦA NHIỀU MÁY CHỦ GAME THEO KHU VỰC"],
    "ru_RU": ["КАК РАБОТАЕТ ВАШ ИНТЕРНЕТ БЕЗ QUORVAN?",
              "ПРОВЕРЬТЕ СЕТЬ: ПРОБЛЕМЫ И СКОРОСТЬ",
              "ОНЛАЙН: ЗАДЕРЖКА, ДЖИТТЕР, ПОТЕРИ ПАКЕТОВ",
              "ПИНГ ИГРОВЫХ СЕРВЕРОВ ПО РЕГИОНАМ"],
    "zh_CN": ["没有 QUORVAN，你的网络表现如何？",
              "扫描网络，发现问题并分析性能",
              "实时跟踪连接：延迟、抖动和丢包",
              "按地区查看众多\n游戏服务器的延迟"],
    "zh_TW": ["沒有 QUORVAN，你的網路表現如何？",
              "掃描網路，找出問題並分析效能",
              "即時追蹤連線：延遲、抖動和封包遺失",
              "依地區查看眾多\n遊戲伺服器的延遲"],
    "ko_KR": ["QUORVAN 없이\n내 인터넷은 어떨까요?",
              "네트워크를 스캔해 문제와 성능을 확인하세요",
              "실시간 연결 추적:\n지연 시간, 지터, 패킷 손실",
              "지역별로 여러 게임 서버의 핑을 확인하세요"],
    "de_DE": ["WIE LÄUFT DEIN INTERNET OHNE QUORVAN?",
              "SCANNE DEIN NETZ: PROBLEME UND LEISTUNG",
              "VERBINDUNGEN LIVE: LATENZ, JITTER, PAKETVERLUST",
              "SIEH DEN PING VIELER SPIELSERVER NACH REGION"],
    "ar_SA": ["كيف يعمل الإنترنت لديك دون QUORVAN؟",
              "افحص شبكتك بحثًا عن المشكلات وقِس أداءها",
              "تتبّع الاتصالات مباشرةً: التأخير والتذبذب وفقدان الحزم",
              "شاهد زمن استجابة خوادم الألعاب حسب المنطقة"],
}
SUBJECTS = ["get_to_know_", "scanner_", "real_time_", "ping_check_"]
FACES = {"zh_CN": "Noto Sans CJK SC", "zh_TW": "Noto Sans CJK TC", "ko_KR": "Noto Sans CJK KR"}
# The words the red bar marks where they are not the caption's last ones: the start of a line of it
# (the words English's bar marks, "WITHOUT QUORVAN").
MARKED = {("ko_KR", 0): "QUORVAN 없이", ("zh_CN", 0): "没有 QUORVAN", ("zh_TW", 0): "沒有 QUORVAN"}
SIZE = 17


def text_width(text: str, family: str) -> float:
    """The advance of text at SIZE in the face of that family (Noto Sans CJK's collection)."""
    fonts = Path(os.environ.get("QUORVAN_FONTS_DIR", Path(__file__).resolve().parent.parent / ".fonts"))
    for face in TTCollection(str(fonts / "noto" / "NotoSansCJK-Regular.ttc")).fonts:
        if face["name"].getDebugName(1) == family:
            cmap, metrics = face.getBestCmap(), face["hmtx"].metrics
            units = face["head"].unitsPerEm
            return sum(metrics[cmap[ord(ch)]][0] for ch in text) * SIZE / units
    raise SystemExit(f"no face {family} in {fonts}/noto/NotoSansCJK-Regular.ttc: run scripts/fonts.sh")


def lines_of(caption: str, cjk: bool, limit: int = 26) -> list:
    """At most two lines, broken at a blank near the middle (in CJK after a mark)."""
    limit = 14 if cjk else limit
    if "\n" in caption:  # a break the caption chooses (not inside a term of two words)
        return caption.split("\n")
    if len(caption) <= limit:
        return [caption]
    if cjk:
        # After a mark only: a cut in the middle would part a word ("游" over "戏").
        for mark in "，：":
            if mark in caption:
                cut = caption.index(mark) + 1
                return [caption[:cut], caption[cut:]]
        raise SystemExit(f"{caption!r} is too long for a line and has no mark to break after: choose its break with \\n")
    middle = len(caption) // 2
    blanks = [i for i, ch in enumerate(caption) if ch == " "]
    cut = min(blanks, key=lambda i: abs(i - middle))
    return [caption[:cut], caption[cut + 1:]]


def ground() -> str:
    return f"""<defs>
  <linearGradient id="shade" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#1A0C0E"/><stop offset="1" stop-color="#0B0C0F"/>
  </linearGradient>
  <radialGradient id="glow" cx="120" cy="80" r="260" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="{RED}" stop-opacity="0.45"/><stop offset="1" stop-color="{RED}" stop-opacity="0"/>
  </radialGradient>
  <linearGradient id="fade" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0.45" stop-color="#0B0C0F" stop-opacity="0"/><stop offset="1" stop-color="#0B0C0F" stop-opacity="0.85"/>
  </linearGradient>
</defs>
<rect width="{W}" height="{H}" fill="url(#shade)"/>
<rect width="{W}" height="{H}" fill="url(#glow)"/>
"""


def soft(shape: str, opacity: float = 0.3) -> str:
    """A shape drawn three times, wider and fainter each time: the look of a blur."""
    out = []
    for width, alpha in ((14, opacity * 0.35), (8, opacity * 0.6), (3, opacity)):
        out.append(shape.replace("WIDTH", str(width)).replace("ALPHA", f"{alpha:.3f}"))
    return "\n".join(out)


def tool(index: int) -> str:
    parts = []
    if index == 0:  # a gauge: the connection on its own
        parts.append(soft(f'<path d="M 96 170 A 90 90 0 0 1 276 170" fill="none" stroke="{MUTED}" '
                          'stroke-width="WIDTH" stroke-opacity="ALPHA" stroke-linecap="round"/>'))
        parts.append(soft(f'<path d="M 96 170 A 90 90 0 0 1 220 86" fill="none" stroke="{RED}" '
                          'stroke-width="WIDTH" stroke-opacity="ALPHA" stroke-linecap="round"/>', 0.6))
        parts.append(f'<circle cx="186" cy="170" r="10" fill="{LIGHT}" fill-opacity="0.25"/>')
    elif index == 1:  # the scanner's steps with their bars
        for row in range(4):
            y = 40 + row * 34
            done = [0.9, 0.7, 0.45, 0.2][row]
            parts.append(f'<circle cx="60" cy="{y}" r="8" fill="{GREEN if done > 0.5 else MUTED}" fill-opacity="0.4"/>')
            parts.append(soft(f'<line x1="84" y1="{y}" x2="360" y2="{y}" stroke="{MUTED}" stroke-width="WIDTH" '
                              'stroke-opacity="ALPHA" stroke-linecap="round"/>', 0.25))
            parts.append(soft(f'<line x1="84" y1="{y}" x2="{84 + 276 * done:.0f}" y2="{y}" stroke="{RED_HOVER}" '
                              'stroke-width="WIDTH" stroke-opacity="ALPHA" stroke-linecap="round"/>', 0.55))
    elif index == 2:  # three live series
        shapes = [[(30, 120), (90, 100), (150, 130), (210, 90), (270, 110), (330, 70), (400, 95), (480, 80)],
                  [(30, 150), (90, 140), (150, 150), (210, 135), (270, 150), (330, 140), (400, 148), (480, 138)],
                  [(30, 90), (90, 70), (150, 85), (210, 55), (270, 75), (330, 50), (400, 66), (480, 45)]]
        for colour, points in zip(SERIES, shapes):
            text = " ".join(f"{x},{y}" for x, y in points)
            parts.append(soft(f'<polyline points="{text}" fill="none" stroke="{colour}" stroke-width="WIDTH" '
                              'stroke-opacity="ALPHA" stroke-linejoin="round" stroke-linecap="round"/>', 0.55))
    else:  # servers by region, each with its ping bar
        for row in range(5):
            y = 30 + row * 28
            length = [210, 150, 260, 120, 190][row]
            parts.append(f'<rect x="40" y="{y - 8}" width="22" height="16" rx="3" fill="{MUTED}" fill-opacity="0.3"/>')
            parts.append(soft(f'<line x1="80" y1="{y}" x2="{80 + length}" y2="{y}" stroke="{GREEN if length < 200 else RED}" '
                              'stroke-width="WIDTH" stroke-opacity="ALPHA" stroke-linecap="round"/>', 0.5))
        for x, y in ((400, 50), (430, 90), (380, 110), (455, 60)):
            parts.append(f'<circle cx="{x}" cy="{y}" r="6" fill="{RED}" fill-opacity="0.45"/>')
    return "\n".join(parts)


def caption(text: str, language: str) -> list:
    cjk = language.startswith("zh")
    # Hangul is twice as wide as a Latin capital: a Korean line holds fewer letters.
    family = FACES.get(language, "Ubuntu, DejaVu Sans")
    size = SIZE
    rows = lines_of(text, cjk, 16 if language == "ko_KR" else 26)
    # Arabic letters reach further under the line than capitals: its lines stand higher over the bar.
    top = H - (27 if language == "ar_SA" else 22) - (len(rows) - 1) * (size + 5)
    out = []
    for i, row in enumerate(rows):
        # An Arabic line reads from the right whatever the renderer's own direction: an isolate
        # keeps the Latin name and the closing mark at its left end.
        if language == "ar_SA":
            row = "\u2067" + row + "\u2069"
        out.append(f'<text x="{W - 22}" y="{top + i * (size + 5)}" text-anchor="end" font-family="{family}" '
                   f'font-size="{size}" font-weight="bold" fill="{LIGHT}">{escape(row)}</text>')
    return out, rows, top


def bar(language: str, index: int, rows: list, top: int) -> str:
    """The red bar under the caption's last letters, or under the line of the words it marks."""
    marked = MARKED.get((language, index))
    if marked is None:
        return f'<rect x="{W - 70}" y="{H - 12 - 2}" width="48" height="3" fill="{RED}"/>'
    line = next(i for i, row in enumerate(rows) if row.startswith(marked))
    # The line ends at the right margin: the marked words start where the whole line does.
    start = W - 22 - round(text_width(rows[line], FACES[language]))
    width = round(text_width(marked, FACES[language]))
    # Under the line, clear of the next line's letters.
    return f'<rect x="{start}" y="{top + line * (SIZE + 5) + 4}" width="{width}" height="3" fill="{RED}"/>'


def onboarding(index: int, language: str) -> str:
    texts, rows, top = caption(CAPTIONS[language][index], language)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="{W}" height="{H}" '
            f'viewBox="0 0 {W} {H}">\n{ground()}{tool(index)}\n'
            f'<rect width="{W}" height="{H}" fill="url(#fade)"/>\n'
            f'{bar(language, index, rows, top)}\n' + "\n".join(texts) + '\n</svg>\n')


def default_server() -> str:
    """A server rack under a red glow, 277 x 144 at twice the size."""
    w, h = 554, 288
    racks = []
    for i in range(4):
        y = 70 + i * 40
        racks.append(f'<rect x="187" y="{y}" width="180" height="30" rx="5" fill="#191D24" stroke="#313741" stroke-width="2"/>')
        racks.append(f'<circle cx="207" cy="{y + 15}" r="5" fill="{GREEN if i != 2 else RED}"/>')
        for j in range(5):
            racks.append(f'<rect x="{252 + j * 20}" y="{y + 9}" width="10" height="12" rx="2" fill="#242933"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n<defs>\n'
            f'  <radialGradient id="glow" cx="277" cy="144" r="300" gradientUnits="userSpaceOnUse">\n'
            f'    <stop offset="0" stop-color="{RED}" stop-opacity="0.35"/><stop offset="1" stop-color="{RED}" stop-opacity="0"/>\n'
            f'  </radialGradient>\n</defs>\n<rect width="{w}" height="{h}" fill="#111317"/>\n'
            f'<rect width="{w}" height="{h}" fill="url(#glow)"/>\n' + "\n".join(racks) + "\n</svg>\n")


def main() -> int:
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for language in CAPTIONS:
        for index, subject in enumerate(SUBJECTS):
            (out / f"{subject}{language}.svg".lower()).write_text(onboarding(index, language), encoding="utf-8")
    (out / "default_server.svg").write_text(default_server(), encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
