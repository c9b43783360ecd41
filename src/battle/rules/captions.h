// The captions of the command buttons that name a command: the button is shown
// with one of these and its press is dispatched on the same text (commandbar),
// so each caption is written once, here.  The blanks belong to the caption:
// " キャンセル " (item targets, the confirmation) is another command than
// "キャンセル".
#pragma once

namespace battle {

inline constexpr char capok[] = "ＯＫ";                  // confirm the marked target
inline constexpr char capcancel[] = "キャンセル";        // drop the chosen hand card or unit
inline constexpr char capcancelback[] = " キャンセル ";  // take the board back by mode
inline constexpr char capsummon[] = "召喚";
inline constexpr char capspecialsummon[] = "特殊召喚";
inline constexpr char capequip[] = "装備";
inline constexpr char capuse[] = "使用";
inline constexpr char capsacrifice[] = "サクリファイス";
inline constexpr char capset[] = "セット";
inline constexpr char capreverseset[] = "リバースセット";
inline constexpr char capunreverse[] = "リバース解除";
inline constexpr char capprev[] = "<< 前へ";  // ability list: previous page
inline constexpr char capnext[] = "次へ >>";  // ability list: next page
inline constexpr char capcrystalset[] = "クリスタルセット";
inline constexpr char capcrystalend[] = "クリスタルセット終了";
inline constexpr char capattackphase[] = "攻撃フェイズへ";
inline constexpr char capattackersdone[] = "攻撃ユニット選択完了";
inline constexpr char capblockersdone[] = "防御ユニット選択完了";
inline constexpr char capstoppick[] = "カードの選択を中断";
inline constexpr char capstopability[] = "アビリティ使用中断";

}  // namespace battle
