# The card table: every card number 1..584.
#
# The cards the rules name and the cards of the fixed decks are written out
# below; the other numbers are filled from families of units, spells, items
# and equipment so that every number range holds a mix of kinds and rarities.

import random

from abilities import AB, fw

CARDS = {}

# Type codes.
FIRE, WATER, WIND, EARTH, LIGHT, DARK = 1, 2, 3, 4, 5, 6
FLY, MALE, FEMALE, SUMMON, BEAST, UNDEAD, DRAGON, DEMON, AQUA, BIRD, INSECT, PLANT = range(7, 19)
MACHINE, FAIRY, MAGIC, CHOCO, GOBLIN, EIGHT, MOLE, STONE, FROG, REPTILE = range(19, 29)

RES = ["res_fire", "res_ice", "res_thunder", "res_wind", "res_water", "res_earth", "res_holy",
       "res_poison", "res_dark", "res_death", "res_ailment", "res_effect"]
NEED = {FIRE: "need_fire", WATER: "need_water", WIND: "need_wind", EARTH: "need_earth",
        LIGHT: "need_light", DARK: "need_dark"}
# Resistance by a unit's element type: (null element, weak element), element numbers 1..12.
ELEMENT_RES = {FIRE: (1, 2), WATER: (5, 3), WIND: (4, 2), EARTH: (6, 4), LIGHT: (7, 9), DARK: (9, 7)}

UNIT_KINDS = (0, 1, 9)


def blank(n):
    return {"no": n, "kind": 0, "picture": n, "name": "", "text": "", "rarity": 0, "series": series(n)}


def series(n):
    # One series tag per block of card numbers.
    bounds = [80, 160, 241, 331, 411, 495, 584]
    for s, b in enumerate(bounds):
        if n <= b:
            return s
    return 0


def put(n, rec):
    assert 1 <= n <= 584, n
    assert n not in CARDS, n
    for k in ("ability1", "ability2", "special_ability", "effect", "sword_ability", "grant1", "grant2"):
        a = rec.get(k, 0)
        if a and k != "sword_ability":
            assert a in AB, (n, k, a)
    CARDS[n] = rec


def unit(n, kind, name, lv, hp, at, types, abil=(), eq=0, need=None, sac=0, res=None, rar=None,
         text="", special=0):
    r = blank(n)
    types = list(types)[:4]
    abil = list(abil)
    r.update(kind=kind, name=fw(name), text=fw(text), lv=lv, hp=hp, at=at, equip_lv=eq, sacrifice=sac,
             special_ability=special)
    for i, t in enumerate(types):
        r["type%d" % (i + 1)] = t
    if abil:
        r["ability1"] = abil[0]
    if len(abil) > 1:
        r["ability2"] = abil[1]
    for t, c in (need or {}).items():
        r[NEED[t]] = c
    rs = {}
    for t in types:
        if t in ELEMENT_RES:
            null, weak = ELEMENT_RES[t]
            rs.setdefault(null, 2)
            rs.setdefault(weak, 1)
            break
    if UNDEAD in types:
        rs[7] = 1
        rs[10] = 2
    if MACHINE in types:
        rs[3] = 1
        rs[8] = 2
    if STONE in types:
        rs[11] = 2
    rs.update(res or {})
    for e, v in rs.items():
        r[RES[e - 1]] = v
    if rar is None:
        rar = 0 if lv <= 10 else 1 if lv <= 20 else 2 if lv <= 30 else 3 if lv <= 40 else 4
    r["rarity"] = rar
    put(n, r)


# Effects that knock out their user: a player card using one would leave the field.
KO_USER = {76, 100, 124, 134, 154, 164, 165, 166, 167, 180, 181, 190, 407, 418, 436, 444, 447, 464, 473, 482,
           495, 532, 560, 564, 569, 574, 582}


def use(n, name, effect, subtype, rar=0, text="", no_player=0, sword=None, treasure=0):
    if effect in KO_USER:
        no_player = 1
    r = blank(n)
    r.update(kind=2, name=fw(name), text=fw(text or AB[effect]["description"]), effect=effect,
             subtype=subtype, rarity=rar, no_player=no_player, treasure=treasure)
    if sword:
        r["sword_class"], r["sword_at"], r["sword_ability"] = sword
    put(n, r)


def equip(n, name, slot, cost, req, atb=0, hpb=0, restrict=(), grants=(), rar=0, text="", treasure=0):
    r = blank(n)
    r.update(kind=3, name=fw(name), text=fw(text), slot=slot, cost=cost, equip_req=req, at_bonus=atb,
             hp_bonus=hpb, rarity=rar, treasure=treasure)
    for i, c in enumerate(restrict):
        r["restrict%d" % (i + 1)] = c
    grants = list(grants)
    if grants:
        r["grant1"] = grants[0]
    if len(grants) > 1:
        r["grant2"] = grants[1]
    put(n, r)


def setcard(n, name, setkind, cost, grants=(), rar=1, text=""):
    r = blank(n)
    r.update(kind=4, name=fw(name), text=fw(text), setkind=setkind, cost=cost, rarity=rar)
    grants = list(grants)
    if grants:
        r["grant1"] = grants[0]
    if len(grants) > 1:
        r["grant2"] = grants[1]
    put(n, r)


def player(n, name, lv, hp, at, types, abil=(), rar=5, text=""):
    unit(n, 9, name, lv, hp, at, types, abil=abil, eq=0, rar=rar, text=text)


# ---------------------------------------------------------------- player cards
def players():
    player(1, "クリスタルの召喚士", 10, 100, 10, [MALE], [200],
           text="クリスタルに選ばれた若き召喚士。カードに宿る命と共に旅立つ。")
    CARDS[1]["picture"] = 90
    player(2, "星詠みの魔導士", 10, 90, 10, [FEMALE, MAGIC], [606, 205],
           text="星の巡りを読む魔導士。魔法を使うたびに力を取り戻す。")
    player(81, "旅人たちの長", 10, 80, 10, [MALE, WIND],
           text="風と共に各地を巡る旅人たちのまとめ役。")
    player(162, "剣聖ロラン", 20, 100, 20, [MALE], [597],
           text="数多の武具を使いこなす剣の達人。")
    player(415, "大地の賢者エリク", 20, 110, 10, [MALE, EARTH], [290],
           text="大地の声を聞く若き賢者。")
    player(244, "竜騎士ガルバート", 30, 120, 20, [MALE, DRAGON], [646],
           text="竜と心を通わせる騎士団の長。")
    player(332, "守護者ダリオ", 30, 130, 20, [MALE, LIGHT], [393],
           text="寡黙な守護者。その結界は魔法の力を弱める。")
    player(163, "闘士ユーリ", 30, 120, 30, [MALE, FIRE], [390],
           text="攻めることだけを考える猛き闘士。")
    player(584, "魔王ゴルドア", 50, 180, 30, [DARK, DEMON], [651, 606],
           text="闇のクリスタルを手にした魔王。その力は計り知れない。")
    player(414, "属性の超越者", 20, 110, 20, [MAGIC], [733, 651],
           text="あらゆる属性の縛りを超えた者。")
    player(497, "魔導の王", 20, 100, 10, [MAGIC, MALE], [614, 606],
           text="使い終えた魔法さえ呼び戻す魔導の王。")
    player(350, "千手の奇術師", 10, 100, 10, [MALE], [350, 200], rar=3,
           text="手札を１０枚まで持てる不思議な奇術師。")


