#!/usr/bin/python3
"""Draws, as SVG, the local services' demo pictures that carry words, in each language of the
language table: the welcome message (400 x 400: the mark over a map of routes, the welcome, the
first step and a button) and the home page's welcome and season banners (1280 x 512: a label,
two lines and a sub-title beside their drawing; the season's is also its message's picture).
NAME.svg is the English picture, NAME_<locale>.svg another language's. The services answer with
the picture of the language the client asks in. The words shrink until they fit (measured with
the faces the build renders with, fonts-dejavu and fonts-wqy-microhei); Arabic lines end at the
drawing's side. makedemopictures.py DRAWINGS_DIR; rerun after changing a drawing or a text; the
SVG files are kept in the repository."""
import sys
from pathlib import Path
from xml.sax.saxutils import escape

from fontTools.ttLib import TTCollection, TTFont

LIGHT, MUTED, WHITE, RED, GREEN = "#EBECED", "#878D97", "#FFFFFF", "#EC4046", "#22EBA3"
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

# locale: (label, first line, second line, sub-title) of the two banners; the welcome's sub-title
# is the message's first step.
WELCOME_BANNER = {
    "en_US": ("NEW HERE?", "Welcome to", "Quorvan."),
    "pt_BR": ("NOVO AQUI?", "Boas-vindas", "ao Quorvan."),
    "es_ES": ("¿ERES NUEVO?", "Te damos la", "bienvenida."),
    "de_DE": ("NEU HIER?", "Willkommen", "bei Quorvan."),
    "ru_RU": ("ВПЕРВЫЕ ЗДЕСЬ?", "Добро пожаловать", "в Quorvan."),
    "vi_VN": ("LẦN ĐẦU Ở ĐÂY?", "Chào mừng", "đến với Quorvan."),
    "zh_CN": ("初次使用？", "欢迎使用", "Quorvan。"),
    "zh_TW": ("初次使用？", "歡迎使用", "Quorvan。"),
    "ko_KR": ("처음이신가요?", "Quorvan에", "오신 것을 환영합니다."),
    "ar_SA": ("جديد هنا؟", "مرحبًا بك", "في Quorvan."),
}
SEASON = {
    "en_US": ("SEASON 3", "Ranked nights,", "lower ping.", "New bridges in Frankfurt and São Paulo."),
    "pt_BR": ("TEMPORADA 3", "Noites ranqueadas,", "menos ping.", "Novos servidores em Frankfurt e São Paulo."),
    "es_ES": ("TEMPORADA 3", "Noches de ranked,", "menos ping.", "Nuevos servidores en Fráncfort y São Paulo."),
    "de_DE": ("SAISON 3", "Ranglistennächte,", "weniger Ping.", "Neue Server in Frankfurt und São Paulo."),
    "ru_RU": ("СЕЗОН 3", "Рейтинговые ночи,", "ниже пинг.", "Новые серверы во Франкфурте и Сан-Паулу."),
    "vi_VN": ("MÙA 3", "Đêm xếp hạng,", "ping thấp hơn.", "Máy chủ mới tại Frankfurt và São Paulo."),
    "zh_CN": ("第 3 赛季", "排位之夜，", "延迟更低。", "法兰克福和圣保罗新增服务器。"),
    "zh_TW": ("第 3 賽季", "排位之夜，", "延遲更低。", "法蘭克福和聖保羅新增伺服器。"),
    "ko_KR": ("시즌 3", "밤샘 랭크전도", "더 낮은 핑으로.", "프랑크푸르트와 상파울루에 새 서버."),
    "ar_SA": ("الموسم 3", "ليالي التصنيف،", "زمن استجابة أقل.", "خوادم جديدة في فرانكفورت وساو باولو."),
}

WELCOME_BANNER_TEMPLATE = """<svg xmlns="http://www.w3.org/2000/svg" width="1280" height="512" viewBox="0 0 1280 512">
  <!-- The welcome as the home page's wide banner: the words on the left, the mark over its routes
       on the right, so that a card of any width shows both. -->
  <defs>
    <radialGradient id="glow" cx="0.78" cy="0.45" r="0.6">
      <stop offset="0" stop-color="#3A1518"/>
      <stop offset="0.55" stop-color="#15171C"/>
      <stop offset="1" stop-color="#0B0C0F"/>
    </radialGradient>
    <linearGradient id="route" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#22EBA3" stop-opacity="0.1"/>
      <stop offset="1" stop-color="#22EBA3" stop-opacity="0.9"/>
    </linearGradient>
  </defs>
  <rect width="1280" height="512" fill="url(#glow)"/>
  <g fill="#242933">
    <circle cx="700" cy="70" r="3"/><circle cx="780" cy="40" r="3"/><circle cx="1180" cy="60" r="3"/>
    <circle cx="1230" cy="160" r="3"/><circle cx="690" cy="420" r="3"/><circle cx="1210" cy="400" r="3"/>
    <circle cx="880" cy="470" r="3"/><circle cx="1080" cy="34" r="3"/>
  </g>
  <path d="M660 360 C 760 220, 860 380, 960 250 S 1120 150, 1240 230" fill="none" stroke="url(#route)" stroke-width="5"/>
  <path d="M660 200 C 780 280, 860 160, 960 250" fill="none" stroke="#313741" stroke-width="3" stroke-dasharray="9 9"/>
  <g fill="#111317" stroke="#22EBA3" stroke-width="5">
    <circle cx="660" cy="360" r="12"/><circle cx="1240" cy="230" r="12"/>
  </g>
  <g transform="translate(898 182) scale(2.2)">
    <circle cx="29" cy="29" r="19" fill="none" stroke="#EC4046" stroke-width="8"/>
    <path d="M36 36 L50 50" stroke="#15171C" stroke-width="12" stroke-linecap="round"/>
    <path d="M35 35 L49 49" stroke="#EBECED" stroke-width="6.5" stroke-linecap="round"/>
    <path d="M42 54 L56 56 L54 42 Z" fill="#EBECED" stroke="#EBECED" stroke-width="2" stroke-linejoin="round"/>
  </g>
  {words}
</svg>
"""

