#!/usr/bin/env python3
"""Writes the menu screen templates (assets/view2d) and their text rows.

    python3 tools/view2d/menus.py            # from the repository root

The templates are plain JSON; this script only keeps their many similar nodes consistent.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from menus_texts import FIRST_ID, ROWS  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
VIEW2D = os.path.join(ROOT, "assets", "view2d")

RED = "#F12B30"
INK = "#1C2230"
MUTED = "#7A8194"
WHITE = "#FFFFFF"
DARK = "#1C2230E6"
COIN = "#FFC629"
GEM = "#2FE3F5"
GREEN = "#2DBE60"


def rect(pos=(0, 0), size=(100, 100), amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5)):
    r = {"anchorMin": list(amin), "anchorMax": list(amax if amax else amin), "pivot": list(pivot),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    return r


def stretch(inset=0):
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-2 * inset, -2 * inset]}


def node(name, r, comps=None, children=None, active=True):
    n = {"name": name, "layer": 5}
    if not active:
        n["active"] = False
    n["rect"] = r
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def img(sprite=None, color=WHITE, sliced=False, raycast=True, filled=None):
    c = {"type": "Image", "color": color}
    if sprite:
        c["sprite"] = sprite
    if sliced:
        c["imageType"] = "Sliced"
    if filled:
        c["imageType"] = "Filled"
        c["fillMethod"] = "Horizontal"
        c["fillAmount"] = filled
    if not raycast:
        c["raycastTarget"] = False
    return c


def txt(text="", size=36, color=INK, align="MiddleCenter", bold=False, fit=True):
    c = {"type": "Text", "text": text, "fontSize": size, "alignment": align, "color": color,
         "raycastTarget": False}
    if bold:
        c["bold"] = True
    if fit:
        c.update({"resizeTextForBestFit": True, "resizeTextMinSize": max(12, size // 2), "resizeTextMaxSize": size})
    return c


def mult(key):
    return {"type": "FixedMult", "multiType": "Txt", "multiName": key}


def label(name, key, r, size=36, color=INK, align="MiddleCenter", bold=False):
    return node(name, r, [txt("", size, color, align, bold), mult(key)])


def icon(name, sprite, r, color=WHITE):
    return node(name, r, [img(sprite, color, raycast=False)])


def button(name, r, comps, children=None, active=True):
    return node(name, r, comps + [{"type": "Button"}], children, active)


def dot(name, pos=(-8, -8), active=True):
    return node(name, rect(pos, (34, 34), (1, 1), pivot=(0.5, 0.5)), [img("ui/circle", RED, raycast=False)],
                active=active)


def screen(name, comp, children, layer_bg=None):
    kids = []
    if layer_bg is not None:
        kids.append(node("Tesk_BG", stretch(), [img(None, "#00000000")]))
    kids += children
    return {"name": name, "layer": 5, "rect": stretch(), "components": [comp], "children": kids}


def write(name, tree):
    with open(os.path.join(VIEW2D, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(tree, f, ensure_ascii=False, indent=1)
        f.write("\n")


# ---------------------------------------------------------------- top bar

def top_bar():
    lv = node("motoLvBar", rect((0, -16), (560, 116), (0, 1), pivot=(0, 1)), [img("ui/panel_r48", DARK, True)], [
        node("lvDisc", rect((96, 0), (92, 92), (0, 0.5)), [img("ui/circle", RED, raycast=False)]),
        node("txt1_3", rect((96, 0), (80, 80), (0, 0.5)), [txt("1", 44, WHITE, bold=True)]),
        label("lvTitle", "menu_level", rect((168, 22), (340, 40), (0, 0.5), pivot=(0, 0.5)), 30, WHITE, "MiddleLeft"),
        node("bar", rect((168, -20), (360, 26), (0, 0.5), pivot=(0, 0.5)),
             [img("ui/progress_track", "#FFFFFF40", True, raycast=False)], [
                 node("Image_3", stretch(), [img("ui/progress_fill", COIN, raycast=False, filled=0.0)]),
             ]),
    ])
    back = button("backMainBtn", rect((-300, -16), (200, 116), (0, 1), pivot=(0, 1)), [img("ui/panel_r48", DARK, True)], [
        icon("icon", "ui/icon_back", rect((20, 0), (72, 72)), WHITE),
    ])

    def counter(name, text_name, sprite, colour, x, width, plus):
        return node(name, rect((x, -30), (width, 86), (1, 1), pivot=(1, 1)), [img("ui/pill", DARK, True, raycast=False)], [
            icon("icon", sprite, rect((14, 0), (62, 62), (0, 0.5), pivot=(0, 0.5)), colour),
            node(text_name, {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [86, 0], "offsetMax": [-84, 0]},
                 [txt("0", 42, WHITE, "MiddleRight", True)]),
            button(plus, rect((-12, 0), (62, 62), (1, 0.5), pivot=(1, 0.5)), [img("ui/circle", GREEN)], [
                node("plus", stretch(), [txt("+", 50, WHITE, bold=True, fit=False)]),
            ]),
        ])

    tools = node("tools", rect((0, -170), (360, 110), (0.5, 1), pivot=(0.5, 1)), None, [
        button("handBtn", rect((-120, 0), (100, 100)), [img("ui/circle", DARK)]),
        button("decalBtn", rect((0, 0), (100, 100)), [img("ui/circle", DARK)]),
        button("colorBtn", rect((120, 0), (100, 100)), [img("ui/circle", DARK)]),
    ], active=False)
    top = node("top", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 150]}, None, [
        lv, back,
        counter("coin", "txt1_1", "ui/icon_coin", COIN, -170, 380, "addCoinBtn"),
        counter("gem", "txt1", "ui/icon_gem", GEM, -578, 300, "addGemBtn"),
        button("setBtn", rect((-40, -30), (100, 100), (1, 1), pivot=(1, 1)), [img("ui/circle", DARK)], [
            icon("icon", "ui/icon_settings", rect((0, 0), (64, 64)), WHITE),
            dot("redDot"),
        ]),
        tools,
    ])
    comp = {"type": "U_TopBar", "animType_In": "None", "animType_Out": "None",
            "motoLvBar": "top/motoLvBar", "backMainBtn": "top/backMainBtn", "setBtn": "top/setBtn",
            "addCoinBtn": "top/coin/addCoinBtn", "addGemBtn": "top/gem/addGemBtn", "redDot": "top/setBtn/redDot"}
    write("U_TopBar", screen("U_TopBar", comp, [top]))


# ---------------------------------------------------------------- main menu

def main_menu():
    def side(name, key, sprite, colour, y, children=()):
        kids = list(children) + [
            node("disc", rect((62, 0), (84, 84), (0, 0.5)), [img("ui/circle", colour, raycast=False)]),
            icon("icon", sprite, rect((62, 0), (52, 52), (0, 0.5)), WHITE),
            label("txt", key, {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [118, 0], "offsetMax": [-18, 0]},
                  36, INK, "MiddleLeft", True),
        ]
        return button(name, rect((48, y), (430, 116), (0, 0.5), pivot=(0, 0.5)), [img("ui/button_r24_shadow", WHITE, True)], kids)

    drag = node("dragArea", stretch(), [img(None, "#00000000"), {"type": "EventTrigger"}, {"type": "UIEventTrigger"}])
    left = node("menu", stretch(), None, [
        side("btn1_2", "menu_garage", "ui/icon_star", "#1FA2FF", 230),
        # The sign-in red dot is the button's first child.
        side("btn1_3", "menu_signin", "ui/icon_gift", RED, 90, [dot("redDot", (-10, -10))]),
        side("btn1_4", "menu_freecoins", "ui/icon_video", GREEN, -50),
        side("btn1_5", "menu_offer", "ui/icon_coin", COIN, -190),
    ])
    start = button("startBtn", rect((-60, 60), (480, 150), (1, 0), pivot=(1, 0)), [img("ui/button_r32", RED, True)], [
        icon("icon", "ui/icon_play", rect((70, 0), (64, 64), (0, 0.5)), WHITE),
        label("txt", "menu_start", {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [120, 0], "offsetMax": [-30, 0]},
              64, WHITE, "MiddleCenter", True),
    ])
    comp = {"type": "U_Main", "animType_In": "None", "animType_Out": "None"}
    write("U_Main", screen("U_Main", comp, [drag, left, start]))


# ---------------------------------------------------------------- pause and settings

def switch_button(name, key, on_sprite, off_sprite, x, y):
    return button(name, rect((x, y), (200, 200)), [img("ui/panel_r32", "#F2F3F7", True)], [
        icon("on", on_sprite, rect((0, 24), (92, 92)), INK),
        icon("off", off_sprite, rect((0, 24), (92, 92)), MUTED),
        label("txt", key, rect((0, -62), (188, 50)), 30, INK),
    ])


def mirror_button(x, y):
    return button("reverseBtn", rect((x, y), (200, 200)), [img("ui/panel_r32", "#F2F3F7", True)], [
        node("on", rect((0, 24), (120, 92)), None, [
            node("disc", rect((0, 0), (92, 92)), [img("ui/circle", RED, raycast=False)]),
            icon("icon", "ui/icon_exchange", rect((0, 0), (58, 58)), WHITE),
        ]),
        node("off", rect((0, 24), (120, 92)), None, [
            node("disc", rect((0, 0), (92, 92)), [img("ui/circle", "#D5D8E0", raycast=False)]),
            icon("icon", "ui/icon_exchange", rect((0, 0), (58, 58)), MUTED),
        ]),
        label("txt", "menu_mirror", rect((0, -62), (188, 50)), 30, INK),
    ])


def mode_button(name, text_name, key, x, y, pictures, dot_name):
    kids = [node("kuang", stretch(-6), [img("ui/panel_r32", RED, True, raycast=False)], active=False),
            node("face", stretch(), [img("ui/panel_r32", "#F2F3F7", True, raycast=False)])]
    kids += pictures
    kids += [label(text_name, key, rect((0, -62), (300, 50)), 32, "#000000", bold=True), dot(dot_name, (-6, -6))]
    return button(name, rect((x, y), (320, 200)), [img(None, "#00000000")], kids)


def switches(y):
    buttons_pics = [icon("jj", "ui/icon_arrow_left", rect((-80, 24), (70, 70)), INK),
                    icon("kk", "ui/icon_arrow_right", rect((80, 24), (70, 70)), INK)]
    tilt_pics = [icon("phone", "ui/icon_mobile", rect((0, 24), (80, 80)), INK)]
    return [
        switch_button("musicBtn", "menu_music", "ui/icon_music_on", "ui/icon_music_off", -250, y),
        switch_button("soundBtn", "menu_sound", "ui/icon_sound_on", "ui/icon_sound_off", 0, y),
        mirror_button(250, y),
        mode_button("nModeBtn", "settxt_1", "menu_buttons", -180, y - 290, buttons_pics, "leftRedDot"),
        mode_button("gModeBtn", "settxt_2", "menu_tilt", 180, y - 290, tilt_pics, "rightRedDot"),
    ]


def switch_fields(prefix):
    return {"leftRedDot": prefix + "nModeBtn/leftRedDot", "rightRedDot": prefix + "gModeBtn/rightRedDot",
            "inter_DisableClick": "inter_DisableClick"}


def blocker():
    return node("inter_DisableClick", stretch(), [img(None, "#00000001")], active=False)


def pause():
    def action(name, key, sprite, colour, x):
        return button(name, rect((x, -340), (320, 110)), [img("ui/button_r24_shadow", colour, True)], [
            icon("icon", sprite, rect((44, 0), (48, 48), (0, 0.5)), WHITE),
            label("txt", key, {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [72, 0], "offsetMax": [-12, 0]},
                  38, WHITE, "MiddleCenter", True),
        ])

    fields = []
    for i in range(6):
        fields.append(node("InputField%d" % i, rect((0, 250 - i * 96), (300, 76)), [img("ui/panel_r16", "#F2F3F7", True),
                      {"type": "InputField", "textComponent": "debugObj/InputField%d/Text" % i}], [
            node("Text", stretch(12), [txt("", 30, INK, "MiddleLeft", fit=False)]),
        ]))
    debug = node("debugObj", rect((-24, 0), (340, 700), (1, 0.5), pivot=(1, 0.5)), [img("ui/panel_r32", DARK, True)], [
        label("title", "menu_debug", rect((0, 312), (300, 50)), 32, WHITE, bold=True)] + fields, active=False)
    root = node("root", rect((0, 0), (1100, 940)), [img("ui/panel_r32_shadow", WHITE, True)], [
        label("title", "menu_pause", rect((0, 400), (900, 90)), 60, INK, bold=True),
        label("ctrlTitle", "menu_controls", rect((0, 60), (660, 50)), 30, MUTED),
    ] + switches(210) + [
        action("homeBtn", "menu_home", "ui/icon_home", "#7A8194", -360),
        action("resetBtn", "menu_restart", "ui/icon_redo", "#1FA2FF", 0),
        action("resumeBtn", "menu_resume", "ui/icon_play", RED, 360),
    ])
    comp = {"type": "U_Pause", "animType_In": "Center_Pop", "animType_Out": "Center_Pop", "animPanel": "root",
            "leftPos": 80, "debugObj": "debugObj"}
    comp.update(switch_fields("root/"))
    for i in range(6):
        comp["InputField%d" % i] = "debugObj/InputField%d" % i
    write("U_Pause", screen("U_Pause", comp, [root, debug, blocker()], layer_bg=True))


def setting():
    slider = node("debug_slider", rect((0, -330), (640, 90)), [
        {"type": "Slider", "fillRect": "root/debug_slider/track/fill", "handleRect": "root/debug_slider/handleArea/handle",
         "minValue": 1, "maxValue": 6, "wholeNumbers": True, "value": 6}], [
        label("txt", "menu_resolution", rect((0, 52), (640, 40)), 28, MUTED),
        node("track", rect((0, -10), (600, 24)), [img("ui/progress_track", "#D5D8E0", True)], [
            node("fill", stretch(), [img("ui/progress_fill", RED, True, raycast=False)]),
        ]),
        node("handleArea", rect((0, -10), (600, 56)), None, [
            node("handle", rect((0, 0), (56, 0)), [img("ui/circle", RED)]),
        ]),
    ], active=False)
    root = node("root", rect((0, 0), (1180, 940)), [img("ui/panel_r32_shadow", WHITE, True)], [
        label("title", "menu_settings", rect((0, 400), (900, 90)), 60, INK, bold=True),
        label("ctrlTitle", "menu_controls", rect((0, 60), (660, 50)), 30, MUTED),
        button("closeBtn", rect((-28, -28), (96, 96), (1, 1), pivot=(1, 1)), [img("ui/circle", "#F2F3F7")], [
            icon("icon", "ui/icon_close", rect((0, 0), (52, 52)), INK),
        ]),
    ] + switches(210) + [slider])
    comp = {"type": "U_Setting", "animType_In": "Center_Pop", "animType_Out": "Center_Pop", "animPanel": "root",
            "leftPos": 104.6, "debug_slider": "root/debug_slider"}
    comp.update(switch_fields("root/"))
    write("U_Setting", screen("U_Setting", comp, [root, blocker()], layer_bg=True))


# ---------------------------------------------------------------- mode selection

CARD_W, CARD_H = 400, 520


def card_base(name, key, sprite, colour, extra):
    return button(name, rect((0, 0), (CARD_W, CARD_H), (0.5, 0.5)), [img(None, "#00000000")], [
        node("bg", stretch(), [img("ui/panel_r32_shadow", WHITE, True, raycast=False)]),
        node("head", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -14],
                      "sizeDelta": [-28, 180]}, [img("ui/panel_r24", colour, True, raycast=False)], [
            icon("icon", sprite, rect((0, 24), (100, 100)), WHITE),
            label("title", key, rect((0, -58), (340, 52)), 44, WHITE, bold=True),
        ]),
    ] + extra)


def career_card():
    return card_base("careerButton", "menu_career", "ui/icon_flag", RED, [
        label("lvLabel", "menu_level", rect((-100, 20), (180, 50)), 32, MUTED, "MiddleRight"),
        node("careerLevelText", rect((80, 20), (140, 56), pivot=(0.5, 0.5)), [txt("1", 52, INK, "MiddleLeft", True)]),
        node("careerSpeedLabel", rect((0, -30), (360, 44)), [txt("", 30, MUTED)]),
        node("careerSpeedText", rect((0, -72), (360, 46)), [txt("0", 44, INK, bold=True)]),
        node("ways", rect((-92, -128), (170, 50)), None, [
            node("oneWay", stretch(), [img("ui/pill", "#E9EBF0", True, raycast=False)],
                 [label("txt", "menu_oneway", stretch(8), 26, INK)]),
            node("twoWay", stretch(), [img("ui/pill", "#E9EBF0", True, raycast=False)],
                 [label("txt", "menu_twoway", stretch(8), 26, INK)], active=False),
        ]),
        node("times", rect((92, -128), (170, 50)), None, [
            node("noon", stretch(), [img("ui/pill", "#FFE7A3", True, raycast=False)],
                 [label("txt", "menu_noon", stretch(8), 26, INK)]),
            node("evening", stretch(), [img("ui/pill", "#FFC9A3", True, raycast=False)],
                 [label("txt", "menu_evening", stretch(8), 26, INK)], active=False),
            node("night", stretch(), [img("ui/pill", "#C5CCF0", True, raycast=False)],
                 [label("txt", "menu_night", stretch(8), 26, INK)], active=False),
        ]),
        button("upgradeButton", rect((0, -205), (300, 74)), [img("ui/button_r24", "#1FA2FF", True)], [
            icon("icon", "ui/icon_arrow_up", rect((34, 0), (44, 44), (0, 0.5)), WHITE),
            label("txt", "menu_upgrade", {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [60, 0], "offsetMax": [-12, 0]},
                  34, WHITE, bold=True),
            dot("upgradeRedDot", (-6, -6), active=False),
        ]),
        # The warning hangs below the card, so it never covers the card's own values.
        node("tip", rect((0, -30), (CARD_W + 40, 92), (0.5, 0), pivot=(0.5, 1)), [img("ui/panel_r24", DARK, True, raycast=False)], [
            node("hardTipText", stretch(14), [txt("", 30, WHITE)]),
        ], active=False),
    ])


def mode_card(prefix, key, sprite, colour, score_key):
    return card_base(prefix + "Button", key, sprite, colour, [
        node("locked", rect((0, -82), (360, 240)), [img("ui/panel_r24", DARK, True, raycast=False)], [
            icon("lock", "ui/icon_lock", rect((0, 55), (84, 84)), WHITE),
            node(prefix + "UnlockText", rect((0, -60), (330, 100)), [txt("", 32, WHITE)]),
        ]),
        node("unlocked", rect((0, -82), (360, 240)), None, [
            label("scoreLabel", score_key, rect((0, 40), (340, 50)), 32, MUTED),
            node(prefix + "ScoreText", rect((0, -30), (340, 80)), [txt("0", 60, INK, bold=True)]),
        ], active=False),
    ])


def game_select():
    cards = node("cards", rect((0, -30), (1760, CARD_H)), None, [
        career_card(),
        mode_card("endless", "menu_endless", "ui/icon_road", "#1FA2FF", "menu_best"),
        mode_card("timeTrial", "menu_timetrial", "ui/icon_clock", "#8A5CF6", "menu_escapes"),
        mode_card("boss", "menu_boss", "ui/icon_bolt", "#E07B00", "menu_bosslevel"),
    ])
    flag = node("selectedFlg", stretch(), None, [
        node("line", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 14],
                      "sizeDelta": [-60, 16]}, [img("ui/pill", RED, True, raycast=False)]),
        node("tick", rect((-6, -6), (64, 64), (1, 1)), [img("ui/circle", RED, raycast=False)], [
            icon("icon", "ui/icon_check", rect((0, 0), (40, 40)), WHITE),
        ]),
    ], active=False)
    start = button("startButton", rect((-60, 50), (440, 140), (1, 0), pivot=(1, 0)), [img("ui/button_r32", RED, True)], [
        icon("icon", "ui/icon_play", rect((64, 0), (60, 60), (0, 0.5)), WHITE),
        label("txt", "menu_start", {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [110, 0], "offsetMax": [-24, 0]},
              60, WHITE, bold=True),
    ])
    kf = button("kfBtn", rect((48, -180), (100, 100), (0, 1), pivot=(0, 1)), [img("ui/circle", DARK)], [
        icon("icon", "ui/icon_question", rect((0, 0), (60, 60)), WHITE),
    ])
    title = label("title", "menu_select", rect((0, -160), (1000, 70), (0.5, 1), pivot=(0.5, 1)), 52, WHITE, bold=True)
    shade = node("shade", stretch(), [img(None, "#1C223080", raycast=False)])
    c = "cards/"
    comp = {"type": "U_GameSelect", "animType_In": "None", "animType_Out": "None",
            "startButton": "startButton", "upgradeButton": c + "careerButton/upgradeButton",
            "upgradeRedDot": c + "careerButton/upgradeButton/upgradeRedDot", "selectedFlg": "selectedFlg",
            "careerButton": c + "careerButton", "careerLevelText": c + "careerButton/careerLevelText",
            "careerSpeedLabel": c + "careerButton/careerSpeedLabel", "careerSpeedText": c + "careerButton/careerSpeedText",
            "hardTipText": c + "careerButton/tip/hardTipText", "ways": c + "careerButton/ways", "times": c + "careerButton/times",
            "kfBtn": "kfBtn"}
    for p in ("endless", "timeTrial", "boss"):
        b = c + p + "Button"
        comp[p + "Button"] = b
        comp[p + "LockedObjs"] = [b + "/locked"]
        comp[p + "UnlockObjs"] = [b + "/unlocked"]
        comp[p + "ScoreText"] = b + "/unlocked/" + p + "ScoreText"
        comp[p + "UnlockText"] = b + "/locked/" + p + "UnlockText"
    write("U_GameSelect", screen("U_GameSelect", comp, [shade, title, cards, flag, start, kf]))


def new_select():
    scroll = node("scroll", rect((0, -40), (1700, 760)), [img("ui/panel_r32", "#FFFFFF26", True),
                  {"type": "ScrollRect", "content": "scroll/content", "horizontal": False, "vertical": True,
                   "movementType": "Clamped"}], [
        node("content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 25 * 120]}),
    ])
    comp = {"type": "U_NewSelect", "animType_In": "None", "animType_Out": "None", "scroll": "scroll"}
    write("U_NewSelect", screen("U_NewSelect", comp, [scroll]))
    item = node("uNewSelectItem", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [-40, 108]},
                [img("ui/panel_r24", WHITE, True)], [label("txt", "menu_item", stretch(20), 36, INK, "MiddleLeft")])
    write("uNewSelectItem", item)


def texts():
    path = os.path.join(ROOT, "assets", "config", "ExcelData", "MultilingualExcelData.json")
    with open(path, encoding="utf-8") as f:
        lines = f.read().rstrip().split("\n")
    body = [l for l in lines[1:-1] if not any('"id": %d,' % i in l for i in range(1900, 2000))]
    body = [l.rstrip(",") for l in body]
    mine = []
    for i, (key, cn, us, br, tr, es, hi) in enumerate(ROWS):
        row = {"id": FIRST_ID + i, "dic_key": key, "cn_value": cn, "us_value": us, "br_value": br, "tr_value": tr,
               "es_value": es, "in_value": hi}
        mine.append("  " + json.dumps(row, ensure_ascii=False).replace('", "', '", "'))
    # Rows stay in id order.
    def row_id(l):
        return json.loads(l)["id"]
    allrows = sorted(body + mine, key=row_id)
    with open(path, "w", encoding="utf-8") as f:
        f.write("[\n" + ",\n".join(allrows) + "\n]\n")


if __name__ == "__main__":
    assert FIRST_ID + len(ROWS) <= 2000
    top_bar()
    main_menu()
    pause()
    setting()
    game_select()
    new_select()
    texts()