# ---------------------------------------------------------------- fixed use cards
def fixed_use():
    use(51, "ファイア", 10, 1, text="炎の弾を放つ黒魔法。", sword=(1, 10, 251))
    use(52, "ファイラ", 11, 2, rar=1, text="炎の波を放つ黒魔法。", sword=(3, 0, 0))
    use(212, "ファイガ", 12, 3, rar=2, text="敵全体を炎で包む黒魔法。")
    use(53, "ブリザド", 13, 1, text="氷の弾を放つ黒魔法。", sword=(1, 10, 252))
    use(54, "ブリザラ", 14, 2, rar=1, text="氷の波を放つ黒魔法。", sword=(3, 0, 0))
    use(213, "ブリザガ", 15, 3, rar=2, text="敵全体を凍りつかせる黒魔法。")
    use(55, "サンダー", 16, 1, text="雷の弾を放つ黒魔法。", sword=(1, 10, 253))
    use(56, "サンダラ", 17, 2, rar=1, text="雷の波を放つ黒魔法。", sword=(3, 0, 0))
    use(214, "サンダガ", 18, 3, rar=2, text="敵全体に雷を落とす黒魔法。")
    use(61, "ケアル", 26, 5, text="傷を癒す白魔法。", sword=(2, 0, -3))
    use(62, "ケアルラ", 27, 6, rar=1, text="深い傷を癒す白魔法。", sword=(2, 0, -2))
    use(216, "ケアルガ", 28, 7, rar=2, text="大きな傷も癒す白魔法。")
    use(215, "大地震", 139, 3, rar=2, text="大地を揺るがす地属性の黒魔法。")
    use(389, "フリーズ", 507, 3, rar=2, text="相手を凍りつかせ　物理攻撃に弱くする。")
    use(136, "デジョン", 50, 12, rar=2, text="次元の狭間に相手を送る時魔法。")
    use(73, "エリクサー", 104, 21, rar=3, text="伝説の秘薬。ＨＰを５０回復する。", treasure=1)
    use(71, "奥義の書", 550, 0, rar=1, text="読むほどに奥義が見えてくる書。墓地の奥義の書の数だけカードを引く。")
    use(227, "輪廻の書", 159, 0, rar=3, text="手札を全て墓地に送り　同じ枚数を墓地から引く。使った書は消える。")
    use(70, "闇の波動", 545, 2, rar=1, text="相手の力を闇に変えて返す黒魔法。")
    use(132, "火炎の書", 11, 2, rar=1, text="炎の魔法を記した書。")
    use(77, "傷薬", 102, 21, text="ＨＰを２０回復する薬。")
    use(63, "結晶のかけら", 597, 0, text="砕けたクリスタル。ＷＴが１０回復する。")
    use(152, "知恵の実", 200, 0, text="食べるとひらめきが訪れる木の実。カードを１枚引く。")
    use(148, "鼓舞の角笛", 112, 20, text="吹き鳴らすと勇気がわいてくる。")
    use(153, "毒の刃油", 153, 20, rar=1, text="刃に塗ると攻撃に毒が加わる。")
    use(302, "大傷薬", 103, 21, rar=1, text="ＨＰを３０回復する薬。")
    use(139, "岩石落とし", 401, 1, text="岩を落とす地属性の黒魔法。")
    use(80, "万能薬", 477, 21, rar=1, text="あらゆるステータス異常を治す薬。")
    use(480, "結晶の欠片", 462, 0, rar=2, text="ＷＴを大きく回復させるクリスタルの欠片。")
    use(218, "聖光の裁き", 34, 7, rar=3, text="聖なる光で敵を裁く白魔法。")
    use(58, "火球の書", 446, 2, rar=1, text="火球の魔法を記した書。")
    use(60, "時の鎖", 45, 11, rar=2, text="相手の時を止める時魔法。")
    use(59, "加速の風", 42, 10, rar=1, text="仲間の動きを速める時魔法。")
    use(133, "閃光", 133, 1, text="まばゆい光で相手の目をくらませる。")
    use(146, "竜鱗の粉", 152, 20, rar=1, text="竜の鱗を砕いた粉。体を硬くする。")
    use(466, "大回復薬", 104, 21, rar=2, text="ＨＰを５０回復する薬。")
    use(468, "封じの札", 468, 0, rar=2, text="相手の次のドローを封じる札。")
    use(137, "腐敗の呪い", 137, 2, rar=1, text="相手の体を腐らせる黒魔法。")
    use(223, "結晶爆発", 23, 4, rar=3, text="クリスタルの力を解き放つ最強の黒魔法。プレイヤーは唱えられない。", no_player=1)
    use(50, "死神の招き", 78, 4, rar=3, text="死神を呼び出す黒魔法。プレイヤーは唱えられない。", no_player=1)


# ---------------------------------------------------------------- fixed equipment
def fixed_equip():
    equip(12, "銅の剣", 1, 10, 1, atb=10, text="駆け出しの剣士が使う剣。")
    equip(47, "旅人のマント", 2, 10, 0, hpb=10, text="風雨から身を守るマント。")
    equip(95, "革の鎧", 2, 10, 1, hpb=20, text="丈夫な革で作られた鎧。")
    equip(112, "鋼の剣", 1, 20, 2, atb=20, text="よく鍛えられた鋼の剣。")
    equip(170, "鉄の槍", 1, 10, 1, atb=10, grants=[128], text="空の敵を突く技を持つ長い槍。")
    equip(207, "戦斧", 1, 20, 3, atb=30, hpb=-10, restrict=[0, 1], text="両手で振るう重い斧。")
    equip(96, "鎖かたびら", 2, 10, 1, hpb=20, text="鉄の輪を編んだ鎧。")
    equip(286, "鉄の盾", 2, 10, 1, hpb=10, grants=[286], text="ブロックの時に力を発揮する盾。")
    equip(235, "疾風の剣", 1, 20, 2, atb=10, grants=[235], text="攻め込む時に力を発揮する剣。")
    equip(327, "炎の剣", 1, 20, 2, atb=10, grants=[251], text="炎をまとった剣。")
    equip(299, "騎士の兜", 3, 10, 1, hpb=10, grants=[267], text="心を乱されない騎士の兜。")
    equip(138, "雷の剣", 1, 20, 2, atb=10, grants=[253], text="雷をまとった剣。")
    equip(281, "力の指輪", 3, 10, 0, atb=10, text="身に着けると力がわいてくる。")
    equip(211, "岩の盾", 2, 20, 1, hpb=20, grants=[283], text="土属性ユニットの攻撃を防ぐ岩の盾。")
    equip(294, "会心の爪", 3, 10, 0, grants=[294], text="急所を見抜く力を与える爪。")
    equip(38, "竜の鱗の鎧", 2, 20, 2, hpb=30, text="竜の鱗で作られた鎧。")
    equip(147, "盗賊の手袋", 3, 10, 0, grants=[421], text="手癖が悪くなる手袋。")
    equip(341, "騎士の大盾", 2, 20, 2, hpb=30, grants=[260], text="大きく重い騎士の盾。")
    equip(348, "脱力の牙", 3, 10, 0, grants=[348], text="噛みついた相手の力を奪う牙の首飾り。")
    equip(49, "魔導士の杖", 1, 10, 0, atb=10, grants=[601], text="炎の魔法を強める杖。")
    equip(208, "魔剣", 1, 30, 3, atb=30, hpb=-10, grants=[294], rar=3, text="持つ者の命を吸う魔性の剣。")
    equip(236, "血塗られた盾", 2, 10, 1, hpb=10, rar=4,
          text="封印された盾。３度ダメージを受けると真の姿を現す。")
    equip(242, "英雄の盾", 2, 20, 1, hpb=30, grants=[341, 242], rar=5,
          text="封印の解けた英雄の盾。幻獣神の力が宿る。")


