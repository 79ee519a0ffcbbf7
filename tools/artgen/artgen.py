#!/usr/bin/python3
"""Writes the sample art: a picture for every picture the sample world names.

    artgen.py [--root DIR]            writes the art under DIR/res (DIR: the repository)
    artgen.py --check                 lists what it would write and the files that would
                                      change (new, changed, stale); exits 1 when any would
    artgen.py --list                  prints every named picture: name, role, size, where named

What it writes is listed in res/generated-art.txt. A picture already in res/ that the list
does not hold is art someone made, and is left as it is.
"""
import argparse
import io
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from catalogue import DIGIT_ATLASES, ICON_SHEETS, Catalogue  # noqa: E402

MANIFEST = "generated-art.txt"
BUBBLE_COLOURS = {"ui/public/public_730.png": (240, 242, 248), "ui/public/public_731.png": (196, 240, 170)}
EMOJI_BUTTONS = ("ui/chat/Chat_bt_03.png",)
# The chat's emoji sheet: the frame count of each emoji, 1 to 18, in order; each frame is
# "emoji/emoji<number>_<frame>.png" (two digits each), EMOJI_CELL square.
EMOJI_SHEET = ("emoji/emoji.plist", "emoji/emoji.png")
EMOJI_FRAMES = (21, 25, 37, 25, 64, 15, 15, 19, 28, 18, 6, 27, 25, 25, 29, 15, 26, 22)
EMOJI_CELL = 48
EMOJI_COLUMNS = 24
CELL = 100          # a sheet frame that names no size
SHEET_COLUMNS = 8

DEFAULT_SIZES = {
    "background": (640, 960), "pet_card": (200, 260), "pet_body": (240, 300), "pet_head": (100, 100),
    "icon": (100, 100), "quality_frame": (100, 100), "quality_ring": (100, 100), "quality_plate": (100, 28), "quality_badge": (40, 40),
    "type_badge": (40, 40), "caption": (180, 44), "button": (160, 64), "bar": (300, 24), "effect": (128, 128),
    "panel": (240, 160), "strip": (300, 44), "badge": (64, 64),
}

BUTTON_WORDS = ("btn", "bt_", "_bt", "button", "_up", "_over", "_down", "_dis")
CAPTIONS = {"dodge": "Dodge", "crit": "Crit!", "crit2": "Crit!!", "launcher/loading_03.png": "Loading\u2026",
            # The guild members' rank titles.
            "ui/guild/Guild_icon_007.png": "Leader", "ui/guild/Guild_icon_008.png": "Vice",
            "ui/guild/Guild_icon_009.png": "Member",
            # The settings rows' captions, beside their switches.
            "ui/setting/set_icon_09.png": "Music", "ui/setting/set_icon_010.png": "Sound effects",
            "ui/setting/set_icon_011.png": "Notice", "ui/setting/set_icon_012.png": "Customer service",
            # The pirate fights' banners: the damage a fight brings, the boss's camp bonus and
            # the buffs of the two sides; the title of a won pirate or guild fight.
            "pic/battle/advance_damage_multiple.png": "Damage", "pic/battle/pirate_damage_multiple_1.png": "Damage",
            "pic/battle/pirate_damage_multiple_2.png": "Full damage", "pic/battle/pirate_damage_multiple_3.png": "Camp bonus",
            "pic/battle/pirate_damage_multiple_4.png": "Buffs", "ui/public/public_667.png": "Victory",
            # The mark over a pet its training raised; the demo's title.
            "ui/genius/genius_001.png": "Trained!", "ui/demo/demo_title.png": "Demo",
            # The title plates of a guild copy's and a guild treasure's groups, by their camps.
            "ui/guild/Guild_icon_036.png": "Dawn", "ui/guild/Guild_icon_035.png": "Dusk", "ui/guild/Guild_icon_037.png": "Wild",
            "ui/guild/Guild_icon_042.png": "Dawn", "ui/guild/Guild_icon_041.png": "Dusk", "ui/guild/Guild_icon_043.png": "Wild",
            # The gold mine's title while its box is ready.
            "ui/activity/goldmine_title.png": "Box ready!"}


def base_name(name):
    return os.path.splitext(os.path.basename(name.lstrip("#")))[0]


def look_of(pic):
    if pic.file in LOOKS:
        return LOOKS[pic.file]
    b = base_name(pic.name).lower()
    if b.endswith(("_over", "_down", "_sel", "_press")):
        return "down"
    if b.endswith(("_dis", "_disable", "_disabled", "_gray", "_grey")):
        return "off"
    return pic.look or "up"


def glyph_of(name):
    b = base_name(name)
    words = [w for w in re.split(r"[_\d]+", b) if w and w.lower() not in
             ("public", "main", "icon", "bt", "btn", "ui", "b", "c", "pet", "item", "equip", "holy", "mecha", "animal")]
    number = re.findall(r"\d+", b)
    letter = (words[-1][0] if words else b[:1]).upper()
    tail = number[-1].lstrip("0")[-2:] if number else ""
    return (letter + tail)[:3]


