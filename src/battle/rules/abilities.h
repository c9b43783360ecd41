// The ability numbers by what they do: one name for every row of
// content/abilities.tsv (the row's name as the game shows it beside each), so
// that a rule reads has(b, slot, ab::critical) and a search for the name finds
// every place the ability acts: its effect body (combat/effects/), its facts
// (rules/abilityfacts.cpp: power, usage refusal, the computer's worth) and the
// steps of the algorithms that test it.  A test holds the numbers and the
// names to the table.
#pragma once

namespace battle::ab {
// Numbering starts at 1, and 0 belongs to no ability. Form_Load relies on a value that names
// nothing when it fills respability with 0 to drop an action held over from the last battle, so 0
// has to stay unassigned.
inline constexpr int attack = 1;                // アタック
inline constexpr int decoyblow = 2;             // 身代わり
inline constexpr int unreachedcounter = 3;      // 届かぬ反撃
inline constexpr int nullified = 4;             // 無効
// These are plain ints, as are the slot numbers and the type, effect and ailment codes. The
// compiler therefore accepts has(b, ab::standby, s) with slot and ability swapped, or a type code
// where an ability belongs; the argument order has to be checked by eye.
inline constexpr int standby = 5;               // 待機
inline constexpr int hiddenstandby = 6;         // 潜伏
inline constexpr int viewgraveyard = 7;         // 墓地の確認
// Two constants given the same number would still compile here, and a test such as has(b, s,
// number) could then not tell one ability from the other. A new ability needs a number that no
// other line uses.
inline constexpr int declare = 8;               // 宣言
// The number 9 is skipped, so from here on an ability's number and its position in all[] drift
// apart: declare (8) sits at all[7] and fire10 (10) at all[8]. Code that walks all[] must take the
// value stored there and not count on index + 1.
inline constexpr int fire10 = 10;               // 火炎弾
inline constexpr int fire20 = 11;               // 火炎波
inline constexpr int fireall30 = 12;            // 大火炎
// The numbers 10 to 18 run in three blocks of three, fire, then ice, then thunder, so the matching
// member of the next block is 3 higher: fire10 is 10, ice10 is 13, thunder10 is 16. The abilities
// numbered after 18 do not continue this step.
inline constexpr int ice10 = 13;                // 氷結弾
inline constexpr int ice20 = 14;                // 氷結波
inline constexpr int iceall30 = 15;             // 大氷結
inline constexpr int thunder10 = 16;            // 雷撃弾
inline constexpr int thunder20 = 17;            // 雷撃波
inline constexpr int thunderall30 = 18;         // 大雷撃
inline constexpr int poisonmist = 19;           // 毒霧
inline constexpr int corrosivemist = 20;        // 腐食の霧
// POSIX declares a global function of this name. Writing ab::sleep keeps the two apart; a
// using-directive for the whole namespace would make a bare sleep ambiguous in a source that also
// includes the system header.
inline constexpr int sleep = 21;                // スリプル
inline constexpr int deathwhisper = 22;         // 死の囁き
inline constexpr int crystalburst = 23;         // 結晶爆発
inline constexpr int halflvdeath = 24;          // 半位の死
inline constexpr int stardust = 25;             // 星屑の嵐
inline constexpr int heal10 = 26;               // 癒しの光
inline constexpr int heal20 = 27;               // 癒しの波
inline constexpr int heal30 = 28;               // 癒しの泉
inline constexpr int undeadbanish = 29;         // 亡者払い
inline constexpr int ascensionbell = 30;        // 昇天の鐘
inline constexpr int reraise = 31;              // 再誕の祈り
inline constexpr int purify = 32;               // 浄化の光
inline constexpr int dispel = 33;               // 打ち消し
inline constexpr int holy40 = 34;               // 聖光
inline constexpr int magicshield = 35;          // 魔法の盾
inline constexpr int ironshield = 36;           // 鉄壁の盾
inline constexpr int silence = 37;              // 封口
inline constexpr int stall = 38;                // 足止め
inline constexpr int reflectmirror = 39;        // 反射の鏡
inline constexpr int phantomdouble = 40;        // 幻影分身
inline constexpr int slowcurse = 41;            // 鈍足の呪い
// This is the number of an ability, while efhaste is a column of the effect table. The passive
// step for ab::darkmaidenblessing writes b.effect(s, efhaste) and leaves this number out of it.
// The ab, ef, al and as names are separate sets of ints, and one must not be used to index the
// table of another.
inline constexpr int haste = 42;                // 加速
inline constexpr int shock20 = 43;              // 衝撃弾
// turnstart does not ask for this ability. It holds a unit by the efstop effect, tested last in
// its loop because the line that clears uwait would otherwise wake the unit again. slotturnstart
// has already run by then: without efresist, an efstop of 1 has dropped to 0 and the unit is
// active, while a 2 has become 1 and still holds it.
inline constexpr int timestop = 45;             // 時止め
inline constexpr int handswirl = 46;            // 手札の渦
inline constexpr int levitate = 47;             // 浮遊
inline constexpr int disarm = 48;               // 武装解除
inline constexpr int strip = 49;                // 武装剥離
inline constexpr int banish = 50;               // 次元送り
// The natural recovery in turnpassive does not depend on this ability. It raises uhp to maxhp in
// places 0 to 4 of both sides and asks only about ab::noregen and the alvenom ailment.
inline constexpr int regen = 51;                // 再生の息吹
inline constexpr int silencefield = 52;         // 沈黙の結界
inline constexpr int awaken = 53;               // 目覚め
inline constexpr int rewind = 54;               // 時の巻き戻し
inline constexpr int spark10 = 55;              // 火花
// The four abilities named as auras are scattered: fire 56, water 57, thunder 138 and wind 169.
// familymember adds a plain offset and cannot reach them from this one, so each has to be named by
// its own constant.
inline constexpr int fireaura = 56;             // 炎の剣気
inline constexpr int wateraura = 57;            // 水の剣気
inline constexpr int chargeup = 59;             // ためる
inline constexpr int smash = 60;                // 強打
inline constexpr int birdwhistle = 61;          // 鳥笛
inline constexpr int dragonwhistle = 62;        // 竜笛
inline constexpr int luckycoin = 63;            // 幸運のコイン
inline constexpr int spellsealsword = 64;       // 封魔の剣
inline constexpr int cleansingwind = 65;        // 清めの風
inline constexpr int desperateintercept = 66;   // 捨て身の迎撃
// The standard library and the socket API both have a function called bind. The ab:: prefix avoids
// a clash, which is one more reason not to pull this namespace in whole.
inline constexpr int bind = 67;                 // 呪縛
inline constexpr int pebble = 68;               // 石つぶて
// Only the fire, ice and thunder arrows are adjacent (69, 70, 71). The earth arrow is 140, the
// water arrow 142 and the holy arrow 178, so adding an element offset to this number soon lands on
// an unrelated ability: 69 + 3 is crystalcannon.
inline constexpr int firearrow = 69;            // 炎の矢
inline constexpr int icearrow = 70;             // 氷の矢
inline constexpr int thunderarrow = 71;         // 雷の矢
inline constexpr int crystalcannon = 72;        // 結晶砲
// Ice comes before fire here, unlike in the attack, arrow and weakness runs, where fire is first.
// Offsets that suit those runs give the wrong guard: fireguard + 1 is thunderguard, not iceguard.
inline constexpr int iceguard = 73;             // 氷の守り
inline constexpr int fireguard = 74;            // 炎の守り
inline constexpr int thunderguard = 75;         // 雷の守り
inline constexpr int selfdestruct = 76;         // 自爆
inline constexpr int firebrand = 77;            // 炎の呪印
inline constexpr int deathhand = 78;            // 死神の手
inline constexpr int zombify = 79;              // 屍化
inline constexpr int poisonfang = 80;           // 毒牙
inline constexpr int sandthrow = 81;            // 砂かけ
inline constexpr int sendback = 82;             // 送り返し
inline constexpr int intimidate = 83;           // 威圧
inline constexpr int growl = 85;                // うなり声
// The game shows the same name, 衝撃波, for this ability and for shockwave20 (439). A lookup by
// displayed name cannot tell them apart; the number is the only key.
inline constexpr int shockwave = 86;            // 衝撃波
inline constexpr int guardcircle = 87;          // 守護の陣
inline constexpr int glare = 88;                // 睨み
inline constexpr int quadcurse = 89;            // 四重の呪い
inline constexpr int gravity30 = 90;            // 重力弾
inline constexpr int crystaltransfer = 91;      // クリスタル転移
inline constexpr int grounding = 92;            // 地に落とす
inline constexpr int weaponbreak = 93;          // 武器砕き
inline constexpr int frenzy = 94;               // 狂乱
inline constexpr int gale20 = 95;               // 疾風
inline constexpr int lifedrop = 96;             // 生命の雫
inline constexpr int waterjet20 = 97;           // 水流弾
inline constexpr int doom = 98;                 // 死の宣告
inline constexpr int elixirguide = 99;          // 秘薬の導き
inline constexpr int skyrite = 100;             // 天翔の儀
inline constexpr int herb = 101;                // 薬草
inline constexpr int salve = 102;               // 傷薬
inline constexpr int tonic = 103;               // 霊薬
inline constexpr int remedy = 104;              // 秘薬
inline constexpr int skillseal = 106;           // 技封じ
inline constexpr int soulcall = 107;            // 魂呼び
inline constexpr int wisdomspring = 109;        // 知恵の泉
inline constexpr int driveback = 110;           // 追い返し
inline constexpr int stonethrow = 111;          // 投石
inline constexpr int rally = 112;               // 鼓舞
inline constexpr int fightingspirit = 114;      // 闘気
inline constexpr int foresight = 115;           // 未来視
inline constexpr int jump = 116;                // ジャンプ
inline constexpr int lurk = 117;                // 潜む
inline constexpr int forestblessing = 118;      // 森の加護
inline constexpr int seablessing = 119;         // 海の加護
inline constexpr int doublestrike = 120;        // 連撃
// Having this ability is not what stops natural recovery in turnpassive. That loop reads the
// alvenom ailment of the slot being healed, so a unit that merely carries number 121 is still
// healed to full.
inline constexpr int venom = 121;               // 猛毒
inline constexpr int trance = 122;              // トランス
inline constexpr int equipseize = 123;          // 装備強奪
inline constexpr int scatterbloom = 124;        // 散華
inline constexpr int earthreturn = 125;         // 土の還元
inline constexpr int deckbreak = 126;           // デッキブレイク
inline constexpr int weapondance = 127;         // 武器乱舞
inline constexpr int antiair = 128;             // 対空撃
inline constexpr int fireoffering = 129;        // 炎の供物
inline constexpr int chaosblessing = 130;       // 混沌の加護
inline constexpr int grimoirebet = 131;         // 魔導書の賭け
inline constexpr int lifewither = 132;          // 生命の枯渇
inline constexpr int flash = 133;               // 閃光
inline constexpr int devotion = 134;            // 献身
inline constexpr int regressionlight = 136;     // 退化の光
inline constexpr int rotcurse = 137;            // 腐敗の呪い
inline constexpr int thunderaura = 138;         // 雷の剣気
inline constexpr int quake10 = 139;             // 地響き
inline constexpr int eartharrow = 140;          // 地の矢
inline constexpr int earthguardall = 141;       // 大地の守り
inline constexpr int waterarrow = 142;          // 水の矢
inline constexpr int whirlpool20 = 143;         // 渦潮
inline constexpr int lifehalve = 144;           // 生命半減
// The displayed name 蛙の呪い is shared with frogonkill (624), so text shown to the player does not
// identify which of the two is meant.
inline constexpr int frogcurse = 145;           // 蛙の呪い
inline constexpr int fissure = 146;             // 地割れ
inline constexpr int peekopponent = 147;        // 盗み見
inline constexpr int peek = 148;                // 覗き見
inline constexpr int selfsacrifice = 149;       // 自己犠牲
inline constexpr int focus = 150;               // 気合
inline constexpr int rebound = 151;             // はね返し
inline constexpr int carapace = 152;            // 甲殻化
inline constexpr int poisonblade = 153;         // 毒の刃
inline constexpr int substitute = 154;          // 身代わりの術
// turnstart works from the asalert status and not from this ability. For the side whose turn is
// not starting, a status above 0 clears uwait and is then set to 0 itself, so one status wakes a
// unit once, however high its count was.
inline constexpr int alert = 155;               // 警戒
inline constexpr int memoryfog = 156;           // 記憶の霧
inline constexpr int barrierbreak = 157;        // 結界破り
inline constexpr int cursefix = 158;            // 呪いの固定
inline constexpr int reincarnationbook = 159;   // 輪廻の書
inline constexpr int unholybanish = 160;        // 不死払い
inline constexpr int greatpurify = 161;         // 大浄化
inline constexpr int healdrop = 162;            // 癒しの雫
inline constexpr int lesserbanish = 163;        // 格下払い
inline constexpr int partingstop = 164;         // 道連れの時止め
inline constexpr int partingvenom = 165;        // 道連れの猛毒
inline constexpr int partingsleep = 166;        // 道連れの眠り
inline constexpr int partingslow = 167;         // 道連れの鈍足
inline constexpr int weaponsearch = 168;        // 武器探し
inline constexpr int windaura = 169;            // 風の剣気
inline constexpr int timestopboth = 170;        // 時の共倒れ
inline constexpr int slash = 171;               // 斬撃
inline constexpr int magicslot = 173;           // 魔法スロット
inline constexpr int shedarmour = 174;          // 鎧脱ぎ
inline constexpr int soulfeast = 175;           // 魂喰らい
inline constexpr int swapsummon = 176;          // 入れ替え召喚
inline constexpr int recklessblow = 177;        // 捨て身
inline constexpr int holyarrow = 178;           // 聖なる矢
inline constexpr int copyskill = 179;           // 写し取り
inline constexpr int decayingbody = 180;        // 朽ちゆく体
inline constexpr int callfriend = 181;          // 仲間を呼ぶ
inline constexpr int healingrain = 182;         // 癒しの雨
inline constexpr int deathblow = 183;           // 必殺の一撃
inline constexpr int expel = 184;               // 放逐
inline constexpr int condemn = 185;             // 断罪
inline constexpr int wateroffering = 186;       // 水の供物
inline constexpr int fatestir = 187;            // 運命の撹拌
inline constexpr int handbreak = 188;           // 手札崩し
inline constexpr int sharelife = 189;           // 生命の分与
inline constexpr int instantstrike = 190;       // 刹那の一撃
inline constexpr int soulswap = 191;            // 魂の交代
inline constexpr int blowaway = 192;            // 吹き飛ばし
inline constexpr int upheaval = 193;            // 地殻変動
inline constexpr int rush = 194;                // 突撃
inline constexpr int sweep = 195;               // 薙ぎ払い
// The costume that slotturnstart takes off is armour whose mode column holds emcostume; this
// ability is not asked there. putcard has to come before the three assignments, because it reads
// the card and pile columns they set to 0. The step also lies between the two maxhp readings, so
// MAX HP lost with the costume is dealt as damage.
inline constexpr int costume = 196;             // 着ぐるみ
inline constexpr int souldevour = 197;          // 魂食い
inline constexpr int itemslot = 198;            // 道具スロット
inline constexpr int firstaid = 199;            // 応急手当
inline constexpr int inspiration = 200;         // ひらめき
// The black, white and time schools each take four adjacent numbers in rising level: 200 + level,
// 204 + level and 208 + level. Level 3 is thus 203, 207 and 211. There is no room between the
// schools, so a level of 5 would read as level 1 of the next one.
inline constexpr int blackmagic1 = 201;         // 黒魔法ＬＶ１
inline constexpr int blackmagic2 = 202;         // 黒魔法ＬＶ２
inline constexpr int blackmagic3 = 203;         // 黒魔法ＬＶ３
inline constexpr int blackmagic4 = 204;         // 黒魔法ＬＶ４
inline constexpr int whitemagic1 = 205;         // 白魔法ＬＶ１
inline constexpr int whitemagic2 = 206;         // 白魔法ＬＶ２
inline constexpr int whitemagic3 = 207;         // 白魔法ＬＶ３
inline constexpr int whitemagic4 = 208;         // 白魔法ＬＶ４
inline constexpr int timemagic1 = 209;          // 時魔法ＬＶ１
inline constexpr int timemagic2 = 210;          // 時魔法ＬＶ２
inline constexpr int timemagic3 = 211;          // 時魔法ＬＶ３
inline constexpr int timemagic4 = 212;          // 時魔法ＬＶ４
// The step of four ends with time magic. 213 to 216 are unassigned, and this group has only three
// levels, numbered 216 + level. whiteblack3 + 1 is sageswisdom, not a fourth level.
inline constexpr int whiteblack1 = 217;         // 白黒魔法ＬＶ１
inline constexpr int whiteblack2 = 218;         // 白黒魔法ＬＶ２
inline constexpr int whiteblack3 = 219;         // 白黒魔法ＬＶ３
inline constexpr int sageswisdom = 220;         // 賢者の知恵
// Again three levels, 220 + level, with allmagic (224) directly after them. The level is worth
// checking before it is added, since a 4 gives a valid number of another ability and no error.
inline constexpr int threeschools1 = 221;       // 三系統魔法ＬＶ１
inline constexpr int threeschools2 = 222;       // 三系統魔法ＬＶ２
inline constexpr int threeschools3 = 223;       // 三系統魔法ＬＶ３
inline constexpr int allmagic = 224;            // 全魔法
inline constexpr int tinkering = 228;           // 機械いじり
inline constexpr int archmagic = 229;           // 大魔導
inline constexpr int provoked = 231;            // 逆上
inline constexpr int keepsake = 233;            // 形見
inline constexpr int choiceoftwo = 234;         // 二者択一
inline constexpr int chargestance = 235;        // 突撃の構え
inline constexpr int waterkindness = 236;       // 水のいたわり
inline constexpr int aquaticslayer = 237;       // 水棲殺し
inline constexpr int firststrike = 238;         // 先制
inline constexpr int quickstart = 239;          // 即応
inline constexpr int shockfist = 240;           // 衝撃の拳
inline constexpr int corpseclaw = 241;          // 屍の爪
inline constexpr int beastgodwrath = 242;       // 幻獣神の怒り
inline constexpr int physicalnull = 243;        // 物理無効
inline constexpr int silenceclaw = 248;         // 沈黙の爪
inline constexpr int surehit = 250;             // 必中
// Nine adjacent numbers, 251 to 259, in the order fire, ice, thunder, wind, water, earth, holy,
// poison, dark. weakfire to weakdark keep the same order exactly 50 higher, so thunderattack (253)
// pairs with weakthunder (303). Inserting or moving a member would break the pairing in both runs.
inline constexpr int fireattack = 251;          // 炎の攻撃
inline constexpr int iceattack = 252;           // 氷の攻撃
inline constexpr int thunderattack = 253;       // 雷の攻撃
inline constexpr int windattack = 254;          // 風の攻撃
inline constexpr int waterattack = 255;         // 水の攻撃
inline constexpr int earthattack = 256;         // 地の攻撃
inline constexpr int holyattack = 257;          // 聖の攻撃
inline constexpr int poisonattack = 258;        // 毒の攻撃
inline constexpr int darkattack = 259;          // 闇の攻撃
inline constexpr int hardshell = 260;           // 堅い甲羅
inline constexpr int magicrobe = 261;           // 魔法の衣
inline constexpr int magicreflect = 262;        // 魔法反射
inline constexpr int incompetent = 263;         // 無能
inline constexpr int undeadbody = 264;          // 不死の体
inline constexpr int fury = 265;                // 怒り
inline constexpr int medicineknowledge = 266;   // 薬の知識
inline constexpr int indomitable = 267;         // 不屈
inline constexpr int deathrefusal = 268;        // 死の拒絶
inline constexpr int coward = 269;              // 臆病
inline constexpr int ranged = 274;              // 遠距離攻撃
// In slotturnstart this ability has one effect: it vetoes the drop of held cards under
// ab::cursedbody. It is asked second in an && and so only when cursedbody has been found. The
// costume and junction steps that follow do not ask for it, so those cards come off regardless.
inline constexpr int maintenance = 275;         // アビリティ・メンテナンス
inline constexpr int magicalward = 276;         // 魔法生物除け
inline constexpr int stealth = 277;             // 隠密
inline constexpr int undeadward = 278;          // 不死除け
inline constexpr int beastslayer = 279;         // 獣殺し
// Six adjacent numbers, 280 to 285, in the type order fire, water, wind, earth, light, dark. This
// is the order familymember expects for type codes, and it differs from the nine-element order of
// fireattack, where ice comes second.
inline constexpr int fireprotection = 280;      // 火の加護
inline constexpr int waterprotection = 281;     // 水の加護
inline constexpr int windprotection = 282;      // 風の加護
inline constexpr int earthprotection = 283;     // 土の加護
inline constexpr int lightprotection = 284;     // 光の加護
inline constexpr int darkprotection = 285;      // 闇の加護
inline constexpr int interceptstance = 286;     // 迎撃の構え
inline constexpr int divebomb = 287;            // 急降下
inline constexpr int earthslayer = 288;         // 土竜殺し
inline constexpr int darkswarm = 289;           // 闇の群れ
// With scanothertype answering 1 for typeearth, passive adds 20 to the HP modifier in row
// plusturn. The bonus lasts one turn: the next slotturnstart deals a positive plusturn HP value
// back as damage, here 20, and only then overwrites the row with plusnext. turnpassive afterwards
// works it out anew, so the 20 does not pile up from turn to turn.
inline constexpr int earthbond = 290;           // 大地の絆
// It works as ab::earthbond does, but for typefemale and with 10 HP. The answer of the scan is
// compared with 1 as a flag, so several matching neighbours give the same 10 as one.
inline constexpr int maidenbond = 291;          // 乙女の絆
inline constexpr int evade = 292;               // 回避
inline constexpr int blindclaw = 293;           // 目潰しの爪
inline constexpr int critical = 294;            // 会心
// The displayed name 吸血 also belongs to bloodsuck (505). The two are separate numbers, and has()
// asked for one says nothing about the other.
inline constexpr int lifesteal = 295;           // 吸血
inline constexpr int quicksand = 297;           // 流砂
inline constexpr int sturdy = 298;              // 頑丈
inline constexpr int magicfocus = 299;          // 魔力集中
inline constexpr int thriftycast = 300;         // 省エネ詠唱
// First of nine abilities, 301 to 309, in the element order of fireattack. ab::shapeshift does not
// grant these: it writes weaknesses into the effect table through efweakelement. Code that wants a
// unit's weaknesses cannot rely on these numbers alone.
inline constexpr int weakfire = 301;            // 炎に弱い
inline constexpr int weakice = 302;             // 氷に弱い
inline constexpr int weakthunder = 303;         // 雷に弱い
inline constexpr int weakwind = 304;            // 風に弱い
inline constexpr int weakwater = 305;           // 水に弱い
inline constexpr int weakearth = 306;           // 地に弱い
inline constexpr int weakholy = 307;            // 聖に弱い
inline constexpr int weakpoison = 308;          // 毒に弱い
inline constexpr int weakdark = 309;            // 闇に弱い
inline constexpr int doublecast = 310;          // 連続魔
inline constexpr int hateshumans = 311;         // 人間嫌い
inline constexpr int hatesmonsters = 312;       // 魔物嫌い
inline constexpr int ignoreweak = 313;          // 弱者無視
inline constexpr int ignorelesser = 314;        // 格下無視
inline constexpr int weaponmaster = 315;        // 武器の達人
inline constexpr int partingblast = 316;        // 道連れ自爆
// Only four types have a member here: fire, water, wind and earth, 317 to 320. familymember does
// no range check, so the code for light would give 321, which is quickdraw, and dark 322, which is
// plunder.
inline constexpr int firechaos = 317;           // 火のカオス
inline constexpr int waterchaos = 318;          // 水のカオス
inline constexpr int windchaos = 319;           // 風のカオス
inline constexpr int earthchaos = 320;          // 土のカオス
inline constexpr int quickdraw = 321;           // 抜刀
inline constexpr int plunder = 322;             // 略奪
inline constexpr int clumsy = 323;              // 不器用
inline constexpr int maneater = 324;            // 人喰い
inline constexpr int royalmajesty = 325;        // 王の威光
inline constexpr int whim = 326;                // 気まぐれ
inline constexpr int firewing = 327;            // 炎の翼
inline constexpr int sluggish = 328;            // 鈍重
inline constexpr int divinelance = 329;         // 神槍
inline constexpr int lifespan = 330;            // 寿命
inline constexpr int magictraining = 331;       // 魔法の修行
inline constexpr int assaultsquad = 332;        // 突撃隊
inline constexpr int travelerbond = 333;        // 旅人の絆
inline constexpr int heavyarmour = 334;         // 重装
inline constexpr int angerblade = 335;          // 怒りの刃
inline constexpr int angerarmour = 336;         // 怒りの鎧
inline constexpr int sleepcounter = 337;        // 眠りの反撃
inline constexpr int loyalty = 338;             // 忠誠
inline constexpr int contrary = 339;            // あまのじゃく
// turnpassive asks for it in places 0 to 4 of both sides, at every turn start. A unit at 30 of 80
// HP stays at 30, where it would otherwise go straight to 80. Just this healing step is skipped;
// the HP modifiers and the damage dealt in slotturnstart apply to such a unit as to any other.
inline constexpr int noregen = 340;             // 自然回復不可
inline constexpr int heroshield = 341;          // 英雄の盾
inline constexpr int skyhunter = 342;           // 空の狩人
// The displayed name 特攻 is used again by suicideattack (564). Logs or tables that carry just the
// name are ambiguous between the two.
inline constexpr int kamikaze = 344;            // 特攻
inline constexpr int attackonly = 345;          // 攻撃専念
inline constexpr int earthchild = 346;          // 大地の子
inline constexpr int dualwield = 347;           // 二刀流
inline constexpr int weakeningfang = 348;       // 脱力の牙
// passive joins this ability and ab::mogfriend with ||, so a unit with both still gets 10 AT and
// 10 HP once, not 20 of each. The condition uses scanfieldtype with typemog, where the bonds
// around it use scanothertype.
inline constexpr int diggerfriends = 349;       // 穴掘り仲間
inline constexpr int bighand = 350;             // 大きな手
// turnpassive takes 10 AT from row pluslasting, which slotturnstart neither shifts nor clears, so
// the loss adds up: after four turn starts of its own side the unit stands at -40. The opponent's
// turn starts do not count. The slot must hold a card, because a modifier written to an empty slot
// would stay in the row.
inline constexpr int decline = 351;             // 衰え
inline constexpr int bloodthirst = 352;         // 血の渇き
inline constexpr int lifetree = 353;            // 生命の大樹
inline constexpr int ambush = 354;              // 闇討ち
inline constexpr int careless = 356;            // 粗忽
inline constexpr int battlemaniac = 357;        // 戦闘狂
inline constexpr int returnhome = 358;          // 帰還
inline constexpr int illusion = 359;            // 幻影
// It doubles the WT that a place in 0 to 4 earns from its crystals: 3 crystals give 3 * 5 * 2 = 30
// in place of 15. The doubling lies inside the branch that ab::crystaldiscord closes, so a unit
// with both earns nothing. The leader's crystals are counted on a separate line at 10 each,
// without this factor.
inline constexpr int crystalchild = 360;        // 結晶の申し子
inline constexpr int medicinemaster = 361;      // 薬の達人
inline constexpr int wings = 362;               // 翼
inline constexpr int allround = 363;            // 万能の腕
inline constexpr int victoryfeast = 364;        // 勝利の糧
inline constexpr int contrarypower = 365;       // 天邪鬼の力
inline constexpr int magiccounter = 366;        // 魔法返し
inline constexpr int mirrorcounter = 367;       // 鏡返し
inline constexpr int ignorereflect = 368;       // 反射無視
inline constexpr int wyvernslayer = 369;        // 飛竜殺し
inline constexpr int dodge = 370;               // 見切り
// A typesummoned answer of 1 from scanothertype gives 10 AT and 10 HP in row plusturn. The AT
// simply goes when the rows shift at the next turn start, while the HP part is taken back as 10
// damage.
inline constexpr int summonbond = 371;          // 召喚の縁
inline constexpr int quicksummon = 372;         // 早駆け
inline constexpr int shadowsummon = 373;        // 影の召喚
inline constexpr int solitary = 374;            // 孤高
// Unlike ab::earthbond this one gives AT, 10 of it, and no HP, so nothing is dealt back as damage
// when the row moves on. Number order is no guide to its relatives: earthbond is 290 and this is
// 375.
inline constexpr int waterbond = 375;           // 水の絆
inline constexpr int swiftness = 376;           // 素早さ
inline constexpr int poisonrage = 377;          // 毒の怒り
inline constexpr int gift = 378;                // 贈り物
inline constexpr int hastysummon = 379;         // 急ぎの召喚
inline constexpr int packleader = 380;          // 群れの長
inline constexpr int sacrificesummon = 381;     // 生贄の召喚
inline constexpr int slowpoke = 382;            // のろま
inline constexpr int ambushsummon = 383;        // 奇襲召喚
inline constexpr int giantslayer = 384;         // 格上殺し
inline constexpr int blessingbell = 385;        // 祝福の鐘
inline constexpr int vigour = 386;              // 活力
inline constexpr int fealty = 387;              // 忠義
inline constexpr int mankiller = 388;           // 人殺し
inline constexpr int healer = 389;              // 癒し手
inline constexpr int packpower = 390;           // 群れの力
// turnstart does not ask has() for this ability. It reads b.aura(side, auroyalsleep), and a value
// other than 0 leaves uwait of the side's player card as it was. A change to the rule therefore
// has to follow the aura value as well as the uses of this name. Places 0 to 4 of the same side
// are made active regardless.
inline constexpr int kingsleep = 391;           // 王の眠り
inline constexpr int headlong = 392;            // 猪突猛進
inline constexpr int warding = 393;             // 魔除けの結界
// slotturnstart adds maxhp - uhp to row plusnext before the rows shift, and the shift in the same
// call moves it into plusturn. With 50 of 80 HP, the 30 AT counts in the turn that is just
// starting. Asked after the shift, it would arrive one turn late. The gap is measured before any
// equipment drops, so it uses the MAX HP that the equipment still gives.
inline constexpr int lastditch = 394;           // 背水
inline constexpr int crystalblessing = 395;     // 結晶の加護
inline constexpr int spellsteal = 396;          // 魔法盗み
inline constexpr int mimic = 397;               // ものまね
// passive clears all nine weaknesses and nullifications, draws three weaknesses and nullifies the
// other six. Clearing first matters twice: old results cannot mix with new ones, and the redraw
// loop has free elements to find, as at most two are taken when it runs. The draw happens at the
// turn start of either side. The values are 1, so without efresist the next countdown removes
// them, also when the ability has gone.
inline constexpr int shapeshift = 398;          // 変幻
// The bonus is (5 - n) * 10 AT in row plusturn, where n is the number of units in places 0 to 4 of
// the other side: one unit there gives 40, five give 0, none gives 50. Player cards are not
// counted in n, though a player card with the ability gets the bonus, since both loops run up to
// playerslot. Each side is measured against its opponent whoever's turn it is.
inline constexpr int outnumbered = 399;         // 多勢に無勢
inline constexpr int pebblerain = 401;          // 小石の雨
inline constexpr int berserk = 402;             // 狂戦士化
inline constexpr int battlesong = 403;          // 戦いの歌
inline constexpr int stealequip = 404;          // 盗む装備
inline constexpr int runawayscream = 405;       // 暴走の叫び
inline constexpr int timeflood = 406;           // 時の大逆流
inline constexpr int shatterattack = 407;       // 玉砕
inline constexpr int powerconvert = 408;        // 力の変換
inline constexpr int lvtransfer = 409;          // ＬＶ譲渡
inline constexpr int powerfocus = 410;          // 力の集中
inline constexpr int windoffering = 411;        // 風の供物
inline constexpr int earthoffering = 412;       // 土の供物
inline constexpr int undeadcall = 413;          // 亡者招き
inline constexpr int blessing = 414;            // 祝福
inline constexpr int lifeimpose = 415;          // 命の押し付け
inline constexpr int encourage = 416;           // 励まし
inline constexpr int holycharge = 417;          // 聖なる突進
inline constexpr int desperateshot = 418;       // 捨て身の魔弾
inline constexpr int deathscythe = 419;         // 死神の鎌
inline constexpr int sweepleg = 420;            // 足払い
inline constexpr int steal = 421;               // 盗む
inline constexpr int jewelsteal = 422;          // 宝石盗み
inline constexpr int sealcoffin = 423;          // 封印の棺
inline constexpr int thunderblade = 424;        // 雷光剣
inline constexpr int windsickle = 425;          // かまいたち
inline constexpr int unite = 426;               // 合体
inline constexpr int intimidatingcharge = 427;  // 威圧の突進
inline constexpr int unitslot = 428;            // ユニットスロット
inline constexpr int galeformation = 429;       // 疾風の陣
inline constexpr int soulinheritance = 430;     // 魂の継承
inline constexpr int magicsword = 431;          // 魔法剣
inline constexpr int angryshout = 432;          // 怒りの叫び
inline constexpr int forcedreturn = 433;        // 強制送還
inline constexpr int mirrorformation = 434;     // 鏡の陣
inline constexpr int bondstrike = 435;          // 絆の一撃
inline constexpr int desperatecharge = 436;     // 決死の突撃
inline constexpr int powerprice = 437;          // 力の代償
inline constexpr int lifeshave = 438;           // 命削り
// It shares the displayed name 衝撃波 with shockwave (86). The suffix exists only in the constant, so
// a search for the Japanese name finds both rows.
inline constexpr int shockwave20 = 439;         // 衝撃波
inline constexpr int blindstrike = 440;         // 目潰し
inline constexpr int lvabsorb = 441;            // ＬＶ吸収
inline constexpr int onioncall = 442;           // オニオンの呼び声
inline constexpr int triplemagic = 443;         // 三元の魔法
inline constexpr int madnesswave = 444;         // 狂気の波動
// The loss that turnpassive applies for aging hangs on the alaging ailment of a slot and not on
// this number. It goes to row pluslasting and so accumulates: three turn starts of the opponent
// cost an aged unit 15 AT and 15 LV.
inline constexpr int agingcurse = 445;          // 老化の呪い
inline constexpr int fireball = 446;            // 火球
inline constexpr int gigasfeed = 447;           // ギガースの糧
inline constexpr int inkspit = 448;             // 墨吐き
inline constexpr int lvdeath = 450;             // 位の死
inline constexpr int voidsummon = 451;          // 無の召喚
inline constexpr int recall = 452;              // 帰還命令
inline constexpr int drainmist = 454;           // 吸精の霧
inline constexpr int curtain = 455;             // 暗幕
inline constexpr int surehitblessing = 456;     // 必中の加護
inline constexpr int holybullet = 457;          // 聖弾
inline constexpr int judgment = 458;            // 裁きの光
inline constexpr int halve = 459;               // 半減
inline constexpr int halveboth = 460;           // 体力半減
inline constexpr int equipcollapse = 461;       // 装備崩壊
inline constexpr int crystalprayer = 462;       // 結晶の祈り
inline constexpr int sacrificeprayer = 463;     // 贄の祈り
inline constexpr int lifeflame = 464;           // 命の炎
inline constexpr int lifegive = 465;            // 命の譲渡
inline constexpr int lifegivegreat = 466;       // 命の大譲渡
inline constexpr int tripleweak = 467;          // 三重の弱点
inline constexpr int drawseal = 468;            // ドロー封じ
inline constexpr int flurry = 469;              // 乱れ突き
inline constexpr int throwweapon = 470;         // 投擲
inline constexpr int headhunt = 471;            // 首狩り
inline constexpr int darkness = 472;            // 暗黒
inline constexpr int summoncircle = 473;        // 召喚陣
inline constexpr int zalvabook = 474;           // ザルヴァの書
inline constexpr int lifeinjection = 475;       // 命の注入
inline constexpr int devour = 476;              // 捕食
inline constexpr int panacea = 477;             // 万能薬
inline constexpr int lifedrainstrike = 478;     // 吸命撃
inline constexpr int firstwin = 479;            // 先手必勝
inline constexpr int crystalreturn = 480;       // 結晶還元
inline constexpr int lightmark = 481;           // 光の刻印
inline constexpr int cursedestruct = 482;       // 呪いの自爆
inline constexpr int fireabsorb = 483;          // 火炎吸収
inline constexpr int earthsplit = 484;          // 大地割り
inline constexpr int icecoffin = 485;           // 氷の棺
inline constexpr int holywater = 486;           // 聖水
inline constexpr int healingfist = 487;         // 癒しの拳
inline constexpr int exorcise = 488;            // 浄霊
inline constexpr int curseeye = 489;            // 呪いの眼
inline constexpr int hasteprice = 490;          // 加速の代償
inline constexpr int twinstrike = 491;          // 双撃
inline constexpr int heavystrike = 492;         // 重撃
inline constexpr int toolsearch = 493;          // 道具探し
inline constexpr int allout = 494;              // 総攻撃
inline constexpr int boardarmour = 495;         // 搭乗
inline constexpr int regresslight = 496;        // 退行の光
inline constexpr int drawhinder = 497;          // ドロー妨害
inline constexpr int lightoffering = 498;       // 光の供物
inline constexpr int peel = 499;                // 剥ぎ取り
inline constexpr int rob = 500;                 // 強奪
inline constexpr int fatecontrol = 501;         // 運命の操作
inline constexpr int fatediscard = 502;         // 運命の破棄
inline constexpr int crystallize = 503;         // 結晶化
inline constexpr int powersong = 504;           // 力の歌
// This is the second ability displayed as 吸血; the other is lifesteal (295). Replacing one constant
// by the other compiles and changes which units match.
inline constexpr int bloodsuck = 505;           // 吸血
inline constexpr int timearmour = 506;          // 時の鎧
inline constexpr int freeze = 507;              // 凍結
inline constexpr int weaken = 508;              // 衰弱
inline constexpr int crystalseize = 509;        // 結晶奪取
inline constexpr int lifeprice = 510;           // 命の代償
inline constexpr int voiddomain = 511;          // 無の領域
inline constexpr int pollution = 512;           // 汚染
inline constexpr int impact20 = 513;            // 衝撃
inline constexpr int impact30 = 514;            // 大衝撃
inline constexpr int grantmagicsword = 515;     // 魔法剣授与
inline constexpr int companionscall = 516;      // 仲間の呼び声
inline constexpr int guardsong = 517;           // 守りの歌
inline constexpr int handstorm = 518;           // 手札の嵐
inline constexpr int clawstrike = 519;          // 爪撃
inline constexpr int surplusdrain = 520;        // 余剰吸収
inline constexpr int maidencall = 521;          // 乙女の招き
inline constexpr int earthwrath = 522;          // 大地の怒り
inline constexpr int growthstop = 523;          // 成長の停止
inline constexpr int glacier = 524;             // 氷河
inline constexpr int forbiddenart = 525;        // 禁術
inline constexpr int vampirefang = 526;         // 吸血牙
inline constexpr int graverob = 527;            // 墓荒らし
inline constexpr int shadowclone = 528;         // 分身の術
inline constexpr int revelation = 529;          // 天啓
inline constexpr int roulette = 530;            // ルーレット
inline constexpr int fatedice = 531;            // 運命のダイス
inline constexpr int lastprayer = 532;          // 最後の祈り
inline constexpr int tripleblessing = 533;      // 三重の加護
inline constexpr int lifebook = 534;            // 命の書
inline constexpr int lifeshare = 535;           // 命の分け前
inline constexpr int waterreturn = 536;         // 水の還元
inline constexpr int attacktohp = 537;          // 攻守逆転
inline constexpr int hptoattack = 538;          // 守攻逆転
inline constexpr int invisible = 539;           // 透明化
inline constexpr int iai = 540;                 // 居合
inline constexpr int greatfloat = 541;          // 大浮遊
inline constexpr int greatgravity = 542;        // 大重力
inline constexpr int waterblade = 543;          // 水の刃
inline constexpr int woundfix = 544;            // 傷の固定
inline constexpr int darkmirror = 545;          // 闇の写し身
inline constexpr int underworldreturn = 546;    // 冥府返し
inline constexpr int lifetribute = 547;         // 命の献上
inline constexpr int monstersearch = 548;       // 魔物探し
inline constexpr int treasurehunt = 549;        // 宝探し
inline constexpr int secretart = 550;           // 奥義
inline constexpr int fourelements = 551;        // 四元の加護
inline constexpr int sacrificerite = 552;       // 贄の儀式
inline constexpr int lifeburn = 553;            // 命の燃焼
inline constexpr int wakecall = 554;            // 目覚めの号令
inline constexpr int starrain = 555;            // 星の雨
inline constexpr int starlance = 556;           // 星の槍
inline constexpr int stoneskin = 557;           // 石の肌
inline constexpr int powergather = 558;         // 力の結集
inline constexpr int forbiddenknowledge = 559;  // 禁断の知識
inline constexpr int darkflash = 560;           // 闇の閃光
inline constexpr int lightstep = 561;           // 軽やかな足取り
inline constexpr int wallpress = 562;           // ウォールプレス
inline constexpr int crashdown = 563;           // クラッシュダウン
// kamikaze (344) has the same displayed name, 特攻. Anything that maps names back to numbers would
// have to settle on one of the two, so the number should be carried along instead.
inline constexpr int suicideattack = 564;       // 特攻
inline constexpr int whirlwindslash = 565;      // 旋風斬
inline constexpr int rebirth = 566;             // 転生
inline constexpr int lonestrike = 567;          // 孤高の一撃
inline constexpr int siblingbond = 568;         // 兄妹の絆
inline constexpr int fusion = 569;              // 融合
inline constexpr int curseblade = 570;          // 呪いの刃
inline constexpr int launch = 571;              // 打ち上げ
inline constexpr int fiercestrike = 573;        // 猛撃
inline constexpr int mutualdefeat = 574;        // 相討ち
inline constexpr int weaponsmash = 575;         // 武器叩き
inline constexpr int armourbreak = 576;         // 鎧砕き
inline constexpr int dimensionrift = 577;       // 次元の裂け目
inline constexpr int hellfireoffering = 578;    // 業火の供物
inline constexpr int magicite = 580;            // 魔石化
inline constexpr int timestrike = 581;          // 時の一撃
inline constexpr int crystalascension = 582;    // 結晶への昇華
inline constexpr int temporarylife = 583;       // かりそめの命
inline constexpr int masshaste = 584;           // 一斉加速
inline constexpr int hitandrun = 585;           // 一撃離脱
inline constexpr int timedelay = 586;           // 時の遅延
inline constexpr int magicbullet = 587;         // 魔弾
inline constexpr int holyswordsearch = 588;     // 聖剣探し
inline constexpr int torrent = 589;             // 激流
inline constexpr int greatsummon = 591;         // 大召喚
inline constexpr int iceseal = 592;             // 氷の封印
inline constexpr int frostoffering = 593;       // 凍気の供物
inline constexpr int thunderoffering = 594;     // 雷鳴の供物
inline constexpr int healingoffering = 595;     // 癒しの供物
inline constexpr int gravepower = 596;          // 墓地の力
inline constexpr int meditate = 597;            // 瞑想
inline constexpr int blastaway = 598;           // 消し飛ばし
inline constexpr int turtleshell = 599;         // 亀の甲羅
inline constexpr int lifebet = 600;             // 命の賭け
// The four numbers 601 to 604 go fire, ice, thunder, holy. Only the first three follow the order
// of weakfire to weakdark, in which holy is seventh. An offset taken from that order would give
// 601 + 6 = 607 for holy, a number no ability has, while the right one is 604.
inline constexpr int firemagicboost = 601;      // 炎の魔力
inline constexpr int icemagicboost = 602;       // 氷の魔力
inline constexpr int thundermagicboost = 603;   // 雷の魔力
inline constexpr int holymagicboost = 604;      // 聖の魔力
inline constexpr int healboost = 605;           // 癒しの魔力
inline constexpr int magiccycle = 606;          // 魔力循環
// The condition is about the unit itself: ask::type tests the slot's own typefemale, where the
// bond abilities look at neighbours. Each turn the condition holds, the unit gets 10 AT and 10 HP
// in row plusturn, whether it stands alone or not.
inline constexpr int maidenpower = 608;         // 乙女の力
inline constexpr int unguardedsword = 609;      // 無防備の剣
// A unit still active when its own side's turn starts, with uwait at 0, loses 20 LV for good,
// since row pluslasting does not expire; three such turns cost 60. The test has to stand before
// the line that clears uwait. After it every unit would look active, and those that did use their
// turn would be charged too. Only places 0 to 4 are looked at.
inline constexpr int sloth = 610;               // 怠惰
// slotturnstart returns each held card from uweapon to uspecial to its pile through putcard and
// empties the column, passing over uaccessory. maxhp is read before and after, and the difference
// is dealt as damage: cards worth 20 MAX HP cost 20 HP when they go. This happens at every turn
// start, the opponent's included, so a card equipped in one turn is gone by the next.
inline constexpr int cursedbody = 611;          // 呪いの体
// It cuts off the crystal income of its own place in turnincome and nothing else. Crystals on an
// empty place still drop by one each time, and the 5 WT of ab::wtgenerate is still paid. The line
// for the leader's crystals does not ask for it, so it has no effect on that income.
inline constexpr int crystaldiscord = 612;      // 結晶不和
inline constexpr int magicmastery = 613;        // 魔導の極意
// turnincome asks for it on the leader alone and runs recyclemagic before the draw, so a card that
// comes back can be drawn in the same turn. KindUse cards of subtype 1 to 13 leave the graveyard,
// wait in row 2 of hand and fill the empty entries of the draw pile. That row is cleared first, so
// it cannot hold anything that must survive. With no such card the pile is not shuffled.
inline constexpr int magicloop = 614;           // 魔導の循環
inline constexpr int guardsummon = 615;         // 守りの召喚
inline constexpr int regensummon = 616;         // 再生の召喚
inline constexpr int insectslayer = 617;        // 虫殺し
inline constexpr int machineslayer = 618;       // 機械殺し
inline constexpr int frostclaw = 619;           // 凍てつく爪
inline constexpr int darkveil = 620;            // 闇の膜
inline constexpr int antidark = 621;            // 闇への対抗
inline constexpr int cursedwill = 622;          // 呪いの遺言
inline constexpr int weakhunter = 623;          // 弱者狩り
// Its displayed name, 蛙の呪い, is the same as that of frogcurse (145). The constants differ so that
// the rules can keep the two apart.
inline constexpr int frogonkill = 624;          // 蛙の呪い
inline constexpr int purifygrace = 625;         // 浄化の恵み
inline constexpr int ignorefodder = 626;        // 雑魚無視
inline constexpr int pride = 627;               // 強者の驕り
inline constexpr int excesswipe = 628;          // 過剰の消去
// passive walks the types from typefire to typedark and asks familymember for the ability of each,
// so only this first member appears by name there. The other five are in use although a search for
// their names does not show it. scanfoetype must answer 1 for that same type, and each match adds
// 20 AT: a unit with the fire and water members facing both types gets 40.
inline constexpr int firezeal = 629;            // 火への闘志
inline constexpr int waterzeal = 630;           // 水への闘志
// Wind is two steps after fire in the type order, so familymember(ab::firezeal, typefire,
// typewind) is 629 + 2 = 631. Renumbering this line alone would make the loop in passive ask for
// the wrong ability without any compile error.
inline constexpr int windzeal = 631;            // 風への闘志
inline constexpr int earthzeal = 632;           // 土への闘志
inline constexpr int lightzeal = 633;           // 光への闘志
// Last member of the run. The loop in passive includes typedark, offset 5, and stops there; a
// further type code would give 635, which is fireready and belongs to another family.
inline constexpr int darkzeal = 634;            // 闇への闘志
// 635 to 640 repeat the six-type order directly after the zeal run, so each member is 6 above its
// zeal counterpart: windzeal is 631 and windready 637. Neither run can grow without being moved.
inline constexpr int fireready = 635;           // 火への即応
inline constexpr int waterready = 636;          // 水への即応
inline constexpr int windready = 637;           // 風への即応
inline constexpr int earthready = 638;          // 土への即応
inline constexpr int lightready = 639;          // 光への即応
inline constexpr int darkready = 640;           // 闇への即応
inline constexpr int shockabsorb = 641;         // 衝撃吸収
// scancountothername returns a count and not a flag, which is why the test is >= 1 where the
// neighbouring rules compare with 1. The size of the count is not used: one match or three give
// the same 10 AT and 10 HP. Written as == 1, the bonus would vanish as soon as a second match
// stood on the field.
inline constexpr int sorcererbond = 642;        // 魔導士の絆
inline constexpr int berserksummon = 643;       // 狂化召喚
inline constexpr int blinksummon = 645;         // 分身の召喚
// Dragon cards in the graveyards of both sides are counted, 100 entries each. The division is by
// whole pairs and comes before the multiplication: 5 dragons give 5 / 2 * 5 = 10 AT and 10 HP, and
// a single dragon gives 0. Written as dragons * 5 / 2, five would give 12. The count is taken
// afresh each turn, so cards that leave a graveyard lower the bonus.
inline constexpr int dragonsoul = 646;          // 竜の魂
// Besides 10 AT it sets efhaste to 1, which replaces whatever count was there. Without efresist
// the next slotturnstart counts the 1 down to 0, and turnpassive sets it again if
// scanotherdarkfemale still answers 1. The haste therefore ends soon after the neighbour is gone
// and needs no step of its own to remove it.
inline constexpr int darkmaidenblessing = 647;  // 闇の乙女の加護
inline constexpr int allforcesummon = 648;      // 総力の召喚
inline constexpr int crystalpower = 649;        // 結晶の力
inline constexpr int noequip = 650;             // 装備不可
// If the leader has it, turnincome cuts stored WT to 50 and does not clear it: 70 becomes 50, and
// 30 stays 30. The cap comes before the turn's income, so a side may hold more than 50 during its
// turn. It is asked ahead of the turncount test and thus already caps in turns 1 and 2. A computer
// opponent with enkeepwt set skips both the cap and the clearing.
inline constexpr int wtsaving = 651;            // ＷＴ貯蓄
inline constexpr int doublesummon = 652;        // 分身召喚
inline constexpr int fastdraw = 653;            // 早抜き
inline constexpr int darkslayer = 654;          // 闇殺し
inline constexpr int timefang = 655;            // 時の牙
inline constexpr int lifefang = 656;            // 生命の牙
inline constexpr int weaponbreaker = 657;       // 武器の破壊者
// 658 to 663 in type order, so the member for light is 658 + 4 = 662. The numbers must stay
// adjacent for familymember to work on this run.
inline constexpr int firerepel = 658;           // 火除け
inline constexpr int waterrepel = 659;          // 水除け
inline constexpr int windrepel = 660;           // 風除け
inline constexpr int earthrepel = 661;          // 土除け
inline constexpr int lightrepel = 662;          // 光除け
inline constexpr int darkrepel = 663;           // 闇除け
// 664 to 667 look like one more typed run but are not: fire and dark share this number, water,
// wind and light follow, and earth has none. familymember would give 664 + 4 = 668 for light, a
// number no ability has, where lightbane is 667. Name these four directly.
inline constexpr int firedarkbane = 664;        // 火と闇の天敵
inline constexpr int waterbane = 665;           // 水の天敵
inline constexpr int windbane = 666;            // 風の天敵
inline constexpr int lightbane = 667;           // 光の天敵
inline constexpr int magicberserk = 669;        // 魔法で暴走
inline constexpr int partingmill = 670;         // 道連れの削り
// Another full run in type order, 671 to 676. It starts 13 above firerepel, as 668 is unassigned
// and magicberserk and partingmill lie in between, so an offset from one of the earlier runs does
// not carry over.
inline constexpr int fireprepared = 671;        // 火への備え
inline constexpr int waterprepared = 672;       // 水への備え
inline constexpr int windprepared = 673;        // 風への備え
inline constexpr int earthprepared = 674;       // 土への備え
inline constexpr int lightprepared = 675;       // 光への備え
inline constexpr int darkprepared = 676;        // 闇への備え
inline constexpr int magicgrace = 677;          // 魔法の恵み
inline constexpr int learning = 678;            // ラーニング
inline constexpr int healingwill = 679;         // 癒しの遺言
inline constexpr int gozmaheart = 680;          // ゴズマの心
inline constexpr int deathcharge = 682;         // 死の突撃
inline constexpr int magicelation = 683;        // 魔法の高揚
inline constexpr int singlecharge = 684;        // 突撃一筋
inline constexpr int summongrace = 686;         // 召喚の恵み
inline constexpr int callsummon = 689;          // 呼び声召喚
inline constexpr int dragonweedbond = 690;      // 飛竜草の縁
inline constexpr int dragonweedpower = 691;     // 飛竜草の力
inline constexpr int confusion = 692;           // 混乱
inline constexpr int guardonly = 693;           // 守り専念
inline constexpr int leadership = 696;          // 統率
inline constexpr int softonwomen = 697;         // 女性に甘い
inline constexpr int windblessing = 698;        // 風の祝福
inline constexpr int twinsummon = 699;          // 双子召喚
inline constexpr int intimidatesummon = 700;    // 威圧召喚
inline constexpr int bondsummon = 701;          // 絆の召喚
inline constexpr int allsacrificesummon = 704;  // 全贄召喚
inline constexpr int eternalregen = 705;        // 永遠の再生
inline constexpr int shieldprogram = 706;       // シールドプログラム
inline constexpr int linkattack = 707;          // 連携攻撃
inline constexpr int magicinspiration = 710;    // 魔法の閃き
// The last of the six-type runs, 711 to 716. 708 and 709 before it are unassigned, and magicheal
// follows at once, so an offset of 6 would read as that ability.
inline constexpr int firefortify = 711;         // 火への守り
inline constexpr int waterfortify = 712;        // 水への守り
inline constexpr int windfortify = 713;         // 風への守り
inline constexpr int earthfortify = 714;        // 土への守り
inline constexpr int lightfortify = 715;        // 光への守り
inline constexpr int darkfortify = 716;         // 闇への守り
inline constexpr int magicheal = 717;           // 魔法の癒し
inline constexpr int magiccurse = 718;          // 魔法の呪い
inline constexpr int deathpromise = 719;        // 死の約束
inline constexpr int witherfang = 723;          // 衰えの牙
inline constexpr int innocence = 724;           // イノセン
// It is the second half of the || test in passive and gives just what ab::diggerfriends gives: 10
// AT and 10 HP while scanfieldtype answers 1 for typemog. It is asked only if diggerfriends was
// not found. A change to the bonus applies to both, because they share one line.
inline constexpr int mogfriend = 725;           // モグの友
inline constexpr int nimble = 726;              // 身軽
inline constexpr int spellsummon = 727;         // 魔法付き召喚
inline constexpr int darkrobe = 728;            // 闇の衣
// turnstart clears uwait for every unit in places 0 to 4 of the side whose turn starts; this
// ability does the same for a unit of the other side. Such a unit is made active at both turn
// starts, its own and the opponent's. The efstop test that follows looks only at the side whose
// turn it is and so does not undo it in the opponent's turn.
inline constexpr int sleepless = 729;           // 不眠
inline constexpr int allreflect = 730;          // オールリフレク
inline constexpr int deltaattack = 731;         // デルタアタック
inline constexpr int spellhastysummon = 732;    // 魔法付き急召喚
inline constexpr int elementtranscend = 733;    // 属性超越
// Each unit with it in places 0 to 4 adds 5 WT in turnincome, with no regard to crystals, to
// ssaway or to ab::crystaldiscord. The stored WT is cleared or capped earlier in the function, so
// this income survives the turn it is earned in. Two such units, one of them with 2 crystals on
// its place, bring 5 + 5 + 10 = 20.
inline constexpr int wtgenerate = 734;          // ＷＴ生成
inline constexpr int certain = 735;             // 確実
inline constexpr int firedragonlance = 736;     // 炎竜の槍
inline constexpr int icedragonlance = 737;      // 氷竜の槍
inline constexpr int dragonblood = 738;         // 竜の血
inline constexpr int highjump = 739;            // 高跳び
// The numbers jump from 739 to 901. A table indexed by ability number needs 905 entries to hold
// the last one, although there are only 691 abilities. In all[], which has no gaps, this one
// follows highjump directly at index 687.
inline constexpr int training = 901;            // 鍛錬
inline constexpr int soulcollect = 902;         // 魂の回収
inline constexpr int resolve = 903;             // 決死の覚悟
// The highest number at present. A new constant also has to be entered in all[] at the place its
// number calls for, because the tables keyed by ability check their rows against that order; a
// higher number than this goes at the end of both.
inline constexpr int allinstrike = 904;         // 渾身の一撃

// A family of abilities in the order of the codes it goes with (火 水 風 土 光
// 闇 for the types typefire..typedark, or the elements elfire..eldark): the
// member for code of the family whose first member is first, the member for
// firstcode.  familymember(ab::firerepel, typefire, typedark) is ab::darkrepel.
constexpr int familymember(int first, int firstcode, int code) { return first + (code - firstcode); }

// Every number above, in order: the tables keyed by ability check their rows
// against it.
inline constexpr int all[] = {attack,
                              decoyblow,
                              unreachedcounter,
                              nullified,
                              standby,
                              hiddenstandby,
                              viewgraveyard,
                              declare,
                              fire10,
                              fire20,
                              fireall30,
                              ice10,
                              ice20,
                              iceall30,
                              thunder10,
                              thunder20,
                              thunderall30,
                              poisonmist,
                              corrosivemist,
                              sleep,
                              deathwhisper,
                              crystalburst,
                              halflvdeath,
                              stardust,
                              heal10,
                              heal20,
                              heal30,
                              undeadbanish,
                              ascensionbell,
                              reraise,
                              purify,
                              dispel,
                              holy40,
                              magicshield,
                              ironshield,
                              silence,
                              stall,
                              reflectmirror,
                              phantomdouble,
                              slowcurse,
                              haste,
                              shock20,
                              timestop,
                              handswirl,
                              levitate,
                              disarm,
                              strip,
                              banish,
                              regen,
                              silencefield,
                              awaken,
                              rewind,
                              spark10,
                              fireaura,
                              wateraura,
                              chargeup,
                              smash,
                              birdwhistle,
                              dragonwhistle,
                              luckycoin,
                              spellsealsword,
                              cleansingwind,
                              desperateintercept,
                              bind,
                              pebble,
                              firearrow,
                              icearrow,
                              thunderarrow,
                              crystalcannon,
                              iceguard,
                              fireguard,
                              thunderguard,
                              selfdestruct,
                              firebrand,
                              deathhand,
                              zombify,
                              poisonfang,
                              sandthrow,
                              sendback,
                              intimidate,
                              growl,
                              shockwave,
                              guardcircle,
                              glare,
                              quadcurse,
                              gravity30,
                              crystaltransfer,
                              grounding,
                              weaponbreak,
                              frenzy,
                              gale20,
                              lifedrop,
                              waterjet20,
                              doom,
                              elixirguide,
                              skyrite,
                              herb,
                              salve,
                              tonic,
                              remedy,
                              skillseal,
                              soulcall,
                              wisdomspring,
                              driveback,
                              stonethrow,
                              rally,
                              fightingspirit,
                              foresight,
                              jump,
                              lurk,
                              forestblessing,
                              seablessing,
                              doublestrike,
                              venom,
                              trance,
                              equipseize,
                              scatterbloom,
                              earthreturn,
                              deckbreak,
                              weapondance,
                              antiair,
                              fireoffering,
                              chaosblessing,
                              grimoirebet,
                              lifewither,
                              flash,
                              devotion,
                              regressionlight,
                              rotcurse,
                              thunderaura,
                              quake10,
                              eartharrow,
                              earthguardall,
                              waterarrow,
                              whirlpool20,
                              lifehalve,
                              frogcurse,
                              fissure,
                              peekopponent,
                              peek,
                              selfsacrifice,
                              focus,
                              rebound,
                              carapace,
                              poisonblade,
                              substitute,
                              alert,
                              memoryfog,
                              barrierbreak,
                              cursefix,
                              reincarnationbook,
                              unholybanish,
                              greatpurify,
                              healdrop,
                              lesserbanish,
                              partingstop,
                              partingvenom,
                              partingsleep,
                              partingslow,
                              weaponsearch,
                              windaura,
                              timestopboth,
                              slash,
                              magicslot,
                              shedarmour,
                              soulfeast,
                              swapsummon,
                              recklessblow,
                              holyarrow,
                              copyskill,
                              decayingbody,
                              callfriend,
                              healingrain,
                              deathblow,
                              expel,
                              condemn,
                              wateroffering,
                              fatestir,
                              handbreak,
                              sharelife,
                              instantstrike,
                              soulswap,
                              blowaway,
                              upheaval,
                              rush,
                              sweep,
                              costume,
                              souldevour,
                              itemslot,
                              firstaid,
                              inspiration,
                              blackmagic1,
                              blackmagic2,
                              blackmagic3,
                              blackmagic4,
                              whitemagic1,
                              whitemagic2,
                              whitemagic3,
                              whitemagic4,
                              timemagic1,
                              timemagic2,
                              timemagic3,
                              timemagic4,
                              whiteblack1,
                              whiteblack2,
                              whiteblack3,
                              sageswisdom,
                              threeschools1,
                              threeschools2,
                              threeschools3,
                              allmagic,
                              tinkering,
                              archmagic,
                              provoked,
                              keepsake,
                              choiceoftwo,
                              chargestance,
                              waterkindness,
                              aquaticslayer,
                              firststrike,
                              quickstart,
                              shockfist,
                              corpseclaw,
                              beastgodwrath,
                              physicalnull,
                              silenceclaw,
                              surehit,
                              fireattack,
                              iceattack,
                              thunderattack,
                              windattack,
                              waterattack,
                              earthattack,
                              holyattack,
                              poisonattack,
                              darkattack,
                              hardshell,
                              magicrobe,
                              magicreflect,
                              incompetent,
                              undeadbody,
                              fury,
                              medicineknowledge,
                              indomitable,
                              deathrefusal,
                              coward,
                              ranged,
                              maintenance,
                              magicalward,
                              stealth,
                              undeadward,
                              beastslayer,
                              fireprotection,
                              waterprotection,
                              windprotection,
                              earthprotection,
                              lightprotection,
                              darkprotection,
                              interceptstance,
                              divebomb,
                              earthslayer,
                              darkswarm,
                              earthbond,
                              maidenbond,
                              evade,
                              blindclaw,
                              critical,
                              lifesteal,
                              quicksand,
                              sturdy,
                              magicfocus,
                              thriftycast,
                              weakfire,
                              weakice,
                              weakthunder,
                              weakwind,
                              weakwater,
                              weakearth,
                              weakholy,
                              weakpoison,
                              weakdark,
                              doublecast,
                              hateshumans,
                              hatesmonsters,
                              ignoreweak,
                              ignorelesser,
                              weaponmaster,
                              partingblast,
                              firechaos,
                              waterchaos,
                              windchaos,
                              earthchaos,
                              quickdraw,
                              plunder,
                              clumsy,
                              maneater,
                              royalmajesty,
                              whim,
                              firewing,
                              sluggish,
                              divinelance,
                              lifespan,
                              magictraining,
                              assaultsquad,
                              travelerbond,
                              heavyarmour,
                              angerblade,
                              angerarmour,
                              sleepcounter,
                              loyalty,
                              contrary,
                              noregen,
                              heroshield,
                              skyhunter,
                              kamikaze,
                              attackonly,
                              earthchild,
                              dualwield,
                              weakeningfang,
                              diggerfriends,
                              bighand,
                              decline,
                              bloodthirst,
                              lifetree,
                              ambush,
                              careless,
                              battlemaniac,
                              returnhome,
                              illusion,
                              crystalchild,
                              medicinemaster,
                              wings,
                              allround,
                              victoryfeast,
                              contrarypower,
                              magiccounter,
                              mirrorcounter,
                              ignorereflect,
                              wyvernslayer,
                              dodge,
                              summonbond,
                              quicksummon,
                              shadowsummon,
                              solitary,
                              waterbond,
                              swiftness,
                              poisonrage,
                              gift,
                              hastysummon,
                              packleader,
                              sacrificesummon,
                              slowpoke,
                              ambushsummon,
                              giantslayer,
                              blessingbell,
                              vigour,
                              fealty,
                              mankiller,
                              healer,
                              packpower,
                              kingsleep,
                              headlong,
                              warding,
                              lastditch,
                              crystalblessing,
                              spellsteal,
                              mimic,
                              shapeshift,
                              outnumbered,
                              pebblerain,
                              berserk,
                              battlesong,
                              stealequip,
                              runawayscream,
                              timeflood,
                              shatterattack,
                              powerconvert,
                              lvtransfer,
                              powerfocus,
                              windoffering,
                              earthoffering,
                              undeadcall,
                              blessing,
                              lifeimpose,
                              encourage,
                              holycharge,
                              desperateshot,
                              deathscythe,
                              sweepleg,
                              steal,
                              jewelsteal,
                              sealcoffin,
                              thunderblade,
                              windsickle,
                              unite,
                              intimidatingcharge,
                              unitslot,
                              galeformation,
                              soulinheritance,
                              magicsword,
                              angryshout,
                              forcedreturn,
                              mirrorformation,
                              bondstrike,
                              desperatecharge,
                              powerprice,
                              lifeshave,
                              shockwave20,
                              blindstrike,
                              lvabsorb,
                              onioncall,
                              triplemagic,
                              madnesswave,
                              agingcurse,
                              fireball,
                              gigasfeed,
                              inkspit,
                              lvdeath,
                              voidsummon,
                              recall,
                              drainmist,
                              curtain,
                              surehitblessing,
                              holybullet,
                              judgment,
                              halve,
                              halveboth,
                              equipcollapse,
                              crystalprayer,
                              sacrificeprayer,
                              lifeflame,
                              lifegive,
                              lifegivegreat,
                              tripleweak,
                              drawseal,
                              flurry,
                              throwweapon,
                              headhunt,
                              darkness,
                              summoncircle,
                              zalvabook,
                              lifeinjection,
                              devour,
                              panacea,
                              lifedrainstrike,
                              firstwin,
                              crystalreturn,
                              lightmark,
                              cursedestruct,
                              fireabsorb,
                              earthsplit,
                              icecoffin,
                              holywater,
                              healingfist,
                              exorcise,
                              curseeye,
                              hasteprice,
                              twinstrike,
                              heavystrike,
                              toolsearch,
                              allout,
                              boardarmour,
                              regresslight,
                              drawhinder,
                              lightoffering,
                              peel,
                              rob,
                              fatecontrol,
                              fatediscard,
                              crystallize,
                              powersong,
                              bloodsuck,
                              timearmour,
                              freeze,
                              weaken,
                              crystalseize,
                              lifeprice,
                              voiddomain,
                              pollution,
                              impact20,
                              impact30,
                              grantmagicsword,
                              companionscall,
                              guardsong,
                              handstorm,
                              clawstrike,
                              surplusdrain,
                              maidencall,
                              earthwrath,
                              growthstop,
                              glacier,
                              forbiddenart,
                              vampirefang,
                              graverob,
                              shadowclone,
                              revelation,
                              roulette,
                              fatedice,
                              lastprayer,
                              tripleblessing,
                              lifebook,
                              lifeshare,
                              waterreturn,
                              attacktohp,
                              hptoattack,
                              invisible,
                              iai,
                              greatfloat,
                              greatgravity,
                              waterblade,
                              woundfix,
                              darkmirror,
                              underworldreturn,
                              lifetribute,
                              monstersearch,
                              treasurehunt,
                              secretart,
                              fourelements,
                              sacrificerite,
                              lifeburn,
                              wakecall,
                              starrain,
                              starlance,
                              stoneskin,
                              powergather,
                              forbiddenknowledge,
                              darkflash,
                              lightstep,
                              wallpress,
                              crashdown,
                              suicideattack,
                              whirlwindslash,
                              rebirth,
                              lonestrike,
                              siblingbond,
                              fusion,
                              curseblade,
                              launch,
                              fiercestrike,
                              mutualdefeat,
                              weaponsmash,
                              armourbreak,
                              dimensionrift,
                              hellfireoffering,
                              magicite,
                              timestrike,
                              crystalascension,
                              temporarylife,
                              masshaste,
                              hitandrun,
                              timedelay,
                              magicbullet,
                              holyswordsearch,
                              torrent,
                              greatsummon,
                              iceseal,
                              frostoffering,
                              thunderoffering,
                              healingoffering,
                              gravepower,
                              meditate,
                              blastaway,
                              turtleshell,
                              lifebet,
                              firemagicboost,
                              icemagicboost,
                              thundermagicboost,
                              holymagicboost,
                              healboost,
                              magiccycle,
                              maidenpower,
                              unguardedsword,
                              sloth,
                              cursedbody,
                              crystaldiscord,
                              magicmastery,
                              magicloop,
                              guardsummon,
                              regensummon,
                              insectslayer,
                              machineslayer,
                              frostclaw,
                              darkveil,
                              antidark,
                              cursedwill,
                              weakhunter,
                              frogonkill,
                              purifygrace,
                              ignorefodder,
                              pride,
                              excesswipe,
                              firezeal,
                              waterzeal,
                              windzeal,
                              earthzeal,
                              lightzeal,
                              darkzeal,
                              fireready,
                              waterready,
                              windready,
                              earthready,
                              lightready,
                              darkready,
                              shockabsorb,
                              sorcererbond,
                              berserksummon,
                              blinksummon,
                              dragonsoul,
                              darkmaidenblessing,
                              allforcesummon,
                              crystalpower,
                              noequip,
                              wtsaving,
                              doublesummon,
                              fastdraw,
                              darkslayer,
                              timefang,
                              lifefang,
                              weaponbreaker,
                              firerepel,
                              waterrepel,
                              windrepel,
                              earthrepel,
                              lightrepel,
                              darkrepel,
                              firedarkbane,
                              waterbane,
                              windbane,
                              lightbane,
                              magicberserk,
                              partingmill,
                              fireprepared,
                              waterprepared,
                              windprepared,
                              earthprepared,
                              lightprepared,
                              darkprepared,
                              magicgrace,
                              learning,
                              healingwill,
                              gozmaheart,
                              deathcharge,
                              magicelation,
                              singlecharge,
                              summongrace,
                              callsummon,
                              dragonweedbond,
                              dragonweedpower,
                              confusion,
                              guardonly,
                              leadership,
                              softonwomen,
                              windblessing,
                              twinsummon,
                              intimidatesummon,
                              bondsummon,
                              allsacrificesummon,
                              eternalregen,
                              shieldprogram,
                              linkattack,
                              magicinspiration,
                              firefortify,
                              waterfortify,
                              windfortify,
                              earthfortify,
                              lightfortify,
                              darkfortify,
                              magicheal,
                              magiccurse,
                              deathpromise,
                              witherfang,
                              innocence,
                              mogfriend,
                              nimble,
                              spellsummon,
                              darkrobe,
                              sleepless,
                              allreflect,
                              deltaattack,
                              spellhastysummon,
                              elementtranscend,
                              wtgenerate,
                              certain,
                              firedragonlance,
                              icedragonlance,
                              dragonblood,
                              highjump,
                              training,
                              soulcollect,
                              resolve,
                              allinstrike};

}  // namespace battle::ab