# ---------------------------------------------------------------- units of the fixed decks and the named units
def fixed_units():
    U = unit
    # The starter deck.
    U(6, 0, "見習い剣士", 10, 20, 20, [MALE], [60], eq=2, text="剣の道を歩み始めたばかりの若者。")
    U(8, 0, "村の弓使い", 10, 20, 10, [FEMALE], [274], eq=1, text="村を守る弓の名手。")
    U(11, 1, "草原の走り鳥", 10, 20, 10, [CHOCO, BIRD], [238], text="草原を駆ける大きな鳥。足の速さは誰にも負けない。")
    U(16, 1, "小さな火竜", 20, 20, 20, [FIRE, DRAGON], [446], text="まだ幼い火竜。小さな火を吐く。")
    U(17, 1, "風の子竜", 20, 30, 20, [WIND, DRAGON, FLY], [287], text="風に乗って空を舞う子竜。")
    U(22, 1, "岩の小人", 10, 30, 10, [EARTH, STONE], [152], text="岩から生まれた小さな精。")
    U(31, 1, "森の妖精", 10, 10, 10, [WIND, FAIRY, FLY], [162], text="森に住む小さな妖精。傷を癒す雫を運ぶ。")
    U(36, 0, "泉の乙女", 20, 20, 10, [WATER, FEMALE], [205, 162], eq=1, text="泉を守る心優しい乙女。")
    U(37, 0, "見張りの騎士", 20, 40, 10, [LIGHT, MALE], [286], eq=2, text="砦の門を守り続ける騎士。")
    U(39, 0, "炎の魔導士", 20, 20, 10, [FIRE, MALE], [201, 446], eq=1, text="炎の魔法を学ぶ魔導士。")
    U(85, 1, "野犬", 10, 20, 20, [BEAST], [], text="群れからはぐれた野犬。アビリティを使えない。動けるときは必ずアタックし　取り消せない。")
    U(91, 1, "大鷲", 20, 20, 20, [WIND, BIRD, FLY], [287], text="空高くから獲物を狙う大鷲。")
    U(115, 1, "小さなゴーレム", 20, 40, 10, [EARTH, STONE], [260], text="魔導士が作った小さな岩の人形。")
    U(121, 1, "水辺の大蛙", 10, 20, 10, [WATER, FROG], [145], text="ゲロゲロと鳴く大きな蛙。")
    U(126, 0, "盾の戦士", 20, 30, 20, [MALE], [60], eq=2, text="大きな盾を構える戦士。")
    U(174, 0, "見習い僧侶", 10, 20, 10, [LIGHT, FEMALE], [205, 162], eq=1, text="祈りの力で仲間を癒す。")
    U(183, 0, "傭兵", 20, 30, 20, [MALE], [171], eq=2, text="金で雇われた腕利きの戦士。")
    U(187, 0, "炎の戦士", 20, 30, 20, [FIRE, MALE], [56], eq=2, text="剣に炎を宿して戦う。")
    U(189, 0, "森の狩人", 20, 20, 20, [WIND, MALE], [274, 128], eq=1, text="森を知り尽くした狩人。")
    U(196, 0, "若き槍兵", 20, 30, 20, [MALE], [116], eq=2, text="高く跳んで敵を突く槍兵。")
    U(206, 0, "見習い時術士", 20, 20, 10, [FEMALE], [209, 41], eq=1, text="時を操る術を学ぶ少女。")
    # Row 0: the travellers.
    U(13, 1, "草原の野うさぎ", 10, 10, 10, [BEAST], [292], text="すばしっこい野うさぎ。")
    U(84, 0, "旅の少年", 10, 20, 10, [MALE, WIND], [], eq=1, text="旅人たちについて回る少年。")
    U(118, 1, "荷運びの走り鳥", 10, 30, 10, [CHOCO, BIRD], [], text="旅人の荷物を運ぶ力持ちの鳥。")
    U(127, 0, "旅の剣士", 20, 30, 20, [MALE], [127], eq=2, text="各地で腕を磨く剣士。")
    U(192, 1, "はぐれ狼", 20, 20, 30, [BEAST], [294], text="鋭い牙を持つ一匹狼。")
    U(197, 0, "旅の商人", 10, 20, 10, [MALE], [421], eq=1, text="何でも売り買いする抜け目のない商人。")
    U(201, 0, "旅の吟遊詩人", 10, 20, 10, [MALE], [112], eq=1, text="歌で仲間を励ます詩人。")
    U(203, 0, "旅の弓使い", 20, 20, 20, [FEMALE], [274], eq=1, text="遠くの的も外さない弓使い。")
    U(253, 0, "旅の踊り子", 10, 20, 10, [FEMALE, WIND], [292], eq=1, text="風のように舞う踊り子。")
    U(265, 0, "旅の占い師", 10, 10, 10, [FEMALE], [63], text="運命を占う不思議な女性。")
    U(266, 0, "旅の薬師", 10, 20, 10, [FEMALE], [266], eq=1, text="薬草に詳しい旅の薬師。")
    U(269, 0, "旅の見習い", 10, 10, 10, [MALE], [699], eq=1, text="兄弟で旅をする見習い。仲間を呼んで駆けつける。")
    U(284, 0, "風読みの少女", 10, 20, 10, [FEMALE, WIND], [95], eq=1, text="風の声を聞く少女。")
    U(289, 0, "旅の盗賊", 10, 20, 10, [MALE, DARK], [81], eq=1, text="砂をかけて逃げる小悪党。")
    U(293, 0, "旅の老剣士", 20, 30, 20, [MALE], [294], eq=2, text="いくつもの戦いをくぐり抜けた老剣士。")
    U(317, 0, "旅の鍛冶師", 20, 30, 20, [MALE, FIRE], [114], eq=2, text="どこでも炉を作る鍛冶師。")
    U(354, 0, "旅の騎士", 20, 40, 10, [MALE], [286], eq=2, text="主を探して旅する騎士。")
    U(367, 0, "旅の魔導士", 20, 20, 10, [MALE], [201], eq=1, text="魔法を学ぶために旅をする。")
    U(368, 0, "旅の隊長", 20, 30, 20, [MALE, WIND], [701], eq=2, text="若者を連れて旅する隊長。")
    U(431, 0, "旅の若者", 10, 20, 10, [MALE, WIND], [], eq=1, text="隊長を慕う若者。")
    # Row 1: the weapon masters.
    U(83, 0, "城の衛兵", 10, 30, 10, [MALE], [155], eq=2, text="城門を守る衛兵。")
    U(87, 0, "斧戦士", 20, 30, 20, [MALE, EARTH], [492], eq=2, text="大きな斧を振り回す戦士。")
    U(129, 0, "双剣の剣士", 20, 20, 20, [MALE], [347], eq=3, text="二本の剣を操る剣士。")
    U(130, 0, "武器商人", 10, 20, 10, [MALE], [168], eq=2, text="あらゆる武器を扱う商人。")
    U(181, 0, "剣豪", 30, 30, 30, [MALE], [315], eq=3, text="武器を持てば右に出る者はいない。")
    U(314, 0, "重装騎士", 30, 50, 20, [MALE], [260], eq=3, text="厚い鎧に身を包んだ騎士。")
    U(372, 0, "早駆けの騎兵", 30, 30, 30, [MALE], [372], eq=2, text="誰よりも早く戦場に駆けつける。")
    # Row 2: the earth.
    U(27, 1, "岩の番人", 20, 40, 20, [EARTH, STONE], [290], text="岩山の入口を守る番人。")
    U(167, 0, "風の旅人", 20, 30, 20, [WIND, MALE], [333], eq=2, text="風のように現れ風のように去る旅人。他の風の旅人が並ぶほど強くなる。")
    U(198, 0, "森の賢者", 30, 30, 10, [EARTH, MALE], [207, 118], eq=1, text="森と語らう賢者。")
    U(273, 1, "土の精", 10, 20, 10, [EARTH, SUMMON], [290], text="大地から呼び出された精霊。")
    U(277, 1, "砂の大蛇", 20, 30, 20, [EARTH, REPTILE], [81], text="砂の中を泳ぐ大蛇。")
    U(282, 1, "森の大樹", 30, 60, 10, [EARTH, PLANT], [118], text="森を見守る大きな木。")
    U(290, 1, "岩石巨人", 40, 60, 40, [EARTH, STONE], [260], need={EARTH: 1}, sac=1, text="山が動き出したかのような巨人。")
    U(303, 0, "大地の戦士", 20, 30, 30, [EARTH, MALE], [256], eq=2, text="大地の力を拳に込める戦士。")
    U(347, 1, "土竜", 40, 50, 40, [EARTH, DRAGON], [484], need={EARTH: 1}, sac=1, text="地中深くに住む竜。")
    U(357, 1, "砂漠の蠍", 20, 20, 30, [EARTH, INSECT], [80], text="毒の尾を持つ大蠍。")
    U(359, 1, "泥人形", 10, 30, 10, [EARTH, STONE], [359], text="形の定まらない泥の人形。")
    U(369, 1, "穴掘りモグ", 10, 20, 10, [EARTH, MOLE], [349], text="地面に穴を掘るのが大好き。")
    U(381, 1, "地底の王", 50, 70, 50, [EARTH, DEMON], [381, 146], need={EARTH: 1}, sac=1, text="地の底から現れる王。")
    U(383, 1, "地走り", 30, 30, 30, [EARTH, BEAST], [383], text="地を這うように走る獣。")
    U(430, 0, "大地の巫女", 30, 30, 10, [EARTH, FEMALE], [206, 141], eq=1, text="大地に祈りを捧げる巫女。")
    U(436, 1, "石の兵士", 20, 40, 20, [EARTH, STONE], [152], text="石から削り出された兵士。")
    # Row 3: the dragons.
    U(21, 1, "炎の飛竜", 30, 40, 30, [FIRE, DRAGON, FLY], [327], text="炎の翼で空を駆ける竜。")
    U(33, 1, "氷の飛竜", 30, 40, 30, [WATER, DRAGON, FLY], [287, 14], text="冷気をまとう飛竜。")
    U(34, 1, "雷の飛竜", 30, 30, 30, [WIND, DRAGON, FLY], [287, 424], text="雷雲と共に現れる飛竜。")
    U(97, 1, "水竜", 30, 50, 20, [WATER, DRAGON, AQUA], [143], text="深い湖に住む竜。")
    U(100, 1, "竜の卵", 0, 10, 0, [DRAGON], [451], rar=1, text="孵ると手札のユニットが現れる不思議な卵。入れ替わったユニットは装備ごと消える。")
    U(102, 1, "黒竜", 40, 50, 40, [DARK, DRAGON, FLY], [259], need={DARK: 1}, sac=1, text="闇夜に舞う黒い竜。")
    U(122, 1, "竜の長老", 50, 60, 40, [DRAGON, LIGHT], [646, 62], sac=1, text="長い時を生きた竜の長。")
    U(165, 0, "竜騎士見習い", 20, 30, 20, [MALE], [116], eq=2, text="竜騎士を目指す若者。")
    U(168, 0, "竜使いの少女", 20, 20, 10, [FEMALE], [62], eq=1, text="竜を呼ぶ笛を持つ少女。")
    U(169, 0, "竜騎士", 30, 40, 30, [MALE], [116, 736], eq=3, text="炎の槍で天から敵を貫く。")
    U(186, 1, "火竜", 40, 50, 40, [FIRE, DRAGON], [446, 251], need={FIRE: 1}, sac=1, text="燃えさかる炎を吐く竜。")
    U(209, 1, "風竜王", 50, 60, 50, [WIND, DRAGON, FLY], [95, 287], need={WIND: 1}, sac=1,
      text="風の竜たちを束ねる王。風の仲間が多いほど頼もしい。")
    U(272, 0, "竜の盾持ち", 20, 40, 10, [MALE], [369], eq=2, text="竜との戦いに慣れた盾持ち。")
    U(275, 1, "竜の守護者", 30, 50, 20, [DRAGON, EARTH], [275, 260], text="竜の巣を守る老竜。")
    U(283, 1, "岩竜", 30, 50, 30, [EARTH, DRAGON], [283], text="岩のような鱗を持つ竜。")
    U(291, 0, "竜の巫女", 20, 20, 10, [FEMALE, LIGHT], [291, 205], eq=1, text="竜の声を聞く巫女。")
    U(340, 1, "若き竜", 30, 40, 30, [DRAGON, FIRE], [60], text="力にあふれた若い竜。")
    U(364, 0, "竜狩り", 30, 30, 30, [MALE], [364], eq=2, text="竜に限らず　相手を倒すたびにＬＶが上がる狩人。")
    U(379, 1, "翼竜", 30, 30, 30, [DRAGON, FLY, WIND], [379], text="群れで飛ぶ翼竜。")
    U(426, 0, "竜と合体する者", 20, 30, 20, [MALE], [426], eq=2, text="仲間と一つになって戦う。")
    U(439, 1, "小飛竜", 20, 20, 20, [DRAGON, FLY], [287], text="空を飛び回る小さな竜。")
    U(451, 1, "竜の番人", 20, 40, 20, [DRAGON], [238], text="竜の巣の入口を守る。")
    U(462, 0, "竜の祈祷師", 20, 20, 10, [FEMALE], [462], eq=1, text="クリスタルに祈りを捧げる。")
    U(471, 1, "竜の牙", 30, 30, 40, [DRAGON], [471], text="獲物の首を狙う獰猛な竜。")
    # Row 4: the characters.
    U(3, 0, "兄のカイ", 20, 30, 30, [MALE, FIRE], [60], eq=2, text="妹思いの熱い兄。")
    U(4, 0, "兄妹の守り手", 20, 30, 20, [MALE, LIGHT], [568], eq=2, text="カイとミアを見守る青年。")
    U(5, 0, "妹のミア", 20, 20, 10, [FEMALE, WATER], [205, 162], eq=1, text="兄を支える心優しい妹。")
    U(7, 0, "流浪の侍", 30, 30, 30, [MALE], [294], eq=3, rar=1, text="己の剣のみを信じて流浪する侍。")
    U(88, 0, "街の門番", 20, 40, 10, [MALE], [88], eq=2, text="ひと睨みで相手を止める門番。")
    U(93, 0, "街の鍛冶屋", 20, 30, 20, [MALE, FIRE], [93], eq=2, text="武器の弱点を知り尽くした鍛冶屋。")
    U(231, 0, "短気な傭兵", 20, 30, 20, [MALE], [231], eq=2, text="傷を負うほど打たれ強くなる。")
    U(248, 0, "無口な暗殺者", 30, 20, 30, [MALE, DARK], [248, 292], eq=2, text="言葉を奪う爪を持つ。")
    U(258, 0, "毒使い", 20, 20, 20, [FEMALE, DARK], [258], eq=1, text="毒の扱いに長けた女。")
    U(334, 0, "重装の守護兵", 30, 60, 20, [MALE, EARTH], [334], eq=2, text="あまりに重い鎧のせいで攻撃フェイズの初めにウェイトになり　アタックもブロックもできない。")
    U(335, 0, "怒れる戦士", 30, 40, 30, [MALE, FIRE], [335], eq=2, text="攻撃されるほど強くなる。")
    U(336, 0, "不屈の闘士", 30, 40, 30, [MALE], [336], eq=2, text="打たれるたびにしぶとくなる闘士。")
    U(344, 0, "特攻隊員", 20, 20, 30, [MALE], [344], eq=1, text="命をかけて敵陣に飛び込む。")
    U(346, 0, "大地の子", 30, 40, 30, [EARTH, MALE], [346], eq=2, text="大地の仲間がいなければ生きられない。")
    U(418, 0, "槍の突撃兵", 20, 20, 30, [MALE], [120], eq=2, text="槍を構えて突撃する兵士。")
    U(423, 0, "棺の魔術師", 30, 20, 10, [DARK, MALE], [423], eq=1, text="相手を棺に閉じ込める魔術師。")
    U(428, 0, "運命の博徒", 20, 20, 20, [MALE], [294, 63], eq=1, text="運を味方につける博打打ち。")
    # Row 5: the guardians.
    U(18, 1, "光の守護獣", 30, 50, 20, [LIGHT, BEAST], [284], text="光の神殿を守る聖獣。")
    U(19, 1, "氷の番人", 30, 50, 20, [WATER, STONE], [281], text="氷の洞窟を守る石像。")
    U(20, 1, "炎の番人", 30, 50, 20, [FIRE, STONE], [280], text="火山の麓を守る石像。")
    U(23, 1, "鋼の守護兵", 30, 60, 20, [MACHINE], [260], text="古代の機械仕掛けの兵士。")
    U(114, 0, "盾の乙女", 20, 40, 10, [FEMALE, LIGHT], [36], eq=2, text="仲間に鉄壁の守りを与える乙女。")
    U(178, 0, "聖堂の守り手", 30, 40, 20, [LIGHT, MALE], [178], eq=2, text="聖なる矢を放つ聖堂騎士。")
    U(180, 1, "朽ちた番兵", 20, 40, 20, [UNDEAD], [180], text="主を失っても番を続ける骸骨の兵。自分のターンの初めにデッキを１枚削り　デッキが尽きると倒れる。")
    U(217, 1, "守護の天使", 40, 50, 30, [LIGHT, FLY, FAIRY], [385, 162], need={LIGHT: 1}, sac=1, text="祝福の鐘を鳴らす天使。")
    U(247, 0, "大盾の騎士", 30, 50, 20, [MALE, LIGHT], [36], eq=3, text="大盾で仲間を守る騎士。")
    U(262, 1, "鏡の守護者", 30, 40, 20, [MAGIC], [262], text="魔法を跳ね返す鏡の魔物。")
    U(287, 1, "岩山の大鷲", 30, 40, 30, [BIRD, FLY, EARTH], [287], text="岩山に巣を作る大鷲。")
    U(351, 1, "老いた守護竜", 30, 60, 40, [DRAGON, LIGHT], [351], text="衰えてなお強い守護竜。")
    U(362, 1, "闇夜の大鴉", 20, 30, 30, [DARK, BIRD], [362, 293], text="闇夜に羽ばたく大きな鴉。")
    U(373, 0, "影の守り手", 40, 50, 40, [DARK, MALE], [373], need={DARK: 1}, sac=1, eq=2, text="影から現れ主を守る。")
    U(392, 0, "猪突の戦士", 30, 40, 30, [MALE], [392], eq=2, text="守るより攻めるのが得意。")
    U(460, 1, "呪いの番人", 30, 40, 20, [DARK, DEMON], [460], text="近づく者の命を削る。")
    U(464, 1, "炎の化身", 40, 50, 40, [FIRE, SUMMON], [464], need={FIRE: 1}, sac=1, text="命を燃やして戦う炎の化身。")
    # Row 6: the magic users.
    U(42, 0, "時の魔女", 30, 30, 10, [FEMALE], [210, 45], eq=1, text="時を止める魔女。")
    U(86, 0, "魔導の弟子", 20, 20, 10, [FEMALE], [201, 205], eq=1, text="白と黒の魔法を学ぶ弟子。")
    U(89, 0, "銀の剣士", 30, 40, 30, [MALE, LIGHT], [122], eq=3, text="長く戦場に立つと秘めた力に目覚める。")
    U(98, 0, "死霊術士", 30, 30, 10, [DARK, MALE], [202, 98], eq=1, text="死を告げる術を使う。")
    U(249, 0, "魔石の賢者", 30, 30, 20, [MALE], [218, 580], eq=1, text="ユニットを魔石に変える賢者。")
    U(259, 0, "闇の魔女", 30, 30, 20, [DARK, FEMALE], [203, 259], eq=1, text="闇の魔法を操る魔女。")
    U(261, 0, "魔法の衣の術士", 20, 20, 10, [FEMALE, LIGHT], [261, 206], eq=1, text="魔法を和らげる衣をまとう。")
    U(292, 0, "幻術士", 20, 20, 20, [MALE], [292, 40], eq=1, text="幻で敵を惑わせる。")
    U(360, 0, "結晶の魔導士", 30, 30, 10, [FEMALE], [360, 202], eq=1, text="クリスタルの力を引き出す魔導士。")
    U(366, 0, "反撃の魔術師", 30, 30, 20, [MALE], [366, 203], eq=1, text="魔法には拳で応える。")
    U(419, 1, "死神", 40, 40, 40, [DARK, UNDEAD], [419], need={DARK: 1}, sac=1, text="大鎌を持つ死の使い。")
    U(420, 0, "風の魔女", 20, 20, 10, [FEMALE, WIND], [420, 209], eq=1, text="風で足をすくう魔女。")
    U(450, 0, "禁呪の導師", 40, 40, 20, [DARK, MALE], [450, 204], need={DARK: 1}, sac=1, eq=1, text="禁じられた呪文を操る。")
    U(453, 0, "大魔導士", 40, 40, 20, [MALE, MAGIC], [220, 601], sac=1, eq=1, text="白と黒の魔法に通じた魔導士。")
    # Row 7: the attackers.
    U(24, 0, "闇の剣士", 30, 40, 40, [DARK, MALE], [259, 294], eq=3, text="闇の剣で斬り込む剣士。")
    U(106, 0, "狂戦士", 30, 40, 40, [MALE, FIRE], [265], eq=2, text="怒りに任せて剣を振るう。")
    U(184, 0, "紅蓮の魔剣士", 40, 50, 40, [FIRE, MALE], [56, 573], need={FIRE: 1}, sac=1, eq=3, text="炎の魔剣を操る剣士。")
    U(185, 0, "黒の処刑人", 40, 50, 50, [DARK, MALE], [183], need={DARK: 1}, sac=1, eq=3, text="一撃で命を断つ処刑人。")
    U(204, 0, "影の暗殺者", 30, 30, 40, [DARK, MALE], [292, 479], eq=2, text="影から先に仕掛ける暗殺者。")
    U(210, 1, "炎帝", 50, 60, 50, [FIRE, SUMMON], [317, 446], need={FIRE: 1}, sac=1, text="炎の精霊たちを従える帝王。他に火属性ユニットが２体以上いないとターンの初めに倒れる。")
    U(422, 0, "宝石泥棒", 20, 20, 20, [MALE], [422], eq=1, text="宝石に目がない泥棒。")
    U(441, 1, "暴食の魔物", 40, 50, 40, [DEMON], [441], sac=1, text="相手の力を食らう魔物。")
    U(449, 0, "突撃隊長", 40, 50, 40, [MALE, FIRE], [332, 390], need={FIRE: 1}, sac=1, eq=3, text="突撃隊を率いる隊長。")
    U(461, 1, "破壊の魔神", 50, 60, 50, [DEMON, DARK], [461], need={DARK: 1}, sac=1, text="全ての武具を砕く魔神。")
    # Row 8: the dark magic.
    U(40, 0, "闇の司祭", 30, 30, 20, [DARK, MALE], [203, 472], eq=1, text="闇を崇める司祭。")
    U(45, 1, "悪夢の獣", 40, 50, 40, [DARK, BEAST], [21, 265], need={DARK: 1}, sac=1, text="眠りへ誘う悪夢の獣。")
    U(355, 0, "冥府の魔女", 40, 40, 30, [DARK, FEMALE, UNDEAD], [204, 647], need={DARK: 1}, sac=1, eq=1, text="冥府から戻った魔女。")
    U(378, 1, "冥府の門番", 40, 60, 40, [DARK, DEMON], [378, 285], need={DARK: 1}, sac=1, text="冥府の門を守る魔物。")
    U(448, 1, "深淵の大烏賊", 30, 40, 30, [DARK, AQUA], [448], text="深い海の底に潜む大烏賊。")
    U(454, 1, "腐毒の王", 40, 50, 30, [DARK, UNDEAD], [454], need={DARK: 1}, sac=1, text="毒の霧で命を吸う王。")
    U(457, 1, "堕天使", 50, 60, 50, [DARK, LIGHT, FLY], [457, 545], need={DARK: 1}, sac=2, text="光を捨てた天使。")
    U(487, 0, "闇の拳士", 30, 40, 40, [DARK, MALE], [487], eq=2, text="闇の気を拳に込める。")
    # The named units.
    U(25, 0, "弓兵ジーク", 20, 30, 20, [MALE, WIND], [435], eq=1, text="レイラと組むと真価を発揮する弓兵。")
    U(26, 0, "レイラ", 20, 30, 20, [FEMALE, WIND], [71], eq=2, text="雷の矢を放つ弓の名手。")
    U(28, 0, "ソーサラー", 30, 30, 10, [MALE, MAGIC], [202, 642], eq=1, text="魔導の塔の術士。他のソーサラーと並ぶと力を増す。")
    U(29, 1, "飛竜草", 10, 20, 0, [PLANT, WIND], [118], text="飛竜が好んで食べる草。")
    U(30, 1, "草食みの飛竜", 30, 40, 30, [DRAGON, FLY, WIND], [690, 691], text="飛竜草があれば何度でも舞い戻る。")
    U(90, 0, "見習い召喚士", 10, 20, 10, [MALE], [200], eq=1, text="クリスタルの召喚士を目指す若者。")
    U(161, 0, "覚醒した銀の剣士", 50, 70, 60, [MALE, LIGHT], [294, 250], eq=3, rar=5,
      text="トランスで目覚めた銀の剣士。時と共に元の姿へ戻る。")
    U(199, 0, "竜使いの少年", 20, 20, 10, [MALE], [689], eq=1, text="子竜をいつも連れている少年。")
    U(200, 1, "相棒の子竜", 20, 30, 20, [DRAGON, FLY], [287], text="少年の相棒の子竜。")
    U(300, 1, "制御システム", 20, 40, 0, [MACHINE], [706], text="機械兵たちを統べる制御装置。")
    U(301, 1, "アイスコマンドー", 30, 40, 30, [MACHINE, WATER], [707, 252], text="制御された氷の機械兵。")
    U(305, 1, "ギガース", 40, 60, 40, [EARTH, STONE], [290], sac=1, text="仲間を糧に強くなる巨人。")
    U(306, 1, "ギガースの従者", 10, 20, 10, [EARTH, GOBLIN], [447], text="巨人に仕える小鬼。身を捧げてギガースを強くし　自分は消える。")
    U(308, 1, "ザルヴァ", 50, 60, 50, [DARK, DEMON], [259, 285], need={DARK: 1}, sac=2, rar=4, text="闇より来たる魔人。")
    U(309, 0, "ザルヴァの信徒", 20, 20, 10, [DARK, MALE], [474], eq=1, text="ザルヴァの復活を願う者。")
    U(310, 1, "魔導アーマー", 30, 50, 30, [MACHINE], [495], text="乗り込む者に力を与える機械の鎧。")
    U(311, 1, "ポコ", 10, 20, 10, [MOLE], [349], text="陽気な穴掘り名人。")
    U(312, 0, "テオ", 20, 30, 20, [MALE, FIRE], [60], eq=2, text="テアの双子の兄。")
    U(313, 0, "テア", 20, 20, 20, [FEMALE, WATER], [205], eq=1, text="テオの双子の妹。")
    U(315, 1, "カエル", 10, 10, 10, [FROG, WATER], [], text="ただのカエル。アタックもブロックもできない。")
    U(316, 0, "ドルガン", 30, 50, 30, [MALE, EARTH], [492], eq=3, text="鉱山の町の頑固な親方。")
    U(318, 0, "オニオン", 10, 10, 10, [MALE], [363], eq=3, rar=2, text="どんな装備も使いこなす小さな剣士。")
    U(319, 0, "オニオンの師匠", 20, 30, 20, [MALE], [442], eq=2, text="弟子を呼び寄せる老剣士。")
    U(320, 0, "セリナ", 30, 30, 20, [FEMALE, LIGHT], [206], eq=2, text="旅団の心優しい治療師。")
    U(321, 0, "ガルバート", 40, 50, 40, [MALE, FIRE], [116], need={FIRE: 1}, sac=1, eq=3, text="旅団の頼れる竜騎士。")
    U(322, 1, "ボルグ", 30, 50, 30, [BEAST, EARTH], [192], text="旅団と共に歩む巨大な獣。")
    U(323, 0, "旅団の召集者", 20, 20, 10, [MALE], [516], eq=1, text="散り散りの旅団を呼び集める。")
    U(413, 1, "オメガ", 60, 80, 60, [MACHINE], [238, 260], sac=2, rar=5, text="古代に封じられた究極の機械兵器。")
    U(550, 1, "融合の片割れ", 20, 30, 20, [MAGIC], [569], text="仲間と融合したがる不思議な魔物。")
    U(551, 1, "融合獣", 50, 70, 50, [MAGIC, BEAST], [294], rar=4, text="二体の魔物が一つになった姿。")