# Pictures the code places by their own size, drawn at the size their screen wants.
NAMED = {
    # The private chat's bubbles: a light box the black text reads on, the friend's and the
    # player's own, and the picker's button, which shows an emoji face.
    "ui/public/public_730.png": ("bubble", (120, 64)),
    # The frame round a friend's portrait in the private chat's friend list.
    "ui/main/main_017.png": ("frame", (72, 72)),
    "ui/public/public_731.png": ("bubble", (120, 64)),
    # The guild members' rank titles, one plate of the cell's title size each.
    "ui/guild/Guild_icon_007.png": ("caption", (80, 32)),
    "ui/guild/Guild_icon_008.png": ("caption", (80, 32)),
    "ui/guild/Guild_icon_009.png": ("caption", (80, 32)),
    "ui/login/agree_check.png": ("icon", (26, 26)),     # the agreement's tick, drawn as one
    "launcher/loading_01.png": ("strip", (520, 60)),    # the loader's trough
    "launcher/loading_02.png": ("bar", (500, 28)),      # its fill, over the trough
    "launcher/loading_03.png": ("caption", (240, 40)),
    # The mascot that peeks over the update and network-error dialogs from their corner.
    "launcher/loading_update.png": ("pet_body", (180, 180)),
    # The tab row of the list screens: a disabled tab takes the size of the others, and
    # the list backdrop is stretched over exactly its frame.
    "ui/public/public_237.png": ("button", (180, 64)),
    "ui/public/public_077.png": ("background", (640, 708)),
    # The battle message panel's tabs, chosen and not, at the tabs' size: their titles are
    # written over them.
    "ui/battle/battle_015.png": ("button", (110, 40)),
    "ui/battle/battle_016.png": ("button", (110, 40)),
    # The transform's camp tab not chosen (its name reads as a badge's).
    "ui/transform/Transform_tab_no.png": ("button", (160, 64)),
    # The award centre's title banner, stretched over its 300 by 56 place.
    "ui/public/public_641.png": ("strip", (300, 56)),
    # The plate under a full-screen panel's return button: the button stands at (39, 41) on
    # it and the plate's middle 41 units from the screen's left edge, so the plate is as
    # wide as the button's place.
    "ui/public/public_029.png": ("button", (82, 82)),
    # The invisible button laid over an icon or a link: it takes the touch and shows nothing.
    "ui/public/public_000.png": ("clear", (16, 16)),
    # The floating message's banner, drawn at its own size behind a line of 500 by 80; the
    # frames and plates that stretch it take it as a nine-slice or at their own size.
    "ui/public/public_176.png": ("panel", (540, 90)),
    # The thin divider under an activity page's description, stretched to its line.
    "ui/public/public_171.png": ("strip", (380, 4)),
    # The guild's experience fill, stretched over its trough to the guild's share.
    "ui/guild/Guild_exp_bar.png": ("bar", (96, 31)),
    # The city guide pet's speech bubble: its line (222 by 80) is written inside it.
    "ui/public/public_650.png": ("panel", (250, 110)),
    # The robbing screen's name plate under a relic (its type badge and name written on it)
    # and the count plate on each fragment (the number held written on it).
    "ui/indiana/indiana_007.png": ("strip", (200, 44)),
    "ui/public/public_670.png": ("strip", (46, 30)),
    # The expedition: the run's message card, the speech bubble holding its line, and the
    # frame around a defender's half-length picture (240 by 300 at 0.4).
    "pet/comCard/pet10045_c.png": ("pet_card", (280, 400)),
    "ui/expedition/expedition_bubble.png": ("panel", (300, 150)),
    "pet/petRelated/petQuality_6.png": ("frame", (104, 128)),
    # The chapter maps: the dots and the line between two items, and the barrier icons'
    # plates, over which the barrier's number is written.
    "ui/mission/dungeon_058.png": ("highlight", (10, 10)),
    "ui/mission/dungeon_065.png": ("strip", (64, 8)),
    "ui/mission/dungeon_060.png": ("frame", (88, 88)),
    "ui/mission/dungeon_061.png": ("frame", (88, 88)),
    "ui/mission/dungeon_062.png": ("frame", (88, 88)),
    # The pirate boss: the camp pictures of the camp choice (the boss's and the league's)
    # at the size of their places, and the boss screen's camp button, one per camp.
    "ui/corsair/Pirates_bt_013.png": ("button", (160, 220)),
    "ui/corsair/Pirates_bt_014.png": ("button", (160, 220)),
    "ui/corsair/Pirates_bt_012.png": ("button", (160, 220)),
    "ui/league/Leagues_bt_005.png": ("button", (160, 220)),
    "ui/league/Leagues_bt_006.png": ("button", (160, 220)),
    "ui/league/Leagues_bt_004.png": ("button", (160, 220)),
    "ui/corsair/Pirates_bt_008.png": ("button", (56, 90)),
    "ui/corsair/Pirates_bt_009.png": ("button", (56, 90)),
    "ui/corsair/Pirates_bt_010.png": ("button", (56, 90)),
    # The caption images laid over the gear's and the relic's replace buttons.
    "ui/public/repEqp.png": ("clear", (110, 40)),
    "ui/public/repHoly.png": ("clear", (110, 40)),
    # The settings rows: the switch (and the mark over it while off) and the caption beside it.
    "ui/setting/set_icon_02.png": ("icon", (100, 100)),
    "ui/setting/set_icon_03.png": ("icon", (100, 100)),
    "ui/setting/set_icon_06.png": ("icon", (100, 100)),
    "ui/setting/set_icon_07.png": ("icon", (100, 100)),
    "ui/setting/set_icon_08.png": ("icon", (100, 100)),
    "ui/setting/set_icon_09.png": ("caption", (260, 60)),
    "ui/setting/set_icon_010.png": ("caption", (260, 60)),
    "ui/setting/set_icon_011.png": ("caption", (260, 60)),
    "ui/setting/set_icon_012.png": ("caption", (260, 60)),
    # A fighter's life strip on the battle cards (own and enemy) and the stencil that cuts
    # off its spent part, at the strip's size.
    "ui/battle/battle_010.png": ("bar", (51, 8)),
    "ui/battle/battle_011.png": ("bar", (51, 8)),
    "ui/battle/battle_027.png": ("stencil", (51, 8)),
    # The stencil that cuts a pet's face round on the campaign and dungeon cells, and the
    # elite chapter cell's back (the plain one is a panel of the same size).
    "ui/mission/dungeon_059.png": ("stencil", (64, 64)),
    "ui/mission/dungeon_054.png": ("panel", (190, 160)),
    # The fight button's face, off and on, under its crossed swords.
    "ui/battle/battle_033.png": ("frame", (90, 90)),
    "ui/battle/battle_034.png": ("highlight", (90, 90)),
    # The city's four buildings, each with its name, inside the touch area the city gives it.
    "eft_ui_banghui/guild_hall.png": ("building", (130, 130)),
    "eft_ui_guanxing/star_tower.png": ("building", (130, 130)),
    "eft_ui_ronglian/recycle_forge.png": ("building", (130, 130)),
    "eft_ui_shangdian/shop.png": ("building", (130, 130)),
    # The league entry's flags while no race runs and after it, at the flag's place.
    "ui/league/Leagues_bg_004.png": ("panel", (200, 180)),
    "ui/league/Leagues_bg_005.png": ("panel", (200, 180)),
    # The battle cards' stand-ins while a fighter's own picture is missing (own and enemy).
    "pet/battleHead/pet10001_ad1_c.png": ("pet_head", (70, 84)),
    "pet/battleHead/pet10002_ad1_c.png": ("pet_head", (70, 84)),
    # The bars at the screen's sides where it is wider than the game, and the life bar's fill.
    "pic/line.png": ("panel", (20, 960)),
    "pic/line2.png": ("panel", (20, 960)),
    "ui/hp.png": ("bar", (300, 24)),
    "ui/public/public_134.png": ("bar", (6, 8)),
    # The pirate fights' banners, written as they read.
    "pic/battle/advance_damage_multiple.png": ("caption", (300, 60)),
    "pic/battle/pirate_damage_multiple_1.png": ("caption", (300, 60)),
    "pic/battle/pirate_damage_multiple_2.png": ("caption", (300, 60)),
    "pic/battle/pirate_damage_multiple_3.png": ("caption", (300, 60)),
    "pic/battle/pirate_damage_multiple_4.png": ("caption", (300, 60)),
    "ui/public/public_667.png": ("caption", (300, 60)),
    "ui/genius/genius_001.png": ("caption", (160, 48)),
    "ui/demo/demo_title.png": ("caption", (300, 80)),
    # A guild copy's and a guild treasure's three groups (one camp each): the same place
    # takes the picture of whichever group it shows, so the three are drawn alike in size.
    "ui/guild/Guild_icon_026.png": ("icon", (150, 150)),
    "ui/guild/Guild_icon_027.png": ("icon", (150, 150)),
    "ui/guild/Guild_icon_025.png": ("icon", (150, 150)),
    "ui/guild/Guild_icon_036.png": ("caption", (150, 36)),
    "ui/guild/Guild_icon_035.png": ("caption", (150, 36)),
    "ui/guild/Guild_icon_037.png": ("caption", (150, 36)),
    "ui/guild/Guild_icon_029.png": ("pet_body", (150, 170)),
    "ui/guild/Guild_icon_030.png": ("pet_body", (150, 170)),
    "ui/guild/Guild_icon_028.png": ("pet_body", (150, 170)),
    "ui/guild/Guild_icon_032.png": ("pet_body", (60, 80)),
    "ui/guild/Guild_icon_033.png": ("pet_body", (60, 80)),
    "ui/guild/Guild_icon_031.png": ("pet_body", (60, 80)),
    "ui/guild/Guild_icon_042.png": ("caption", (120, 34)),
    "ui/guild/Guild_icon_041.png": ("caption", (120, 34)),
    "ui/guild/Guild_icon_043.png": ("caption", (120, 34)),
    "ui/guild/Guild_icon_034.png": ("arrow", (28, 28)),
    # Figures: the donation's guide, the guide's card, the temple's walker, a welfare cell's face.
    "ui/guild/Guild_donate_guide.png": ("pet_body", (110, 130)),
    "ui/guide/guide_gtn_ydjs004.png": ("pet_body", (240, 300)),
    "ui/public/public_499.png": ("pet_body", (120, 150)),
    "ui/welfare/welfare_200.png": ("pet_head", (100, 100)),
    # Speech bubbles, name plates and backs.
    "ui/guide/Dialogue_name.png": ("strip", (200, 44)),
    "ui/guide/Dialogue_x1.png": ("panel", (300, 150)),
    "ui/guide/Dialogue_x2.png": ("panel", (300, 150)),
    "ui/guide/guide_004.png": ("panel", (300, 150)),
    "ui/public/public_039.png": ("panel", (240, 80)),
    "ui/battle/battle_007.png": ("panel", (640, 142)),
    "ui/main/main_gtn_txk002.png": ("panel", (240, 160)),
    "ui/public/public_060.png": ("panel", (48, 48)),
    "ui/public/public_665.png": ("panel", (240, 160)),
    "ui/public/public_709.png": ("panel", (96, 96)),
    "ui/shop/shop_017.png": ("panel", (240, 160)),
    "ui/sacred/sacred_ornament_side.png": ("panel", (30, 200)),
    "ui/welfare/welfare_001.png": ("panel", (48, 96)),
    "ui/welfare/welfare_002.png": ("panel", (48, 96)),
    "ui/public/public_059.png": ("strip", (300, 44)),
    "ui/public/public_126.png": ("strip", (160, 40)),
    "ui/fashions/fashion_badge.png": ("strip", (40, 26)),
    # Empty places and frames: a slot of the team, of the guild's defence, of a relic's
    # material, of an item; a card turned face down.
    "ui/battlePet/Pet_icon_010.png": ("frame", (100, 100)),
    "ui/guild/guild_slot.png": ("frame", (96, 96)),
    "ui/holy/holy_place.png": ("frame", (96, 96)),
    "ui/genius/genius_potential_item.png": ("frame", (72, 72)),
    "ui/mission/dungeon_091.png": ("frame", (130, 130)),
    "ui/mission/dungeon_100.png": ("frame", (100, 100)),
    "ui/transform/Transform_awake_item.png": ("frame", (52, 52)),
    "ui/public/public_500_6.png": ("frame", (100, 100)),
    "ui/public/public_508.png": ("frame", (100, 100)),
    "ui/public/public_509.png": ("frame", (100, 100)),
    "ui/public/public_510.png": ("frame", (100, 100)),
    "ui/public/public_511.png": ("frame", (100, 100)),
    "ui/public/public_512.png": ("frame", (100, 100)),
    "ui/public/public_190.png": ("frame", (120, 160)),
    # The dimming over an icon that cannot be chosen, the glow over a picked reward and the
    # guide's mark on what to tap.
    "ui/public/public_icon_dark.png": ("mask", (100, 100)),
    "ui/public/public_179.png": ("highlight", (116, 116)),
    "ui/public/public_546.png": ("highlight", (90, 90)),
    # The formation view's toggle (up and pressed) and a button's disabled face.
    "ui/public/public_116.png": ("panel", (360, 90)),
    # The energy battle's crystals, at their place on an opponent's card.
    "ui/energy/Energy_bt_006.png": ("icon", (110, 110)),
    "ui/energy/Energy_bt_007.png": ("icon", (110, 110)),
    "ui/energy/Energy_bt_008.png": ("icon", (110, 110)),
    "ui/main/main_011.png": ("button", (120, 64)),
    "ui/main/main_012.png": ("button", (120, 64)),
    "ui/public/public_239.png": ("button", (160, 64)),
    # The ranking boards' help button beside the tabs, and the rows' plate.
    "ui/guild/Guild_bt_003.png": ("button", (90, 50)),
    "ui/public/public_263.png": ("panel", (620, 170)),
    # The activity list pages: the background they show a region of, the list's backdrop
    # and the arrow from an exchange's costs to its rewards.
    "bg/activity_023.png": ("background", (640, 1136)),
    "ui/activity/activity_024.png": ("panel", (640, 411)),
    "ui/activity/activity_021.png": ("arrow", (28, 28)),
    # The gold mine and the energy tree: their backgrounds, the box-ready title, the box,
    # the dig's diamond price, the tree, and the frames of their effects.
    "bg/activity_018.png": ("background", (640, 770)),
    "bg/activity_017.png": ("background", (640, 1136)),
    "ui/activity/goldmine_title.png": ("caption", (300, 64)),
    "ui/activity/goldmine_box.png": ("icon", (90, 90)),
    "ui/activity/goldmine_diamond.png": ("icon", (36, 36)),
    "ui/activity/venus_tree.png": ("icon", (300, 300)),
    "eft_ui_104/pickaxe.png": ("icon", (180, 180)),
    "eft_ui_205/pickaxe.png": ("icon", (150, 150)),
    # The level login gift's mark of the day: a plate with its word.
    "ui/activity/activity_065.png": ("panel", (160, 70)),
    "ui/activity/activity_066.png": ("panel", (160, 70)),
    # The top-up rebate's light sheet, under the dark text of its description.
    "ui/tips/chargeRebate_sheet.png": ("paper", (470, 220)),
    # The monthly fund: the dimming over a reward taken.
    "ui/activity/activity_mask.png": ("mask", (90, 90)),
}

