#!/usr/bin/python3
"""Draws, as SVG, the local services' welcome message picture in each language of the language
table (400 x 400; welcome.svg in English, welcome_<locale>.svg in the others): the mark over a map of routes, the welcome, the first step and a button. The
services answer a user's messages with the picture of the language the client asks in. The words
shrink until they fit the picture (measured with the faces the build renders with, fonts-dejavu
and fonts-wqy-microhei). makewelcomepictures.py DRAWINGS_DIR; rerun after changing a drawing or
a text; the SVG files are kept in the repository."""
import sys
from pathlib import Path
from xml.sax.saxutils import escape

from fontTools.ttLib import TTCollection, TTFont

LIGHT, MUTED, WHITE, RED = "#EBECED", "#878D97", "#FFFFFF", "#EC4046"
LATIN = "Ubuntu, DejaVu Sans, sans-serif"
HAN = "WenQuanYi Micro Hei"

# locale: (welcome, first step, button); the first step names the home page's button as each
# catalogue words it.
TEXTS = {
    "en_US": ("Welcome to Quorvan", "Pick a game and press Optimise.", "Get started"),
    "pt_BR": ("Boas-vindas ao Quorvan", "Escolha um jogo e clique em Otimizar.", "Começar"),
    "es_ES": ("Te damos la bienvenida a Quorvan", "Elige un juego y pulsa Optimizar.", "Empezar"),
    "de_DE": ("Willkommen bei Quorvan", "Wähle ein Spiel und klicke auf Optimieren.", "Los geht’s"),
    "ru_RU": ("Добро пожаловать в Quorvan", "Выберите игру и нажмите «Оптимизировать».", "Начать"),
    "vi_VN": ("Chào mừng đến với Quorvan", "Chọn một trò chơi và nhấn Tối ưu.", "Bắt đầu"),
    "zh_CN": ("欢迎使用 Quorvan", "选择一款游戏，然后点击“优化”。", "开始使用"),
    "zh_TW": ("歡迎使用 Quorvan", "選擇一款遊戲，然後點選「最佳化」。", "開始使用"),
    "ko_KR": ("Quorvan에 오신 것을 환영합니다", "게임을 선택하고 최적화를 누르세요.", "시작하기"),
    "ar_SA": ("مرحبًا بك في Quorvan", "اختر لعبة واضغط على تحسين.", "ابدأ الآن"),
}
HAN_LOCALES = {"zh_CN", "zh_TW", "ko_KR"}

TEMPLATE = """<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400" viewBox="0 0 400 400">
  <!-- The services' welcome message: the mark over a map of routes, and the first step. -->
  <defs>
    <radialGradient id="glow" cx="0.5" cy="0.38" r="0.7">
      <stop offset="0" stop-color="#3A1518"/>
      <stop offset="0.55" stop-color="#15171C"/>
      <stop offset="1" stop-color="#0B0C0F"/>
    </radialGradient>
    <linearGradient id="route" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#22EBA3" stop-opacity="0.1"/>
      <stop offset="1" stop-color="#22EBA3" stop-opacity="0.9"/>
    </linearGradient>
  </defs>
  <rect width="400" height="400" fill="url(#glow)"/>
  <g fill="#242933">
    <circle cx="40" cy="60" r="2"/><circle cx="90" cy="40" r="2"/><circle cx="330" cy="52" r="2"/>
    <circle cx="370" cy="110" r="2"/><circle cx="30" cy="170" r="2"/><circle cx="360" cy="220" r="2"/>
    <circle cx="60" cy="250" r="2"/><circle cx="300" cy="30" r="2"/>
  </g>
  <path d="M28 210 C 90 120, 140 230, 200 150 S 310 90, 372 150" fill="none" stroke="url(#route)" stroke-width="3"/>
  <path d="M28 120 C 100 170, 150 90, 200 150" fill="none" stroke="#313741" stroke-width="2" stroke-dasharray="6 6"/>
  <g fill="#111317" stroke="#22EBA3" stroke-width="3">
    <circle cx="28" cy="210" r="7"/><circle cx="372" cy="150" r="7"/>
  </g>
  <g transform="translate(152 102) scale(1.5)">
    <circle cx="29" cy="29" r="19" fill="none" stroke="#EC4046" stroke-width="8"/>
    <path d="M36 36 L50 50" stroke="#15171C" stroke-width="12" stroke-linecap="round"/>
    <path d="M35 35 L49 49" stroke="#EBECED" stroke-width="6.5" stroke-linecap="round"/>
    <path d="M42 54 L56 56 L54 42 Z" fill="#EBECED" stroke="#EBECED" stroke-width="2" stroke-linejoin="round"/>
  </g>
  {words}
</svg>
"""

FACES = {
    (LATIN, False): TTFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
    (LATIN, True): TTFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"),
}
FACES[(HAN, False)] = FACES[(HAN, True)] = TTCollection("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc").fonts[0]


def width(text, family, bold, size):
    """The text's advance at `size` px; a letter the face lacks counts as wide as an em."""
    face = FACES[(family, bold)]
    cmap, advances = face.getBestCmap(), face["hmtx"].metrics
    units = face["head"].unitsPerEm
    return sum(advances[cmap[ord(c)]][0] if ord(c) in cmap else units for c in text) * size / units


def fitted(text, family, bold, size, room):
    while size > 10 and width(text, family, bold, size) > room:
        size -= 1
    return size


def text(x, y, words, family, bold, size, colour):
    weight = ' font-weight="700"' if bold else ""
    return (f'<text x="{x}" y="{y}" text-anchor="middle" font-family="{family}"{weight} font-size="{size}" '
            f'fill="{colour}">{escape(words)}</text>')


def drawing(locale):
    welcome, step, button = TEXTS[locale]
    family = HAN if locale in HAN_LOCALES else LATIN
    title_size = fitted(welcome, family, True, 30, 360)
    step_size = fitted(step, family, False, 16, 360)
    button_size = fitted(button, family, True, 16, 300)
    button_width = max(140, round(width(button, family, True, button_size)) + 36)
    words = "\n".join([
        "  " + text(200, 268, welcome, family, True, title_size, LIGHT),
        "  " + text(200, 300, step, family, False, step_size, MUTED),
        f'  <rect x="{200 - button_width / 2:g}" y="326" width="{button_width}" height="40" rx="6" fill="{RED}"/>',
        "  " + text(200, 352, button, family, True, button_size, WHITE),
    ])
    return TEMPLATE.replace("  {words}", words)


def main():
    out = Path(sys.argv[1])
    # The English picture is also the services' generic one (the news, the contracts' logo).
    for locale in TEXTS:
        name = "welcome.svg" if locale == "en_US" else f"welcome_{locale.lower()}.svg"
        (out / name).write_text(drawing(locale))


if __name__ == "__main__":
    main()