# ---------------------------------------------------------------- families for the other numbers
PREFIX = {
    FIRE: ["炎の", "紅蓮の", "灼熱の", "火の", "焔の"],
    WATER: ["水の", "蒼き", "霧の", "泉の", "深海の"],
    WIND: ["風の", "疾風の", "嵐の", "空の", "雷雲の"],
    EARTH: ["大地の", "岩の", "砂の", "森の", "鉱山の"],
    LIGHT: ["光の", "聖なる", "白銀の", "陽の", "天空の"],
    DARK: ["闇の", "黒き", "影の", "冥府の", "夜の"],
    0: ["旅の", "老練の", "若き", "放浪の", "辺境の", "古の", "気高き", "小さな"],
}

ALL_E = [FIRE, WATER, WIND, EARTH, LIGHT, DARK, 0]
# name, kind, extra types, role, LV range, elements
FAMILIES = [
    ("剣士", 0, [MALE], "fighter"), ("女剣士", 0, [FEMALE], "fighter"), ("騎士", 0, [MALE], "tank"),
    ("魔導士", 0, [MALE], "mage_b"), ("魔女", 0, [FEMALE], "mage_b"), ("僧侶", 0, [MALE], "mage_w"),
    ("巫女", 0, [FEMALE], "mage_w"), ("時術士", 0, [MALE], "mage_t"), ("弓使い", 0, [FEMALE], "archer"),
    ("狩人", 0, [MALE], "archer"), ("盗賊", 0, [MALE], "thief"), ("踊り子", 0, [FEMALE], "support"),
    ("槍兵", 0, [MALE], "fighter"), ("格闘家", 0, [MALE], "fighter"), ("侍", 0, [MALE], "fighter"),
    ("忍び", 0, [MALE], "thief"), ("吟遊詩人", 0, [MALE], "support"), ("賢者", 0, [MALE], "mage_w"),
    ("錬金術師", 0, [FEMALE], "support"), ("機工士", 0, [MALE], "machine"), ("召喚士", 0, [FEMALE], "support"),
    ("学者", 0, [MALE], "mage_t"), ("重戦士", 0, [MALE], "tank"), ("魔法剣士", 0, [MALE], "fighter"),
    ("聖騎士", 0, [MALE], "tank"), ("薬師", 0, [FEMALE], "support"), ("斥候", 0, [FEMALE], "thief"),
    ("獣使い", 0, [FEMALE], "beast"), ("歌姫", 0, [FEMALE], "support"), ("傭兵", 0, [MALE], "fighter"),
    ("スライム", 1, [MAGIC], "beast", (10, 20)), ("ゴーレム", 1, [STONE], "tank", (20, 40), [EARTH, FIRE, WATER, 0]),
    ("石像", 1, [STONE], "tank", (20, 40)), ("ワイバーン", 1, [DRAGON, FLY], "dragon", (30, 40), [FIRE, WIND, DARK, 0]),
    ("子竜", 1, [DRAGON], "dragon", (10, 20)), ("竜", 1, [DRAGON], "dragon", (40, 50)),
    ("大鷲", 1, [BIRD, FLY], "flyer", (20, 30), [WIND, FIRE, LIGHT, 0]), ("魔狼", 1, [BEAST], "beast", (10, 30)),
    ("大蛇", 1, [REPTILE], "beast", (20, 40)), ("鬼火", 1, [MAGIC], "mage_b", (10, 20), [FIRE, DARK, WIND]),
    ("亡霊", 1, [UNDEAD], "undead", (10, 30), [DARK, WATER, 0]), ("骸骨兵", 1, [UNDEAD], "undead", (10, 30), [DARK, 0]),
    ("小鬼", 1, [GOBLIN], "thief", (10, 20)), ("大鬼", 1, [DEMON], "demon", (30, 50), [DARK, FIRE, EARTH, 0]),
    ("魔族", 1, [DEMON], "demon", (30, 50), [DARK, FIRE, WATER, WIND]),
    ("妖精", 1, [FAIRY, FLY], "fairy", (10, 20), [WIND, WATER, LIGHT, 0]),
    ("人喰い草", 1, [PLANT], "plant", (10, 30), [EARTH, DARK, 0]), ("大樹", 1, [PLANT], "plant", (20, 40), [EARTH, WIND, LIGHT, 0]),
    ("甲虫", 1, [INSECT], "tank", (10, 30), [EARTH, WIND, 0]), ("大蜘蛛", 1, [INSECT], "beast", (20, 30), [DARK, EARTH, 0]),
    ("海蛇", 1, [AQUA], "aqua", (20, 40), [WATER, 0]), ("大蟹", 1, [AQUA], "tank", (10, 30), [WATER, 0]),
    ("人魚", 1, [AQUA, FEMALE], "aqua", (20, 30), [WATER, LIGHT]), ("機械兵", 1, [MACHINE], "machine", (20, 40)),
    ("大蛙", 1, [FROG], "beast", (10, 20), [WATER, EARTH, 0]), ("走り鳥", 1, [CHOCO, BIRD], "beast", (10, 20), [WIND, 0, FIRE, WATER]),
    ("穴掘り", 1, [MOLE], "support", (10, 20), [EARTH, 0]), ("精霊", 1, [SUMMON], "mage_b", (20, 40), [FIRE, WATER, WIND, EARTH, LIGHT, DARK]),
    ("巨人", 1, [GOBLIN], "tank", (40, 50), [EARTH, FIRE, WATER, 0]), ("一角獣", 1, [BEAST], "beast", (30, 40), [LIGHT, WIND, 0]),
    ("天馬", 1, [BEAST, FLY], "flyer", (30, 40), [LIGHT, WIND, 0]), ("火の鳥", 1, [BIRD, FLY], "flyer", (30, 50), [FIRE]),
    ("八首竜", 1, [EIGHT, DRAGON], "dragon", (50, 50), [DARK, WATER, FIRE]),
    ("大蜥蜴", 1, [REPTILE], "beast", (10, 30), [FIRE, EARTH, 0]), ("魔導兵器", 1, [MACHINE], "machine", (30, 50)),
    ("幽鬼", 1, [UNDEAD], "undead", (20, 40), [DARK, 0]),
]