# The city's system icons (its row of icons, the two fold-out menus, the top-up column) and
# the hubs' function buttons show what they open, with the system's word on a plate at their
# foot where nothing beside them names it: (kind, word), word None where a label does.
SYSTEM_ICONS = {
    "ui/main/main_020.png": ("bell", "Events"),            # the welfare hub
    "ui/main/main_021.png": ("checklist", "Tasks"), "ui/main/main_022.png": ("calendar:7", "7 Days"),
    "ui/main/main_023.png": ("shop", "Shop"), "ui/main/main_024.png": ("gift", "Gifts"),
    "ui/main/main_025.png": ("box:3", "Awards"), "ui/main/main_031.png": ("wheel", "Wheel"),
    "ui/main/main_032.png": ("purse", "Fund"),             # the fund's rebate
    "ui/main/main_033.png": ("podium", "Ranks"),           # the rank races, and the first top-up gift
    "ui/main/main_034.png": ("piggy", "Rebate"), "ui/main/main_036.png": ("orb", "Awake"),
    "ui/main/main_037.png": ("lantern", "Festival"), "ui/main/main_038.png": ("calendar:15", "Events"),
    "ui/main/main_039.png": ("firework", "Login"),         # the level login gift
    "ui/main/main_040.png": ("calendar", "Sign-in"),       # the daily sign-in
    "ui/main/main_041.png": ("tag", "Sale"), "ui/main/main_042.png": ("flag", "Event"),
    "ui/main/main_043.png": ("star", "Days"),              # the register-day top-up reward
    "ui/main/main_045.png": ("dice", "Fortune"),
    # The rank races: by top-up, by power and by level.
    "ui/main/main_046.png": ("podium:gem", "Top-up"), "ui/main/main_047.png": ("podium:power", "Power"),
    "ui/main/main_048.png": ("podium:level", "Level"),
    "ui/main/main_052.png": ("rosette", "Titles"), "ui/main/main_053.png": ("crown", "VIP"),
    "ui/main/main_054.png": ("cog", "Settings"), "ui/main/main_055.png": ("paw", "B.Pets"),
    "ui/main/main_giftBag.png": ("gift", "Gifts"), "ui/main/yingxiong.png": ("pet", "Pets"),
    "ui/main/zhuangbei.png": ("helm", "Gear"), "ui/main/shengqi.png": ("chalice", "Relics"),
    "ui/main/haoyou.png": ("people", "Friends"), "ui/main/paihangbang.png": ("trophy", "Ranks"),
    "ui/main/tujian.png": ("album", "Album"), "ui/main/xingzuo.png": ("constellation", "Stars"),
    "ui/main/huishou.png": ("forge", "Recycle"), "ui/main/juntuan.png": ("hall", "Guild"),
    "ui/funcs/zhuanhuanqi.png": ("swap", "Change"),
    # The top-up button beside the diamonds.
    "ui/shop/shop_001.png": ("gem", "Top up"),
    # The hubs' own icons, named under them by their cell.
    "ui/funcs/funcs_haoyou.png": ("people", None), "ui/funcs/funcs_tujian.png": ("album", None),
    "ui/funcs/jinglingpeiyang.png": ("pet", None), "ui/funcs/jinglingzhaohuan.png": ("ticket", None),
    "ui/funcs/zhuangbeiqianghua.png": ("anvil", None), "ui/funcs/liaotian.png": ("bubble", None),
    "ui/funcs/luntan.png": ("scroll", None),
    # The adventure hub's notices, each over its line.
    "ui/funcs/jizhanshengyu.png": ("swords", None), "ui/funcs/minebase.png": ("pickaxe", None),
    "ui/funcs/minebasereward.png": ("crystal", None), "ui/funcs/nengyuanzhan.png": ("bolt", None),
    "ui/funcs/winreward.png": ("trophy", None), "ui/mijing/baozang.png": ("box_ready:3", None),
    "ui/mijing/reset.png": ("refresh", None), "ui/corsair/bossEnter.png": ("skull", None),
    "ui/mission/dungeon_040.png": ("bag", None),
    # The guild hall's ranking and notice, and the guild war's report, ranking and rewards.
    "ui/guild/Guild_rank.png": ("trophy", "Ranks"), "ui/guild/Guild_notice.png": ("scroll", "Notice"),
    "ui/guild/guild_report.png": ("scroll", "Report"), "ui/guild/guild_ranks.png": ("trophy", "Ranks"),
    "ui/guild/guild_reward.png": ("box:3", "Rewards"),
    # The handbook's camp tabs.
    "ui/handbook/camp_1.png": ("sun", "Dawn"), "ui/handbook/camp_2.png": ("moon", "Dusk"),
    "ui/handbook/camp_3.png": ("leaf", "Wild"),
    # The league ranking's reward tab, the guild copy's award and reset buttons.
    "ui/league/Leagues_tab_reward.png": ("box:3", "Rewards"),
    "ui/guild/Guild_copy_award.png": ("box:2", "Award"), "ui/guild/Guild_copy_reset.png": ("refresh", "Reset"),
}