SEASON_TEMPLATE = """<svg xmlns="http://www.w3.org/2000/svg" width="1280" height="512" viewBox="0 0 1280 512">
  <!-- The season's banner: a ranked night's routes over the bridges, in the house colours. -->
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#1B1F3A"/>
      <stop offset="0.6" stop-color="#111317"/>
      <stop offset="1" stop-color="#2A1215"/>
    </linearGradient>
    <linearGradient id="fade" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#0B0C0F" stop-opacity="0.9"/>
      <stop offset="0.55" stop-color="#0B0C0F" stop-opacity="0"/>
    </linearGradient>
  </defs>
  <rect width="1280" height="512" fill="url(#sky)"/>
  <g stroke="#242933" stroke-width="1">
    <path d="M640 0 V512 M800 0 V512 M960 0 V512 M1120 0 V512 M560 128 H1280 M560 256 H1280 M560 384 H1280"/>
  </g>
  <g fill="none" stroke-width="5" stroke-linecap="round">
    <path d="M620 420 C 760 300, 820 380, 930 250 S 1120 120, 1230 90" stroke="#22EBA3"/>
    <path d="M620 420 C 720 420, 800 200, 930 250" stroke="#EC4046" stroke-dasharray="4 12"/>
  </g>
  <g fill="#111317" stroke-width="5">
    <circle cx="620" cy="420" r="14" stroke="#EBECED"/>
    <circle cx="930" cy="250" r="12" stroke="#22EBA3"/>
    <circle cx="1230" cy="90" r="14" stroke="#22EBA3"/>
  </g>
  <g transform="translate(1040 300)">
    <rect x="0" y="0" width="170" height="96" rx="48" fill="#EC4046"/>
    <rect x="36" y="40" width="44" height="14" rx="4" fill="#111317"/>
    <rect x="51" y="25" width="14" height="44" rx="4" fill="#111317"/>
    <circle cx="120" cy="36" r="10" fill="#111317"/>
    <circle cx="142" cy="58" r="10" fill="#111317"/>
  </g>
  <rect width="1280" height="512" fill="url(#fade)"/>
  {words}
</svg>
"""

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


def text(x, y, words, family, bold, size, colour, anchor="middle", extra=""):
    weight = ' font-weight="700"' if bold else ""
    anchored = f' text-anchor="{anchor}"' if anchor != "start" else ""

    def at(left):
        return (f'<text x="{left:g}" y="{y}"{anchored} font-family="{family}"{weight} font-size="{size}" '
                f'fill="{colour}"{extra}>{escape(words)}</text>')
    if bold and family == HAN:
        # The Han and Hangul face has no bold cut and the renderer makes none: the letters are
        # laid three times, a 48th of the size apart, so that a title reads bold as the Latin ones.
        step = round(size / 48, 2)
        return "<g>" + "".join(at(x + i * step) for i in range(3)) + "</g>"
    return at(x)


def banner(locale, lines, template):
    """The banner's four lines at the left, beside its drawing (ending there in Arabic)."""
    label, first, second, sub = lines
    family = HAN if locale in HAN_LOCALES else LATIN
    room = 560
    x, anchor = (620, "end") if locale == "ar_SA" else (80, "start")
    # The label's letters stand 4 apart.
    label_size = 30
    while label_size > 14 and width(label, family, True, label_size) + 4 * len(label) > room:
        label_size -= 1
    title_size = min(fitted(first, family, True, 64, room), fitted(second, family, True, 64, room))
    sub_size = fitted(sub, family, False, 26, room)
    words = "\n".join("  " + line for line in [
        text(x, 118, label, family, True, label_size, GREEN, anchor, ' letter-spacing="4"'),
        text(x, 196, first, family, True, title_size, LIGHT, anchor),
        text(x, 268, second, family, True, title_size, LIGHT, anchor),
        text(x, 322, sub, family, False, sub_size, MUTED, anchor),
    ])
    return template.replace("  {words}", words)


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
    # The English pictures are also the services' generic ones (the news, the contracts' logo).
    def name(picture, locale):
        return f"{picture}.svg" if locale == "en_US" else f"{picture}_{locale.lower()}.svg"
    for locale in TEXTS:
        (out / name("welcome", locale)).write_text(drawing(locale))
        (out / name("welcome-banner", locale)).write_text(
            banner(locale, WELCOME_BANNER[locale] + (TEXTS[locale][1],), WELCOME_BANNER_TEMPLATE))
        (out / name("season", locale)).write_text(banner(locale, SEASON[locale], SEASON_TEMPLATE))


if __name__ == "__main__":
    main()