ROLE_ACTIVE = {
    "fighter": [60, 171, 194, 195, 469, 491, 519, 565, 120, 177, 573, 192, 440, 128, 126, 492, 904, 540],
    "tank": [152, 155, 36, 59, 150, 199],
    "mage_b": [446, 97, 95, 401, 472, 457, 43, 587, 55, 143, 20],
    "mage_w": [162, 96, 26, 32, 35, 36, 51, 414, 416],
    "mage_t": [41, 38, 42, 53, 586, 170, 45],
    "thief": [421, 81, 82, 110, 420, 88],
    "archer": [128, 69, 70, 71, 142, 140, 171],
    "beast": [519, 80, 192, 469, 194],
    "flyer": [95, 128, 116, 194],
    "dragon": [446, 14, 97, 95, 484, 492],
    "undead": [79, 121, 137, 80, 98, 472],
    "demon": [441, 460, 445, 402, 106, 505],
    "machine": [43, 513, 93, 575, 576, 90],
    "plant": [118, 80, 21, 51],
    "aqua": [97, 143, 543, 589, 119],
    "fairy": [162, 47, 40, 21, 63],
    "support": [112, 114, 199, 414, 416, 504, 517, 200, 109, 597],
}
ROLE_TEXT = {
    "fighter": "剣を取って最前線で戦う。", "tank": "仲間の盾となって攻撃を受け止める。",
    "mage_b": "攻撃の魔法を得意とする。", "mage_w": "癒しと守りの力を持つ。", "mage_t": "時の流れを操る。",
    "thief": "素早い身のこなしで相手を惑わせる。", "archer": "遠くから狙いを定める。",
    "beast": "野生の力で襲いかかる。", "flyer": "空から獲物を狙う。", "dragon": "竜の血を引く強大な存在。",
    "undead": "死してなお動き続ける。", "demon": "闇から生まれた魔物。", "machine": "古代の技術で動く。",
    "plant": "根を張り大地の力を吸い上げる。", "aqua": "水の中を自在に泳ぐ。", "fairy": "いたずら好きな小さな存在。",
    "support": "仲間を支えることを得意とする。",
}
ELEMENT_WORDS = {FIRE: "炎火焔紅", WATER: "氷水冷凍渦泉", WIND: "風雷空嵐", EARTH: "地土岩大", LIGHT: "聖光癒祝天",
                 DARK: "闇死呪毒影冥"}