# Marks and stamps that are a word or a sign of their own: the glyph is the picture.
ICON_WORDS = {
    # The world chat cell's VIP plate, beside the sender's VIP level.
    "ui/chat/Chat_vip.png": "VIP",
    # The lists' sale button.
    "ui/public/public_621.png": "Sell",
    # The campaign's marks: the title's ornaments, and the stamps of a stage passed, the one
    # being played and a chapter passed.
    "ui/mission/dungeon_081.png": "\u25c6", "ui/mission/dungeon_082.png": "\u25c6",
    "ui/mission/mission_03.png": "Done", "ui/mission/mission_04.png": "Now", "ui/mission/dungeon_096.png": "Passed",
    # The guild hall: the marks over its buildings and its help.
    "ui/guild/Guild_icon_045.png": "New", "ui/guild/Guild_icon_046.png": "New", "ui/guild/Guild_icon_047.png": "Apply",
    "ui/guild/Guild_icon_048.png": "Award", "ui/guild/Guild_icon_050.png": "Sign", "ui/guild/Guild_icon_051.png": "Signed",
    "ui/guild/Guild_icon_052.png": "War", "ui/guild/Guild_help.png": "?",
    # The ranking boards' marks: a lucky place, a player praised today, the VIP plate.
    "ui/poprank/Rank_luck.png": "Lucky", "ui/poprank/Rank_praised.png": "Praised", "ui/poprank/Rank_vip.png": "VIP",
    # The league: the mark over a beaten opponent and the award stamps.
    "ui/league/Leagues_icon_beaten.png": "Beaten",
    "ui/league/Leagues_icon_unreached.png": "Not yet", "ui/league/Leagues_icon_claimed.png": "Claimed",
    "ui/title/callname_1.png": "Champion",
    # The guild list's full mark.
    "ui/guild/Guild_full.png": "Full",
    # The guild war's map and territory: their help, and the stages of a war.
    "ui/guild/guild_war_help.png": "?",
    "ui/guild/guild_stage1.png": "Sign-up", "ui/guild/guild_stage2.png": "Prepare", "ui/guild/guild_stage3.png": "Fight",
    "ui/guild/guild_stage4.png": "Result", "ui/guild/guild_stage_arrow.png": "\u25b2",
    # The guild donation's donated mark.
    "ui/guild/Guild_donate_done.png": "Donated",
    # A pet standing as an ally on the development list; the sacred room's places 1 to 5;
    # the stamps over an award taken and one not yet within reach.
    "ui/public/public_155.png": "Ally",
    "ui/battlePet/Pet_icon_005.png": "1", "ui/battlePet/Pet_icon_006.png": "2", "ui/battlePet/Pet_icon_007.png": "3",
    "ui/battlePet/Pet_icon_008.png": "4", "ui/battlePet/Pet_icon_009.png": "5",
    "ui/guild/Guild_icon_024.png": "Not yet", "ui/guild/Guild_icon_023.png": "Taken",
    "ui/guild/Guild_icon_taken.png": "Taken", "ui/guild/Guild_icon_pass.png": "Passed",
    "ui/energy/Energy_claimed.png": "Claimed", "ui/energy/Energy_not_reached.png": "Not yet",
    # The plates beside a player's VIP level.
    "ui/corsair/corsair_vip.png": "VIP", "ui/energy/Energy_vip.png": "VIP", "ui/mijing/Uncharted_vip.png": "VIP",
    "ui/mineBase/mine_vip.png": "VIP", "ui/sacred/sacred_vip.png": "VIP", "ui/top/vip.png": "VIP",
    "ui/league/Leagues_icon_vip.png": "VIP",
    # Stamps: a sweep that dropped nothing, a fallen boss or fighter, a mine at its top level,
    # a battle pet in the team or standing as an ally, an outfit or title worn, a title owned,
    # a pet's combo, three wins in a row, the versus of a fight, a sacred battle won or lost.
    "ui/arena/arena_no_drop.png": "No drop", "ui/corsair/Pirates_icon_dead.png": "Defeated",
    "ui/sacred/sacred_dead.png": "Fallen", "ui/mineBase/mine_max.png": "Max",
    "ui/battlePet/Pet_icon_016.png": "In team", "ui/battlePet/Pet_icon_017.png": "Ally",
    "ui/fashions/fashion_worn.png": "Worn", "ui/title/Title_icon_010.png": "Worn",
    "ui/title/Title_icon_010_b.png": "Owned", "ui/team/combo.png": "Combo", "ui/sacred/sacred_win3.png": "3 wins",
    "ui/public/public_081.png": "VS", "ui/public/public_116_a.png": "Win", "ui/public/public_116_b.png": "Loss",
    # The mail row's marks of a battle notice: the player won, or lost.
    "ui/mail/mail_win.png": "Won", "ui/mail/mail_fail.png": "Lost",
    # The adventure hub's tags over a notice: a new chance, and an award waiting.
    "ui/public/public_261.png": "Hot", "ui/public/public_260.png": "Award",
    # The help of the star rise, the battle guide's skip, the "more" of the expedition's
    # list, the guild copy's extra challenges and the side tab of the city's icon row.
    "ui/equip/star_help.png": "?", "ui/public/public_669.png": "Skip", "ui/expedition/expedition_dots.png": "\u2026",
    "ui/guild/Guild_copy_add.png": "+", "ui/main/main_more.png": "More",
    # The stamp over a guild copy's fallen boss.
    "ui/guild/Guild_icon_039.png": "Defeated",
    # The places of a team's effects in an item's details, first to fifth.
    "ui/team/team_1006.png": "1", "ui/team/team_1007.png": "2", "ui/team/team_1008.png": "3",
    "ui/team/team_1009.png": "4", "ui/team/team_1010.png": "5",
    # The funds: the monthly fund's title (its multiple), preview, top-up and bought marks,
    # the help mark and the stamp over a reward taken.
    "ui/activity/activity_096.png": "\u00d720 Fund", "ui/activity/activity_097.png": "Preview",
    "ui/activity/activity_098.png": "Top up", "ui/activity/activity_099.png": "Top up",
    "ui/activity/activity_079.png": "Bought", "ui/activity/activity_help.png": "?",
    # The newcomer package's stamp once it is taken.
    "ui/activity/activity_taken.png": "Taken",
    # The pet shops' goods: the flags of a marked, a needed and a recommended good, and the
    # discount shop's stamp over a good bought (the monthly fund's "Bought" above).
    "ui/public/public_707.png": "Mark", "ui/public/public_705.png": "Need", "ui/public/public_207.png": "Hot",
}