SPELLS = [  # name, effect, subtype
    ("毒霧の術", 19, 1), ("眠りの霧", 21, 1), ("封口の術", 37, 1), ("火花の術", 55, 1), ("魔弾の術", 587, 1),
    ("小石の術", 401, 1), ("火球の術", 446, 2), ("疾風の術", 95, 2), ("水流の術", 97, 2), ("渦潮の術", 143, 2),
    ("腐食の霧", 20, 2), ("衝撃の術", 43, 2), ("死の囁き", 22, 3), ("半位の死", 24, 2), ("重力の術", 90, 3),
    ("氷の棺", 485, 3), ("吸精の霧", 454, 3), ("呪縛の術", 67, 3), ("猛毒の術", 121, 2), ("死の宣告", 98, 4),
    ("星屑の嵐", 25, 4), ("断罪の術", 185, 4), ("老化の呪い", 445, 3), ("四重の呪い", 89, 4),
    ("癒しの光", 26, 5), ("魔法の盾", 35, 5), ("鉄壁の盾", 36, 5), ("浄化の光", 32, 5), ("浮遊の術", 47, 5),
    ("聖なる矢", 178, 5), ("再生の息吹", 51, 6), ("反射の鏡", 39, 6), ("聖弾", 457, 6), ("癒しの雫", 162, 6),
    ("幻影分身", 40, 6), ("再誕の祈り", 31, 7), ("大浄化", 161, 7), ("守護の陣", 87, 7), ("打ち消し", 33, 7),
    ("不死払い", 160, 7), ("昇天の鐘", 30, 7), ("裁きの光", 458, 8), ("三重の加護", 533, 8), ("戦いの歌", 403, 8),
    ("天変地異", 193, 9), ("鈍足の術", 41, 10), ("足止めの術", 38, 10), ("目覚めの術", 53, 10),
    ("時の遅延", 586, 10), ("時の共倒れ", 170, 11), ("一斉加速", 584, 11), ("時止めの術", 45, 12),
    ("ドロー妨害", 497, 12), ("退化の光", 136, 12), ("時の巻き戻し", 54, 13), ("時の大逆流", 406, 13),
    ("星の雨", 530, 9), ("運命のダイス", 531, 4), ("かりそめの命", 583, 6), ("汚染の霧", 512, 4),
    ("重力の大波", 542, 11), ("浮遊の大波", 541, 11), ("傷の固定", 544, 12), ("成長の停止", 523, 13),
]
ITEMS = [  # name, effect, subtype
    ("知識の書", 109, 0), ("運命の札", 187, 0), ("贄の壺", 463, 0), ("手札の渦", 46, 0), ("未来視の水晶", 115, 0),
    ("覗き見の鏡", 148, 0), ("魂呼びの鈴", 107, 0), ("結晶の還元石", 480, 0), ("無の領域", 511, 0),
    ("嵐の札", 518, 0), ("運命の糸", 501, 0), ("運命の鋏", 502, 0), ("墓荒らしの鍬", 527, 0),
    ("命の賭け札", 600, 0), ("禁断の書", 559, 0), ("幸運のコイン", 63, 0), ("二つの封筒", 518, 0),
    ("力の薬", 114, 20), ("守りの薬", 517, 20), ("気合の薬", 150, 20), ("祝福の聖水", 414, 20),
    ("炎の護符", 56, 20), ("水の護符", 57, 20), ("風の護符", 169, 20), ("雷の護符", 138, 20),
    ("炎の矢束", 69, 20), ("氷の矢束", 70, 20), ("雷の矢束", 71, 20), ("地の矢束", 140, 20),
    ("水の矢束", 142, 20), ("衝撃の手甲", 86, 20), ("うなり声の笛", 85, 20), ("警戒の鈴", 155, 20),
    ("透明の薬", 539, 20), ("鎧脱ぎの香", 174, 20), ("時の砂時計", 506, 20), ("四元の宝珠", 551, 20),
    ("薬草", 101, 21), ("霊薬", 103, 21), ("秘薬", 104, 21), ("気付け薬", 477, 21), ("癒しの草", 101, 21),
    ("爆弾", 513, 22), ("ドリル", 93, 22), ("大砲", 514, 22), ("捕獲網", 38, 22), ("閃光弾", 133, 22),
    ("鎧砕きの槌", 576, 22),
]
WEAPONS = ["剣", "槍", "斧", "弓", "短剣", "杖", "爪", "鞭", "刀", "棍", "大剣", "手裏剣"]
ARMOURS = ["鎧", "盾", "ローブ", "兜", "籠手", "胸当て", "法衣"]
ACCESSORIES = ["指輪", "腕輪", "首飾り", "お守り", "耳飾り", "靴", "ベルト", "髪飾り", "宝珠", "羽根"]
JOBS = [  # name, grants, restriction
    ("黒魔法の心得", [201], 0), ("黒魔法の極意", [202], 0), ("白魔法の心得", [205], 0), ("白魔法の極意", [206], 0),
    ("時魔法の心得", [209], 0), ("時魔法の極意", [210], 0), ("賢者の証", [218], 0), ("魔導の証", [222], 0),
    ("大魔導の証", [229], 0), ("全魔法の証", [224], 0), ("機工の心得", [228], 0), ("薬師の心得", [266, 361], 0),
    ("乙女の心得", [208], 5), ("二刀の心得", [347], 0), ("万能の心得", [363], 0), ("盗みの心得", [421, 396], 0),
    ("黒魔法の奥義", [203], 0), ("白魔法の奥義", [207], 0), ("時魔法の奥義", [211], 0), ("時魔法の秘奥", [212], 0),
    ("三系統の心得", [221], 0), ("三系統の極意", [223], 0), ("白黒の心得", [217], 0), ("賢者の極意", [219], 0),
    ("黒魔法の秘奥", [204], 0), ("白魔法の秘奥", [208], 0), ("賢者の秘奥", [220], 0),
]