# Pictures named by the code or a layout that show an object of a kind (the table rows'
# icons get theirs from the catalogue).
FILE_KINDS = {
    # The praise page's stars, the share dialog's steps and places, the public account's news.
    "ui/activity/activity_five_star.png": "star", "ui/activity/activity_share_step.png": "bubble",
    "ui/activity/activity_share_place.png": "people", "ui/activity/activity_public_code.png": "megaphone",
    "ui/setting/set_icon_02.png": "note", "ui/setting/set_icon_03.png": "speaker",
    "ui/setting/set_icon_06.png": "megaphone", "ui/setting/set_icon_07.png": "headset",
    "ui/setting/set_icon_08.png": "forbid",
    "ui/battle/battle_037.png": "swords",
    "ui/bag/bag_charge.png": "gem", "ui/bag/bag_handbook.png": "book",
    "ui/poprank/Rank_heart.png": "heart",  # the praises a player received
    "#item/item_gonghuigongxian_b.png": "heart", "#item/item_liansaixunzhang_b.png": "medal",
    "#item/item_zhaohuan_3_b.png": "ticket", "#item/item_zhaohuan_4_b.png": "ticket",
    "#item/item_animal_soul_b.png": "flame",
    # The expedition's buffs, by the attribute each raises (hit points, hit, dodge, critical,
    # critical resistance, damage reduction and increase).
    "ui/expedition/expedition_003.png": "heart", "ui/expedition/expedition_006.png": "target",
    "ui/expedition/expedition_005.png": "wing", "ui/expedition/expedition_008.png": "burst",
    "ui/expedition/expedition_007.png": "shield", "ui/expedition/expedition_002.png": "armour",
    "ui/expedition/expedition_004.png": "blade",
    # The marks of a pet's skill lines: its skill, its power skill and its union skill.
    "ui/team/mypet_012.png": "swords", "ui/team/mypet_013.png": "flame", "ui/team/mypet_014.png": "people",
    # The cost marks of the summons (diamonds) and of the level-up counters (gold, and the
    # battle pet's experience).
    "ui/public/public_005.png": "gem", "ui/public/public_006.png": "coins", "ui/public/public_061.png": "book",
    # The magic mark beside the quick-buy dialog's line on what magic is spent on.
    "ui/public/public_008.png": "bolt",
    # The ways to the shops, training and gear that only the code names.
    "#obtainWay/obtainWay_15_b.png": "shop", "#obtainWay/obtainWay_18_b.png": "orb",
    "#obtainWay/obtainWay_21_b.png": "leaf", "#obtainWay/obtainWay_22_b.png": "blade",
    "#obtainWay/obtainWay_30_b.png": "idol",
    "#item/item001_b.png": "coins", "#item/item003_b.png": "trophy",
    # The marks of the screens: a lock, ticks, stars lit and not, medals of the first three
    # places, a fate's bond, points, the headers' medals, a speech.
    "ui/public/public_555.png": "lock", "ui/guild/Guild_check.png": "check", "ui/guild/Guild_donate_tick.png": "check",
    "ui/mission/dungeon_092.png": "check", "ui/equip/star_cost_tick.png": "check", "ui/public/public_532.png": "check",
    "ui/genius/genius_mode_mark.png": "check", "ui/guild/Guild_choose_mark.png": "check",
    "ui/sacred/Sanctuary_icon_001.png": "check", "ui/battlePet/Pet_icon_018.png": "check",
    "ui/awake/Awaken_icon_001.png": "check", "ui/login/agree_check.png": "check",
    "ui/mission/dungeon_055.png": "star", "ui/mission/dungeon_056.png": "star", "ui/awake/Awaken_icon_005.png": "star",
    "ui/public/public_211.png": "medal", "ui/public/public_212.png": "medal", "ui/public/public_213.png": "medal",
    "pet/petRelated/petYuanfen.png": "heart", "ui/league/Leagues_icon_score.png": "trophy",
    "ui/league/Leagues_icon_001.png": "medal", "ui/arena/Arena_shop_talk.png": "bubble",
    # The currency shops' header pictures (titan, prestige, guild honour, sacred score) and
    # the sacred score's own icon there.
    "ui/public/public_233.png": "forge", "ui/public/public_708.png": "flag", "ui/guild/Guild_icon_022.png": "crest",
    "ui/sacred/Sanctuary_icon_007.png": "chalice", "#item/item_fierce_score_b.png": "trophy",
    # The treasure boxes of a row (the first to the fourth): shut, ready to open, opened.
    "ui/mission/dungeon_038.png": "box:1", "ui/mission/dungeon_036.png": "box_ready:1", "ui/mission/dungeon_037.png": "box_open:1",
    "ui/mission/dungeon_032.png": "box:2", "ui/mission/dungeon_030.png": "box_ready:2", "ui/mission/dungeon_031.png": "box_open:2",
    "ui/mission/dungeon_035.png": "box:3", "ui/mission/dungeon_033.png": "box_ready:3", "ui/mission/dungeon_034.png": "box_open:3",
    "ui/mission/dungeon_039.png": "box:4", "ui/mission/dungeon_043.png": "box_ready:4", "ui/mission/dungeon_044.png": "box_open:4",
    "ui/mission/mission_06.png": "box:1", "ui/mission/mission_05.png": "box_open:1", "ui/mission/dungeon_083.png": "box:4",
    "ui/battle/battle_021.png": "box:1", "ui/public/public_255.png": "box:1", "ui/guild/Guild_icon_treasure.png": "box:3",
    "pic/box1.png": "box:3", "pic/box2.png": "box_open:3",
    # A guild's emblem: its plate (three colours) and the sign on it (three signs).
    "ui/guild/Guild_icon_001.png": "crest", "ui/guild/Guild_icon_002.png": "crest", "ui/guild/Guild_icon_003.png": "crest",
    "ui/guild/Guild_icon_004.png": "wolf", "ui/guild/Guild_icon_005.png": "crown", "ui/guild/Guild_icon_006.png": "swords",
    # A pet's type (attacker, defender, supporter) on its cards and icons.
    "pet/petRelated/petType_1.png": "blade", "pet/petRelated/petType_2.png": "shield",
    "pet/petRelated/petType_3.png": "heart",
    "ui/team/tc1.png": "blade", "ui/team/tc2.png": "shield", "ui/team/tc3.png": "heart",
    # The three camps (Dawn, Dusk and Wild) wherever a pet's or a copy's camp shows.
    "ui/public/public_240.png": "sun", "ui/public/public_241.png": "moon", "ui/public/public_242.png": "leaf",
    "ui/guild/Guild_icon_026.png": "sun", "ui/guild/Guild_icon_027.png": "moon", "ui/guild/Guild_icon_025.png": "leaf",
    # The guild war's city: built, not built, destroyed, and the own and other flags over it;
    # the guild's contribution; the lines of the own side and the other in the battle messages.
    "ui/guild/guild_build.png": "castle", "ui/guild/guild_notBuild.png": "castle", "ui/guild/guild_destroy.png": "burst",
    "ui/guild/guild_flag1.png": "flag", "ui/guild/guild_flag2.png": "flag", "ui/guild/Guild_icon_contri.png": "heart",
    "ui/battle/battle_025.png": "flag", "ui/battle/battle_026.png": "flag",
    # The mines: open to all, the own one, and the mark of a pet digging.
    "ui/mineBase/Mining_icon_001.png": "people", "ui/mineBase/Mining_icon_002.png": "flag",
    "ui/mineBase/Mining_icon_003.png": "pickaxe",
    # The sacred room's captain and power; a skill's mark (the outfit's skills, the
    # transform's, a battle pet's active and passive skills); the enhance masters; a pet that
    # can be advanced; the refine mark; the picked reward.
    "ui/sacred/Sanctuary_icon_002.png": "crown", "ui/sacred/sacred_power.png": "bolt",
    "ui/guild/guild_icon_015.png": "bolt", "ui/transform/Transform_skill.png": "bolt",
    "ui/public/public_181.png": "bolt", "ui/public/public_182.png": "shield",
    "ui/public/public_201.png": "anvil", "ui/team/img_tip01.png": "star", "ui/public/public_052.png": "sparkle",
    "ui/public/public_245.png": "star", "ui/public/public_531.png": "refresh", "ui/public/public_208.png": "star",
    # The plus marks of an empty place (an awakening item to add, green and yellow; a battle pet).
    "ui/awake/Awaken_plus_green.png": "plus", "ui/awake/Awaken_plus_yellow.png": "plus", "ui/public/public_541.png": "plus",
    # The pet's training attributes, in the order of its lines: hit points, attack, defence
    # and magic defence (a shield of the magic's colour).
    "ui/genius/genius_train_icon_1.png": "heart", "ui/genius/genius_train_icon_2.png": "blade",
    "ui/genius/genius_train_icon_3.png": "shield", "ui/genius/genius_train_icon_4.png": "shield",
    # The dots of the maps' paths, the star chart's, the temple's and the title's.
    "ui/constellation/constellation_dot.png": "dot", "ui/mijing/Uncharted_dot.png": "dot",
    "ui/temple/temple_dot.png": "dot", "ui/title/Title_dot.png": "dot",
    # The secret realm's four scenes, and the empty bag.
    "ui/mijing/Uncharted_scene_1.png": "leaf", "ui/mijing/Uncharted_scene_2.png": "snowflake",
    "ui/mijing/Uncharted_scene_3.png": "flame", "ui/mijing/Uncharted_scene_4.png": "moon",
    "ui/public/public_718.png": "bag",
    # The album's picture of an outfit still to come.
    "pet/mecha/mechaList.png": "mantle",
    # A relic's type: fragments, and the two kinds of relics.
    "ui/public/public_276.png": "shard", "ui/public/public_534.png": "idol", "ui/public/public_533.png": "chalice",
    # A pet of no type; the secret realm map's box; the stars of a battle's boxes.
    "ui/team/tc0.png": "dot", "ui/mijing/Uncharted_icon_005.png": "box:3", "ui/mission/dungeon_094.png": "star",
    # The energy battle's crystals, by the energy an opponent holds: small, more, most.
    "ui/energy/Energy_bt_006.png": "crystal", "ui/energy/Energy_bt_007.png": "crystal",
    "ui/energy/Energy_bt_008.png": "crystal",
    # The gold mine's box and its dig, and the energy tree.
    "ui/activity/goldmine_box.png": "chest", "eft_ui_104/pickaxe.png": "pickaxe", "eft_ui_205/pickaxe.png": "pickaxe",
    "ui/activity/venus_tree.png": "leaf",
}

# Marks whose colour tells them apart where they share a kind.
FILE_COLOURS = {
    "ui/mission/dungeon_055.png": (110, 116, 130),                      # a star not won
    "ui/public/public_211.png": (236, 184, 44), "ui/public/public_212.png": (190, 198, 212),
    "ui/public/public_213.png": (196, 120, 60),
    "ui/guild/Guild_icon_001.png": (60, 110, 200), "ui/guild/Guild_icon_002.png": (200, 60, 60),
    "ui/guild/Guild_icon_003.png": (60, 160, 90),
    "ui/guild/guild_notBuild.png": (110, 112, 120), "ui/team/tc0.png": (150, 154, 166),
    "ui/guild/guild_flag1.png": (60, 120, 230), "ui/battle/battle_025.png": (60, 120, 230),   # own side
    "ui/awake/Awaken_plus_yellow.png": (250, 210, 70),
    "ui/genius/genius_train_icon_4.png": (180, 110, 250),
    "ui/energy/Energy_bt_006.png": (90, 170, 250), "ui/energy/Energy_bt_007.png": (180, 110, 250),
    "ui/energy/Energy_bt_008.png": (250, 190, 60),
}

# Pictures that are an arrow, and the way each points.
ARROWS = {
    "ui/awake/Awaken_icon_002.png": "right", "ui/battlePet/Pet_icon_004.png": "up", "ui/main/main_013.png": "down",
    "ui/arena/arena_continue.png": "right", "ui/equip/equip_cap.png": "right", "ui/equip/equip_next.png": "right",
    "ui/equip/equip_side_left.png": "left", "ui/equip/equip_side_right.png": "right",
    "ui/equipInfo/equipInfo_side_left.png": "left", "ui/equipInfo/equipInfo_side_right.png": "right",
    "ui/public/public_080.png": "right", "ui/guide/guide_gtn_jt002.png": "down", "ui/public/public_85.png": "down",
    "ui/Genius/growup_045.png": "down", "ui/team/img_tip.png": "up", "ui/guild/Guild_icon_034.png": "down",
}
# The last word of a picture's name that says what it shows ("icon_gold", "mine_diamond").
NAME_KINDS = {"gold": "coins", "diamond": "gem", "coin": "coin", "hp": "flask", "mp": "bolt", "exp": "book",
              "herb": "leaf", "medal": "medal", "titan": "hammer", "star": "star", "check": "check",
              "lock": "lock", "fight": "swords", "fragment": "shard", "score": "trophy"}
# The city's buildings: what each is drawn as and its name.
BUILDINGS = {"eft_ui_banghui/guild_hall.png": ("hall", "Guild"), "eft_ui_guanxing/star_tower.png": ("tower", "Star chart"),
             "eft_ui_ronglian/recycle_forge.png": ("forge", "Recycle"), "eft_ui_shangdian/shop.png": ("shop", "Shop")}
# Buttons and plates that carry a picture of what they do instead of a word: the guild
# hall's six buildings (their names are written under them), the battle tab's private
# chat and its speed rewards, the pet details' voice button.
PLATE_PICTURES = {"ui/guild/Guild_bt_013.png": "chest", "ui/guild/Guild_bt_014.png": "swords",
                  "ui/guild/Guild_bt_015.png": "people", "ui/guild/Guild_bt_016.png": "flag",
                  "ui/guild/Guild_bt_017.png": "shop", "ui/guild/Guild_bt_018.png": "castle",
                  "ui/battle/battle_032.png": "bubble", "ui/public/public_sound.png": "speaker",
                  "ui/battle/battle_038.png": "hourglass"}


def kind_of(pic):
    """The object a picture shows, or None where a glyph stands for it."""
    if pic.kind:
        return pic.kind
    if pic.file in SYSTEM_ICONS:
        return SYSTEM_ICONS[pic.file][0]
    for key in (pic.name, pic.file):
        if key in FILE_KINDS:
            return FILE_KINDS[key]
    words = [w for w in re.split(r"[_\d]+", base_name(pic.file).lower()) if w and w != "b"]
    return NAME_KINDS.get(words[-1]) if words else None


# The roles drawn as something of their own; a picture of any other role is an icon.
DRAWN_ROLES = {"background", "bubble", "panel", "paper", "strip", "button", "bar", "clear", "mask", "highlight", "frame",
               "quality_ring", "quality_frame", "quality_plate", "quality_badge", "pet_card", "pet_body",
               "pet_head", "caption", "effect", "stencil", "building", "arrow", "sheet", "digits"}


def shows_code(pic):
    """Whether a picture is drawn as a short code made from its name: an icon with no
    picture of its kind and no word or sign of its own."""
    role, _ = decide(pic)
    return (role not in DRAWN_ROLES and pic.file not in DIGIT_ATLASES and pic.file not in RED_POINTS
            and pic.file not in ICON_WORDS and not kind_of(pic))


# Bars whose colour tells whose they are: the own side's life is green, the enemy's red.
BAR_COLOURS = {"ui/battle/battle_010.png": (70, 210, 90), "ui/battle/battle_011.png": (230, 60, 50)}

# The marks that something waits behind a button.
RED_POINTS = {"ui/public/public_551.png", "ui/public/public_red_point.png", "ui/corsair/corsair_red_point.png",
              "ui/energy/Energy_red.png", "ui/guild/Guild_copy_red.png"}

# The close buttons of the dialogs, which carry no title of their own.
CLOSE_BUTTONS = {"ui/public/btn_close.png", "ui/mijing/Uncharted_close.png",
                 "ui/public/public_115_up.png", "ui/public/public_114_over.png", "ui/holy/holy_cancel.png",
                 "ui/genius/genius_close.png", "ui/arena/arena_close.png",
                 "ui/guild/Guild_close.png"}

# The return button of the full-screen panels (up and pressed).
BACK_BUTTONS = {"ui/public/public_010_up.png", "ui/public/public_011_over.png",
                "ui/guild/Guild_return_up.png", "ui/guild/Guild_return_down.png",
                "ui/sacred/sacred_back_up.png", "ui/sacred/sacred_back_down.png",
                "ui/corsair/corsair_back_up.png", "ui/corsair/corsair_back_down.png"}

# Buttons whose plate carries no word of the layout: the way they scroll, or what they do.
ARROW_BUTTONS = {"ui/public/public_536.png": "left", "ui/public/public_537.png": "right",
                 "ui/public/public_204.png": "left", "ui/public/public_205.png": "right"}
PLATE_WORDS = {"ui/battlePet/Pet_bt_002.png": "Change", "ui/public/click_continue.png": "Tap to continue",
               # The first-recharge gift's three steps, the level login gift's pictures, the
               # register-day reward's three windows.
               "ui/activity/activity_05700.png": "First gift", "ui/activity/activity_05701.png": "Second gift",
               "ui/activity/activity_05702.png": "Third gift", "ui/activity/activity_064.png": "Login gift",
               "ui/activity/activity_065.png": "Tomorrow", "ui/activity/activity_066.png": "Today",
               "ui/activity/activity_088.png": "Day 1", "ui/activity/activity_089.png": "Days 2-3",
               "ui/activity/activity_090.png": "Days 4-6",
               # The caption plates of the pet's and the gear's replace buttons.
               "ui/public/repPet.png": "Replace", "ui/public/repEqp.png": "Replace", "ui/public/repHoly.png": "Replace",
               "ui/expedition/expedition_chest.png": "Chest",
               "ui/sacred/sacred_help_up.png": "?", "ui/sacred/sacred_help_down.png": "?",
               "ui/corsair/corsair_help_up.png": "?", "ui/corsair/corsair_help_down.png": "?",
               "ui/corsair/corsair_add_up.png": "+", "ui/corsair/corsair_add_down.png": "+",
               # The camps, by the names of their texts (101001 to 101003).
               "ui/corsair/Pirates_bt_013.png": "Dawn", "ui/corsair/Pirates_bt_014.png": "Dusk",
               "ui/corsair/Pirates_bt_012.png": "Wild", "ui/league/Leagues_bt_005.png": "Dawn",
               "ui/league/Leagues_bt_006.png": "Dusk", "ui/league/Leagues_bt_004.png": "Wild",
               "ui/corsair/Pirates_bt_008.png": "1", "ui/corsair/Pirates_bt_009.png": "2",
               "ui/corsair/Pirates_bt_010.png": "3",
               # The league's image buttons.
               "ui/league/Leagues_help_up.png": "?", "ui/league/Leagues_help_down.png": "?",
               "ui/league/Leagues_add_up.png": "+", "ui/league/Leagues_add_down.png": "+",
               "ui/league/Leagues_btn_shop.png": "Shop", "ui/league/Leagues_btn_rank.png": "Ranks",
               "ui/league/Leagues_btn_reward.png": "Rewards",
               # The guild list's create button and the search result's close.
               "ui/guild/Guild_bt_001.png": "Create", "ui/guild/Guild_bt_002.png": "Close",
               # The guild war's help button.
               "ui/guild/guild_war_help.png": "?",
               # The relic enhance screen's empty material places.
               "ui/holy/holy_add.png": "+",
               # The praise page's claim button, which has no caption of its own.
               "ui/activity/activity_praise_up.png": "Praise", "ui/activity/activity_praise_down.png": "Praise"}

# Looks of pictures whose names do not tell them.
LOOKS = {
    "ui/battle/battle_016.png": "down",  # the tab not chosen
    "ui/main/main_012.png": "down", "ui/public/public_239.png": "off",
    "ui/transform/Transform_tab_no.png": "down",
}