# Passive abilities that hinder their holder: a unit with one is a little stronger.
DRAWBACKS = {263, 269, 301, 302, 303, 304, 305, 306, 307, 308, 309, 312, 323, 328, 330, 334, 340, 345, 351, 356,
             357, 365, 374, 380, 382, 610, 611, 612, 622, 650, 692, 693, 697, 719}

# Abilities the families do not give on their own; they are spread over the
# generated cards so that every ability with a rule appears on some card.
NOT_ON_CARDS = {1, 2, 3, 4, 5, 6, 7, 8, 234, 555, 556, 10, 11, 12, 13, 15, 16, 17, 18}


def is_passive(a):
    return AB[a]["timing"] in (3, 5, 6)


def element_of(a):
    if "element" in AB[a]:
        return AB[a]["element"]
    text = AB[a]["name"] + AB[a]["description"]
    for e, words in ELEMENT_WORDS.items():
        if any(w in text for w in words):
            return e
    return 0


def used_abilities():
    out = set()
    for r in CARDS.values():
        for k in ("ability1", "ability2", "special_ability", "effect", "grant1", "grant2"):
            if r.get(k):
                out.add(r[k])
        if r.get("sword_class") == 1 and r.get("sword_ability", 0) > 0:
            out.add(r["sword_ability"])
    return out


def generate():
    rng = random.Random(584)
    names = {r["name"] for r in CARDS.values()}
    free = [n for n in range(1, 585) if n not in CARDS]
    sets = {150: ("炎の大地", 1, 10, 280), 240: ("聖なる祭壇", 2, 10, 284), 330: ("落とし穴", 3, 10, 356),
            400: ("静寂の森", 1, 10, 283), 470: ("結晶の柱", 2, 20, 360), 560: ("反撃の罠", 3, 20, 366)}
    todo = set(AB) - used_abilities() - NOT_ON_CARDS
    pending_passive = sorted(a for a in todo if is_passive(a))
    pending_active = sorted(a for a in todo if not is_passive(a))
    rng.shuffle(pending_passive)
    rng.shuffle(pending_active)
    pattern = "UUSUEUUSUUEUSUUEUSUU"
    spells = list(SPELLS)
    items = list(ITEMS)
    jobs = list(JOBS)
    weapon_i = armour_i = acc_i = 0
    generated_units = []

    def uniq(candidates):
        for c in candidates:
            c = fw(c)
            if c not in names:
                names.add(c)
                return c
        raise RuntimeError("no free name among %r" % (candidates,))

    def rarity():
        x = rng.random()
        return 0 if x < 0.35 else 1 if x < 0.65 else 2 if x < 0.85 else 3 if x < 0.95 else 4

    def take(queue, element=0, pred=lambda a: True):
        for i, a in enumerate(queue):
            if pred(a) and (element == 0 or element_of(a) in (0, element)):
                return queue.pop(i)
        return 0

    for idx, n in enumerate(free):
        if n in sets:
            name, kind, cost, g = sets[n]
            setcard(n, name, kind, cost, grants=[g], rar=1,
                    text=["", "土地として置かれる。", "場に置かれる。", "伏せて置かれる罠。"][kind])
            continue
        what = pattern[idx % len(pattern)]
        if what == "S":
            cand = take(pending_active, 0, lambda a: AB[a]["timing"] in (0, 1, 4, 8))
            if cand:
                ab_ = AB[cand]
                wt = ab_["wt"]
                lvl = 1 if wt <= 10 else 2 if wt <= 20 else 3 if wt <= 30 else 4
                nm_ = ab_["name"]
                if ab_["kind"] == 1:
                    timeish = any(w in nm_ for w in ("時", "鈍", "加速", "遅延", "止"))
                    friendly = ab_["target"] in (11, 12, 14, 20, 21) or ab_["scope"] == 4
                    subtype = (9 + lvl) if timeish else (4 + lvl) if friendly else lvl
                    suffix = "の書"
                else:
                    subtype = 0 if ab_["target"] in (5, 15, 25, 30, 37) else 20
                    suffix = "の札"
                use(n, uniq([nm_ + suffix, nm_ + "の巻物", nm_ + "の秘伝"]), cand, subtype,
                    rar=min(3, lvl - 1), treasure=1 if lvl >= 4 else 0)
            elif (idx // len(pattern)) % 2 == 0 and spells or not items:
                if cand:
                    pending_active.insert(0, cand)
                name, effect, subtype = spells.pop(0)
                lvl = subtype % 4 if subtype not in (9, 13) else 4
                rar = {1: 0, 2: 1, 3: 2, 0: 3, 4: 3}.get(lvl, 1)
                sword = None
                if subtype in (5, 6) and rng.random() < 0.3:
                    sword = (2, 0, -rng.choice([1, 2, 3]))
                elif subtype in (1, 2, 10, 11) and rng.random() < 0.3:
                    sword = (rng.choice([1, 3]), 10, 0)
                    if sword[0] == 1:
                        g = take(pending_passive)
                        sword = (1, 10, g) if g else (3, 0, 0)
                use(n, uniq([name, "古の" + name, "真・" + name]), effect, subtype, rar=rar,
                    no_player=1 if subtype in (4, 8, 9, 13) and rng.random() < 0.5 else 0, sword=sword,
                    treasure=1 if rar >= 3 else 0)
            else:
                if cand:
                    pending_active.insert(0, cand)
                name, effect, subtype = items.pop(0)
                use(n, uniq([name, "上等な" + name, "極上の" + name]), effect, subtype, rar=rarity() % 3,
                    treasure=1 if rng.random() < 0.2 else 0)
            continue
        if what == "E":
            r = rarity()
            slot = [1, 2, 3, 1, 2, 3, 4][(weapon_i + armour_i + acc_i) % 7]
            e = rng.choice([FIRE, WATER, WIND, EARTH, LIGHT, DARK, 0, 0])
            pre = rng.choice(PREFIX[e] if e else ["鉄の", "鋼の", "銀の", "古びた", "名工の", "騎士の", "旅人の", "王家の"])
            restrict = []
            if slot == 1:
                weapon_i += 1
                atb = 10 * (1 + r // 2)
                hpb = -10 if r >= 3 and rng.random() < 0.5 else 0
                grants = [250 + {FIRE: 1, WATER: 2, WIND: 4, EARTH: 6, LIGHT: 7, DARK: 9}[e]] if e else []
                nm = uniq([pre + w for w in rng.sample(WEAPONS, len(WEAPONS))])
                text = "攻撃力を高める武器。"
            elif slot == 2:
                armour_i += 1
                atb, hpb = 0, 10 * (1 + r // 2)
                grants = [{FIRE: 280, WATER: 281, WIND: 282, EARTH: 283, LIGHT: 284, DARK: 285}[e]] if e else []
                if e and rng.random() < 0.4:
                    restrict = [{FIRE: 11, WATER: 12, WIND: 13, EARTH: 14, LIGHT: 15, DARK: 16}[e]]
                nm = uniq([pre + w for w in rng.sample(ARMOURS, len(ARMOURS))])
                text = "身を守る防具。"
            elif slot == 3:
                acc_i += 1
                atb = hpb = 0
                g = take(pending_passive)
                grants = [g] if g else [rng.choice([294, 292, 274, 238, 386])]
                restrict = [rng.choice([1, 2, 3, 4, 5])] if rng.random() < 0.3 else []
                nm = uniq([pre + w for w in rng.sample(ACCESSORIES, len(ACCESSORIES))])
                text = "不思議な力を秘めた装飾品。"
            else:
                if not jobs:
                    slot, grants, restrict, atb, hpb = 3, [294], [], 0, 0
                    nm = uniq([pre + w for w in ACCESSORIES])
                    text = "不思議な力を秘めた装飾品。"
                else:
                    jname, grants, rcode = jobs.pop(0)
                    nm, atb, hpb = uniq([jname]), 0, 0
                    restrict = [rcode] if rcode else []
                    text = "身につけた者に新たな技を授ける。"
            cost = 10 * (1 + r // 2)
            req = min(3, r)
            equip(n, nm, slot, cost, req, atb=atb, hpb=hpb, restrict=restrict, grants=grants, rar=r, text=text,
                  treasure=1 if r >= 3 else 0)
            continue
        # A unit.
        r = rarity()
        lv = rng.choice({0: [10, 10, 20], 1: [10, 20, 20], 2: [20, 30], 3: [30, 40], 4: [40, 50]}[r])
        fits = [f for f in FAMILIES if len(f) < 5 or f[4][0] <= lv <= f[4][1]]
        fam = fits[rng.randrange(len(fits))]
        noun, kind, extra, role = fam[:4]
        e = rng.choice(fam[5] if len(fam) > 5 else ALL_E)
        hp = lv + 10 + rng.choice([-10, 0, 0, 10])
        at = lv + rng.choice([-10, 0, 0, 10])
        if role == "tank":
            hp, at = hp + 20, at - 10
        elif role.startswith("mage") or role == "support":
            hp, at = hp - 10, at - 10
        hp, at = max(10, hp), max(0, at)
        types = ([e] if e else []) + extra
        a1 = rng.choice(ROLE_ACTIVE[role])
        if e and element_of(a1) not in (0, e):
            a1 = rng.choice(ROLE_ACTIVE[role])
        abil = [a1]
        skill = min(2, lv // 20)
        if role == "mage_b":
            abil = [[201, 202, 203][skill] if kind == 0 else a1, a1]
        elif role == "mage_w":
            abil = [[205, 206, 207][skill], a1]
        elif role == "mage_t":
            abil = [[209, 210, 211][skill], a1]
        # Abilities that no card has yet come first.
        act = take(pending_active, e, lambda a: a >= 20)
        pas = take(pending_passive, e)
        if act:
            if len(abil) > 1:
                abil[1] = act
            else:
                abil = [act]
        if pas and len(abil) < 2:
            abil.append(pas)
        elif pas:
            pending_passive.insert(0, pas)
        extra_ab = act or pas
        if len(abil) > 1 and abil[0] == abil[1]:
            abil = abil[:1]
        if any(a in DRAWBACKS for a in abil):
            hp, at = hp + 10, at + 10
        need = {e: 1} if e and lv >= 40 else None
        sac = 1 if lv >= 40 else 0
        eq = (rng.choice([1, 2, 3]) if role in ("fighter", "tank") else rng.choice([0, 1])) if kind == 0 else rng.choice([0, 0, 1])
        nm = uniq([p + noun for p in rng.sample(PREFIX[e], len(PREFIX[e])) + PREFIX[0] + sum(PREFIX.values(), [])
                   if p[0] not in noun])
        text = ROLE_TEXT[role]
        if extra_ab:
            text += "「" + AB[extra_ab]["name"] + "」の力を持つ。"
        unit(n, kind, nm, lv, hp, at, types, abil=abil, eq=eq, need=need, sac=sac, rar=r, text=text)
        generated_units.append(n)
    # What is still left replaces a common ability of a generated unit.
    left = sorted(set(AB) - used_abilities() - NOT_ON_CARDS)
    while left:
        count = {}
        for r in CARDS.values():
            for k in ("ability1", "ability2"):
                if r.get(k):
                    count[r[k]] = count.get(r[k], 0) + 1
        a = left[0]
        spot = None
        for n in generated_units:
            if not CARDS[n].get("ability2") and CARDS[n]["kind"] in (0, 1):
                spot = (n, "ability2")
                break
        for least in ((3, 2) if not spot else ()):
            for n in generated_units:
                r = CARDS[n]
                for k in ("ability2", "ability1"):
                    old = r.get(k, 0)
                    if old and count.get(old, 0) >= least and AB[old]["timing"] != 7 and old not in range(201, 230):
                        spot = (n, k)
                        break
                if spot:
                    break
            if spot:
                break
        if not spot:
            break
        n, k = spot
        r = CARDS[n]
        if AB[a]["timing"] == 7 and k == "ability2":
            r["ability2"] = r.get("ability1", 0)
            k = "ability1"
        r[k] = a
        r["text"] += fw("「" + AB[a]["name"] + "」の力を持つ。")
        left.pop(0)
    return left


def build():
    CARDS.clear()
    players()
    fixed_use()
    fixed_equip()
    fixed_units()
    fixed_extras()
    left = generate()
    rule_texts()
    assert sorted(CARDS) == list(range(1, 585))
    return left


# Generated units whose family text does not fit an ability they were given
# (a fighter that may not attack, a caster with no attack magic), that lets
# them fall by themselves or that costs their player when they fall: their
# texts tell what the ability does.  Each entry names the ability it is about.
RULE_TEXTS = {
    72: (684, "剣を取って最前線で戦い　ブロックできない。「最後の祈り」の力を持つ。"),
    75: (173, "妖しく燃える鬼火。「魔法スロット」の力を持つ。「闇殺し」の力を持つ。"),
    140: (320, "仲間の盾となって攻撃を受け止める。「断罪」の力を持つ。他に土属性ユニットが２体以上いないとターンの初めに倒れる。"),
    232: (318, "仲間の盾となって攻撃を受け止める。「技封じ」の力を持つ。他に水属性ユニットが２体以上いないとターンの初めに倒れる。"),
    337: (319, "竜の血を引く強大な存在。「特攻」の力を持つ。他に風属性ユニットが２体以上いないとターンの初めに倒れる。"),
    285: (719, "死してなお動き続ける。「入れ替え召喚」の力を持つ。倒れると自分のプレイヤーに５ターン後の死が約束される。"),
    424: (506, "空を漂う鬼火。「時の鎧」の力を持つが　水に弱い。"),
    435: (693, "剣を取って仲間を守るが　アタックできない。「運命の撹拌」の力を持つ。"),
    474: (330, "仲間を支えることを得意とする。「生命の雫」の力を持つ。物理攻撃を受けないが　８ターンで倒れる。"),
    486: (374, "竜の血を引く強大な存在。他に味方がいるとアタックもブロックもできない。「狂乱」の力を持つ。"),
    490: (74, "炎から生まれた精霊。「炎の守り」の力を持つ。「風の祝福」の力を持つ。"),
    492: (380, "群れを率いる鬼火。味方に悪魔が２体以上いないとアタックもブロックもできない。「魔法の盾」の力を持つ。"),
    496: (622, "仲間を支えることを得意とする。「相討ち」の力を持つ。倒れると自分のプレイヤーに３０ダメージ。"),
    515: (610, "剣を抜かない怠け者の侍。アタックもブロックもできない。動かないとＬＶが下がり　ＬＶ０で消える。「ＬＶ譲渡」の力を持つ。"),
    553: (91, "深い海に宿る精霊。「クリスタル転移」の力を持つ。「土への守り」の力を持つ。"),
    577: (345, "素早い身のこなしで相手を惑わせる。ブロックできない。「転生」の力を持つ。"),
}


def rule_texts():
    for n, (a, text) in RULE_TEXTS.items():
        r = CARDS[n]
        assert a in (r.get("ability1"), r.get("ability2")), (n, a)
        r["text"] = fw(text)


# Second abilities of the fixed units, chosen so that rarely seen abilities
# have a home in the decks.
EXTRA = {289: 354, 13: 376, 115: 649, 423: 678, 309: 683, 293: 697, 165: 738, 31: 182, 185: 682, 29: 353, 106: 86, 265: 115, 8: 142, 183: 195, 313: 255, 85: 263, 315: 269, 272: 288, 367: 300, 334: 328,
         321: 329, 90: 331, 392: 357, 344: 418, 462: 529, 359: 557, 320: 583, 282: 616, 379: 631, 91: 661,
         19: 664, 180: 670, 20: 672, 368: 696, 18: 712}
REPLACE = {428: [428, 63], 209: [429, 287], 441: [704, 441]}


def fixed_extras():
    for n, a in EXTRA.items():
        r = CARDS[n]
        assert not r.get("ability2"), n
        if r.get("ability1"):
            r["ability2"] = a
        else:
            r["ability1"] = a
    for n, abil in REPLACE.items():
        CARDS[n]["ability1"], CARDS[n]["ability2"] = abil