def decide(pic):
    """The role and size a picture is drawn at."""
    if pic.file in NAMED:
        return NAMED[pic.file]
    role, sizes = pic.role, pic.sizes
    name = pic.file.lower()
    base = base_name(name)
    biggest = max(sizes, key=lambda s: s[0] * s[1]) if sizes else pic.place
    if role == "picture" and "mask" in base:
        return "mask", (16, 16)
    if pic.file in ARROWS:
        return "arrow", tuple(biggest) if biggest else (40, 30)
    if role in ("picture", "button") and "arrow" in base:
        # An arrow is drawn as one, pointing the way its name says (right when it says none).
        return "arrow", tuple(biggest) if biggest else (40, 30)
    if role == "picture":
        big = biggest and biggest[0] >= 400 and biggest[1] >= 400
        if name.endswith(".jpg") or (name.startswith("bg/") and not pic.scale9) or (big and not pic.scale9):
            role = "background"
        elif pic.scale9:
            role = "strip" if biggest and biggest[1] <= 80 and biggest[0] >= 2.5 * biggest[1] else "panel"
        elif any(w in base for w in BUTTON_WORDS):
            role = "button"
        elif any(w in base for w in ("bar", "loading", "progress")) and not base.startswith("icon") and (
                not biggest or biggest[0] >= 3 * biggest[1]):
            role = "bar"
        elif any(w in base for w in ("head", "face", "avatar")) and "bg" not in base:
            role = "pet_head"
        elif any(w in base for w in ("sel", "light", "shine")):
            role = "highlight"
        elif any(w in base for w in ("frame", "bg", "box", "border")) and biggest and biggest[0] * biggest[1] < 150 * 150:
            role = "frame"
        elif biggest:
            w, h = biggest
            role = "strip" if w >= 3 * h else ("panel" if w * h >= 150 * 150 else "badge")
        elif "frame" in base or "bg" in base:
            role = "panel"
        else:
            role = "badge"
    if role == "button" and pic.scale9 and biggest:
        size = (min(biggest[0], 120), min(biggest[1], 64))
    elif role in ("panel", "strip") and pic.scale9 and biggest:
        size = (min(biggest[0], 96), min(biggest[1], 96))
    elif role in ("panel", "strip") and pic.scale9:
        size = (48, 48)  # stretched by the code to sizes it works out; small corners suit all
    elif biggest:
        size = tuple(biggest)
    else:
        size = DEFAULT_SIZES.get(role, (64, 64))
        if role == "quality_frame" and ("card_qu" in name or "cardbgquality" in name):
            size = DEFAULT_SIZES["pet_card"]
        if role == "effect" and any(k in base for k in ("logo", "title", "fight")):
            size = (300, 120)
        if role == "panel" and base.startswith("bg_battle"):
            size = (640, 960)
    size = (max(2, min(640, size[0])), max(2, min(960, size[1])))
    return role, size


class ArtWriter:
    def __init__(self, root):
        self.root = root
        self.res = os.path.join(root, "res")
        self.catalogue = Catalogue(root).gather()
        self.outputs = {}     # path under res/ -> bytes
        self.kept = set()     # hand-made pictures left alone
        self.contrast_faults = []
        self.lowest_contrast = 21.0
        manifest = os.path.join(self.res, MANIFEST)
        self.generated = set()
        if os.path.exists(manifest):
            with open(manifest, encoding="utf-8") as f:
                self.generated = {line.strip() for line in f if line.strip()}

    # ------------------------------------------------------------------ drawing

    def draw(self, pic, size=None):
        import painter
        img = self.draw_role(pic, size)
        if pic.file in PLATE_WORDS:
            painter.word(img, PLATE_WORDS[pic.file])
        if pic.file in PLATE_PICTURES:
            import pictures
            w, h = img.size
            side = int(min(w, h) * 0.72)
            mark = pictures.draw(side, side, PLATE_PICTURES[pic.file])
            img.alpha_composite(mark, ((w - side) // 2, (h - side) // 2))
        return img

    def draw_role(self, pic, size=None):
        import painter
        role, decided = decide(pic)
        w, h = size or decided
        seed = pic.seed if pic.seed is not None else pic.file
        if pic.file in DIGIT_ATLASES:
            cw, ch, chars, colour = DIGIT_ATLASES[pic.file]
            return painter.digits(cw, ch, chars, colour)
        if role == "background":
            return painter.background(w, h, seed)
        if role == "panel":
            return painter.panel(w, h, pic.file, title_strip="title" in pic.file.lower())
        if role == "strip":
            return painter.strip(w, h, pic.file)
        if role == "paper":
            return painter.paper(w, h)
        if role == "bubble":
            return painter.bubble(w, h, BUBBLE_COLOURS[pic.file])
        if role == "button":
            img, face = painter.button(w, h, pic.file, look_of(pic))
            if pic.file in EMOJI_BUTTONS:
                side = int(min(w, h) * 0.72)
                img.alpha_composite(painter.emoji(side, 1, 1, 2), ((w - side) // 2, (h - side) // 2))
            if pic.file in CLOSE_BUTTONS:
                painter.cross(img)
            if pic.file in BACK_BUTTONS:
                # The panels' return button shows the way it goes.
                mark = painter.arrow(int(w * 0.6), int(h * 0.5), "left")
                img.alpha_composite(mark, ((w - mark.width) // 2, (h - mark.height) // 2))
            if pic.file in ARROW_BUTTONS:
                mark = painter.arrow(int(w * 0.6), int(h * 0.4), ARROW_BUTTONS[pic.file])
                img.alpha_composite(mark, ((w - mark.width) // 2, (h - mark.height) // 2))
            return img
        if role == "bar":
            return painter.bar(w, h, pic.file, BAR_COLOURS.get(pic.file))
        if role == "clear":
            from PIL import Image
            return Image.new("RGBA", (w, h), (0, 0, 0, 0))
        if role == "mask":
            from PIL import Image
            return Image.new("RGBA", (w, h), (0, 0, 0, 170))  # dims what lies beneath
        if role == "highlight":
            return painter.highlight(w, h)
        if role == "frame":
            return painter.quality_frame(w, h, pic.quality if pic.quality is not None else 4)
        if role == "quality_ring":
            return painter.quality_frame(w, h, pic.quality if pic.quality is not None else 0, ring=True)
        if role in ("quality_frame", "quality_plate"):
            return painter.quality_frame(w, h, pic.quality if pic.quality is not None else 0)
        if role == "quality_badge":
            return painter.badge(w, h, pic.file, str(pic.quality), painter.QUALITY.get(pic.quality))
        if role == "pet_card":
            return painter.creature(w, h, seed, pic.quality, card=True)
        if role in ("pet_body", "pet_head"):
            return painter.creature(w, h, seed, pic.quality, card=role == "pet_head")
        if role == "caption":
            word = CAPTIONS.get(str(seed))
            if word is None and "skill_name" in str(seed):
                word = "Skill " + str(seed).rsplit("_", 1)[-1]
            if word is None:
                word = re.sub(r"^.*[/_]", "", str(seed)).capitalize() or "?"
            return painter.caption(w, h, word)
        if role == "effect":
            return painter.effect(w, h, pic.file)
        if role == "stencil":
            from PIL import Image, ImageDraw
            img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
            ImageDraw.Draw(img).rounded_rectangle([0, 0, w - 1, h - 1], radius=min(w, h) // 4, fill=(255, 255, 255, 255))
            return img
        if role == "building":
            # The building's picture with its name on a plate across its foot.
            import pictures
            from PIL import Image
            kind, word = BUILDINGS[pic.file]
            img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
            img.alpha_composite(pictures.draw(w, h * 3 // 4, kind), (0, 0))
            img.alpha_composite(painter.caption(w, h * 3 // 10, word), (0, h * 7 // 10))
            return img
        if role == "arrow":
            base = base_name(pic.file.lower())
            way = ARROWS.get(pic.file) or next((k for k in ("left", "up", "down") if k in base), "right")
            return painter.arrow(w, h, way)
        if pic.file in RED_POINTS:
            return painter.red_point(w, h)
        kind = kind_of(pic)
        if kind and pic.file not in ICON_WORDS:
            import pictures
            colour = FILE_COLOURS.get(pic.file) or painter.QUALITY.get(pic.quality)
            word = SYSTEM_ICONS.get(pic.file, (None, None))[1]
            if not word:
                return pictures.draw(w, h, kind, colour, str(seed))
            from PIL import Image
            img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
            if w >= 2 * h:
                # A wide tab: the picture at its left, the word on a plate beside it.
                img.alpha_composite(painter.caption(w - h * 3 // 4, h * 3 // 5, word), (h * 3 // 4, h // 5))
                img.alpha_composite(pictures.draw(h, h, kind, colour, str(seed)), (0, 0))
                return img
            # The picture above, the system's word on a plate across its foot.
            plate = max(12, h * 3 // 10)
            side = h - plate + plate // 3
            img.alpha_composite(pictures.draw(w, side, kind, colour, str(seed)), (0, 0))
            img.alpha_composite(painter.caption(w, plate, word), (0, h - plate))
            return img
        colour = painter.QUALITY.get(pic.quality) if pic.quality is not None else painter.colour_by_word(pic.file)
        return painter.badge(w, h, str(seed), ICON_WORDS.get(pic.file) or glyph_of(str(seed)), colour)

    @staticmethod
    def encode(img, name):
        buf = io.BytesIO()
        if name.endswith(".jpg"):
            img.convert("RGB").save(buf, "JPEG", quality=85, optimize=True)
        else:
            if img.mode == "RGBA" and img.getextrema()[3][0] == 255:
                img = img.convert("RGB")  # opaque: no alpha channel to store
            img.save(buf, "PNG", optimize=True)
        return buf.getvalue()

    def check_contrast(self, pic, img):
        """Text the layouts write over a panel, strip or button meets 4.5:1 against the
        lightest part of the picture's middle, where text stands."""
        import painter
        role, _ = decide(pic)
        if role not in ("panel", "strip", "button") or not pic.text_colours:
            return
        if pic.file in PLATE_PICTURES:
            return  # a plate that shows a picture has its words beside it (the guild hall's names stand under it)
        rgba = img.convert("RGBA")
        x = rgba.width // 2
        column = [rgba.getpixel((x, y)) for y in range(rgba.height // 4, max(rgba.height // 4 + 1, rgba.height * 3 // 4))]
        column = [p[:3] for p in column if p[3] >= 128] or [(0, 0, 0)]
        fill = max(column, key=painter.luminance)
        for colour in pic.text_colours:
            ratio = painter.contrast(fill, colour)
            self.lowest_contrast = min(self.lowest_contrast, ratio)
            if ratio < 4.5:
                self.contrast_faults.append(f"{pic.name}: text {colour} on {fill} is {ratio:.2f}:1")

    def put(self, name, data):
        self.outputs[name] = data

    def picture(self, pic):
        if os.path.exists(os.path.join(self.res, pic.file)) and pic.file not in self.generated:
            self.kept.add(pic.file)
            return
        img = self.draw(pic)
        self.check_contrast(pic, img)
        self.put(pic.file, self.encode(img, pic.file))

    # ------------------------------------------------------------------ sheets

    def icon_sheets(self):
        """Each icon sheet with one cell per frame: the frames it had and the frames the
        tables name in its folders that no sheet held."""
        from PIL import Image
        sheets = self.catalogue.sheet_frames()
        held = {f for _, frames in sheets.values() for f in frames}
        for sheet, (texture, folders) in ICON_SHEETS.items():
            frames = dict(sheets[sheet][1])
            for pic in self.catalogue.frames():
                folder = pic.file.split("/")[0] if "/" in pic.file else ""
                if pic.file not in held and folder in folders:
                    frames[pic.file] = None
            names = sorted(frames)
            rows = (len(names) + SHEET_COLUMNS - 1) // SHEET_COLUMNS
            img = Image.new("RGBA", (SHEET_COLUMNS * CELL, max(1, rows) * CELL), (0, 0, 0, 0))
            out = {}
            for i, name in enumerate(names):
                rect = frames[name] or {}
                w, h = int(rect.get("w", CELL)), int(rect.get("h", CELL))
                w, h = min(w, CELL), min(h, CELL)
                x, y = (i % SHEET_COLUMNS) * CELL, (i // SHEET_COLUMNS) * CELL
                pic = self.catalogue.pictures.get("#" + name)
                if pic is None:
                    pic = self.catalogue.add("#" + name, "icon", sheet)
                img.alpha_composite(self.draw(pic, (w, h)), (x, y))
                out[name] = {"x": x, "y": y, "w": w, "h": h}
            self.put(sheet, self.sheet_text(texture, out))
            self.put(texture, self.encode(img, texture))

    @staticmethod
    def sheet_text(texture, frames):
        lines = ["{", f'  "texture": {json.dumps(texture)},', '  "frames": {']
        items = [f"    {json.dumps(n)}: {json.dumps(r)}" for n, r in sorted(frames.items())]
        lines.append(",\n".join(items))
        lines += ["  }", "}", ""]
        return "\n".join(lines).encode()

    def emoji_sheet(self):
        """The chat's emoji: every frame of every emoji on one sheet, row after row."""
        from PIL import Image
        import painter
        names = [(n, f, count) for n, count in enumerate(EMOJI_FRAMES, 1) for f in range(1, count + 1)]
        rows = (len(names) + EMOJI_COLUMNS - 1) // EMOJI_COLUMNS
        img = Image.new("RGBA", (EMOJI_COLUMNS * EMOJI_CELL, rows * EMOJI_CELL), (0, 0, 0, 0))
        out = {}
        for i, (n, f, count) in enumerate(names):
            x, y = (i % EMOJI_COLUMNS) * EMOJI_CELL, (i // EMOJI_COLUMNS) * EMOJI_CELL
            img.alpha_composite(painter.emoji(EMOJI_CELL, n, f, count), (x, y))
            out[f"emoji/emoji{n:02d}_{f:02d}.png"] = {"x": x, "y": y, "w": EMOJI_CELL, "h": EMOJI_CELL}
        sheet, texture = EMOJI_SHEET
        self.put(sheet, self.sheet_text(texture, out))
        self.put(texture, self.encode(img, texture))

    def armature_sheets(self):
        """A sheet beside each armature holding its bones' frames, named by the armature."""
        from PIL import Image
        for path, data in self.catalogue.armatures():
            frames = sorted({b["frame"] for b in data["bones"] if b.get("frame")})
            if not frames:
                continue
            folder = os.path.relpath(os.path.dirname(path), self.res)
            name = os.path.splitext(os.path.basename(path))[0]
            texture = f"{folder}/{name}.png"
            sizes = [decide(self.catalogue.pictures["#" + f])[1] for f in frames]
            img = Image.new("RGBA", (sum(s[0] for s in sizes), max(s[1] for s in sizes)), (0, 0, 0, 0))
            out, x = {}, 0
            for frame, (w, h) in zip(frames, sizes):
                img.alpha_composite(self.draw(self.catalogue.pictures["#" + frame], (w, h)), (x, 0))
                out[frame] = {"x": x, "y": 0, "w": w, "h": h}
                x += w
            sheet = f"{name}.sheet.json"
            self.put(f"{folder}/{sheet}", self.sheet_text(texture, out))
            self.put(texture, self.encode(img, texture))
            with open(path, encoding="utf-8") as f:
                text = f.read()
            if '"texture"' not in text:
                text = re.sub(r'("fps"\s*:\s*[0-9.]+\s*,)(\s*)', lambda m: m.group(1) + m.group(2) +
                              f'"texture": {json.dumps(sheet)},' + m.group(2), text, count=1)
            self.put(os.path.relpath(path, self.res), text.encode())

    # ------------------------------------------------------------------ all

    def build(self):
        in_sheets = set()
        for _, (_, frames) in self.catalogue.sheet_frames().items():
            in_sheets |= set(frames)
        self.icon_sheets()
        self.emoji_sheet()
        self.armature_sheets()
        for pic in self.catalogue.files():
            if pic.name not in self.outputs:
                self.picture(pic)
        pictures = sorted(n for n in self.outputs if n.endswith((".png", ".jpg")))
        self.put(MANIFEST, ("\n".join(pictures) + "\n").encode())
        return self

    def changes(self):
        """("new" | "changed" | "stale", name): stale ones it wrote before and names no more."""
        out = [("stale", name) for name in sorted(self.generated - set(self.outputs))
               if os.path.exists(os.path.join(self.res, name))]
        for name, data in sorted(self.outputs.items()):
            path = os.path.join(self.res, name)
            if not os.path.exists(path):
                out.append(("new", name))
            else:
                with open(path, "rb") as f:
                    if f.read() != data:
                        out.append(("changed", name))
        return out

    def write(self):
        for kind, name in self.changes():
            path = os.path.join(self.res, name)
            if kind == "stale":
                os.remove(path)
                continue
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(self.outputs[name])


def report_check(writer, changes):
    """What --check prints of a writer (what it writes, changes and keeps): 1 when anything
    would change, 0 otherwise. The sound generator reports the same way."""
    for name in sorted(writer.outputs):
        print(f"writes {name}")
    for kind, name in changes:
        print(f"{kind} {name}")
    for name in sorted(writer.kept):
        print(f"keeps {name} (made by hand)")
    return 1 if changes else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..")))
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--list", action="store_true")
    args = parser.parse_args()
    if args.list:
        for pic in sorted(Catalogue(args.root).gather().pictures.values()):
            role, size = decide(pic)
            print(f"{pic.name}\t{role}\t{size[0]}x{size[1]}\t{', '.join(sorted(pic.sources))}")
        return 0
    writer = ArtWriter(args.root).build()
    if writer.contrast_faults:
        print("\n".join(writer.contrast_faults), file=sys.stderr)
        print("artgen: text would not read on the pictures above; nothing written", file=sys.stderr)
        return 2
    changes = writer.changes()
    if args.check:
        return report_check(writer, changes)
    writer.write()
    total = sum(len(d) for n, d in writer.outputs.items())
    print(f"artgen: {len(writer.outputs)} files ({total / 1e6:.1f} MB), {len(changes)} written, "
          f"{len(writer.kept)} kept as made by hand; lowest text contrast {writer.lowest_contrast:.2f}:1")
    return 0


if __name__ == "__main__":
    sys.exit(main())
