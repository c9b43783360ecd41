/*
 * Builds the settings form in its constructor, fills it from m_.config when it loads and writes
 * the entries back when the first button is clicked. Until then the edits live in the controls
 * alone. Form_Load and Command1_Click pair option buttons with config entries through equal
 * tables, which must stay alike. Typed speeds pass Text1_KeyPress key by key and speedvalue once
 * at saving.
 */
#include "data/configmain.h"

#include <algorithm>

#include "data/codes.h"
#include "data/saves.h"
#include "platform/palette.h"
#include "runtime/text.h"

namespace data {

namespace {

using platform::kBlue;
using platform::kWhite;

void whitetext(platform::Control& c, double points, bool bold) {
    c.BackColor(kBlue);
    c.ForeColor(kWhite);
    c.FontSize(points);
    c.FontBold(bold);
}

platform::Label& label(platform::Form& f, const char* name, int index, platform::Frame* in, const char* caption,
                       int left, int top, int width, int height, double points, bool bold) {
    platform::Label& l = f.addlabel(name, index, in);
    l.Caption(caption);
    l.Move(left, top, width, height);
    l.BackStyle(platform::Transparent);
    whitetext(l, points, bold);
    return l;
}

platform::Frame& group(platform::Form& f, const char* name, int top) {
    platform::Frame& g = f.addframe(name);
    g.BorderStyle(0);
    g.Move(24, top, 329, 33);
    g.BackColor(kBlue);
    return g;
}

platform::OptionButton& option(platform::Form& f, const char* name, platform::Frame& in, const char* caption, int left,
                               int top) {
    platform::OptionButton& o = f.addoption(name, -1, &in);
    o.Caption(caption);
    o.Move(left, top, 65, 17);
    whitetext(o, 9, true);
    return o;
}

}  // namespace

int speedvalue(std::string_view text) {
    // The first clamp comes before the cast because a huge number would not fit an int; the second
    // lifts what rounds to 0. So "12000" is cut to 9999, while "0.4" rounds to 0 and comes back as
    // 1.
    double v = std::clamp(rt::Val(text), 0.0, 9999.0);
    int n = static_cast<int>(rt::Round(v));
    return std::clamp(n, 1, 9999);
}

// The initialisers run in the order the header declares the members, not in the order written
// here. Frame1 to Frame3 must stay declared before Label5 to Label7 and the options, which are
// built inside them.
configmain::configmain(Module1& m)
    : Form("configmain", 363, 282),
      Label1(label(*this, "Label1", -1, nullptr, "ＣＯＮＦＩＧ", 32, 8, 313, 25, 18, true)),
      // The range notes reach up to the text boxes at 248: their text is 167 px wide.
      Label3(label(*this, "Label3", -1, nullptr, "( 1～9999　少ないほうが高速 )", 80, 72, 168, 17, 9, false)),
      Label4(label(*this, "Label4", -1, nullptr, "( 1～9999　少ないほうが高速 )", 80, 112, 168, 17, 9, false)),
      Frame1(group(*this, "Frame1", 128)),
      Frame2(group(*this, "Frame2", 152)),
      Frame3(group(*this, "Frame3", 176)),
      Label5(label(*this, "Label5", -1, &Frame1, "バトル時の画像表示　", 8, 8, 159, 17, 9, true)),
      Label6(label(*this, "Label6", -1, &Frame2, "フィールドのカード画像表示", 8, 8, 159, 17, 9, true)),
      Label7(label(*this, "Label7", -1, &Frame3, "手札のカード画像表示", 8, 8, 159, 17, 9, true)),
      Option1(option(*this, "Option1", Frame1, "する", 168, 0)),
      Option2(option(*this, "Option2", Frame1, "しない", 240, 0)),
      Option3(option(*this, "Option3", Frame2, "する", 168, 8)),
      Option4(option(*this, "Option4", Frame2, "しない", 240, 8)),
      Option5(option(*this, "Option5", Frame3, "する", 168, 8)),
      Option6(option(*this, "Option6", Frame3, "しない", 240, 8)),
      m_(m),
      folder_(platform::programfolder()) {
    Caption("コンフィグ");
    BackColor(kBlue);
    ForeColor(kWhite);
    Label1.Alignment(platform::Center);

    const char* const names[2] = {"メッセージスピード", "バトルメッセージスピード"};
    const int widths[2] = {137, 177};
    // Row 0 lies at top 56 and row 1 at 96. The same index makes Text1[0] the message speed and
    // Text1[1] the battle speed when loading and saving.
    for (int i = 0; i <= 1; ++i) {
        int top = 56 + 40 * i;
        Label2[i] = &label(*this, "Label2", i, nullptr, names[i], 24, top, widths[i], 25, 11.25, true);
        platform::TextBox& t = addtextbox("Text1", i);
        t.Move(248, top, 97, 25);
        t.MaxLength(4);
        t.FontSize(14.25);
        t.BackColor(platform::SysWindow);
        t.ForeColor(platform::SysWindowText);
        t.KeyPress = [this](int index, int& keyascii) { Text1_KeyPress(index, keyascii); };
        Text1[i] = &t;
    }

    const char* const captions[2] = {"ＣＯＭＦＩＧ終了", "キャンセル"};
    for (int i = 0; i <= 1; ++i) {
        platform::CommandButton& b = addbutton("Command1", i);
        b.Caption(captions[i]);
        b.Move(48 + 160 * i, 240, 121, 25);
        b.FontSize(12);
        b.FontBold(true);
        b.Click = [this](int index) { Command1_Click(index); };
        Command1[i] = &b;
    }
}

void configmain::Form_Load() {
    Text1[0]->Text(rt::CStr(m_.config(cfgmessagespeed)));
    Text1[1]->Text(rt::CStr(m_.config(cfgbattlespeed)));
    platform::OptionButton* pairs[3][2] = {{&Option1, &Option2}, {&Option3, &Option4}, {&Option5, &Option6}};
    for (int e = cfgnocutin; e <= cfghandnames; ++e) {
        // An entry of 0 means the picture is shown and selects the first button of the pair; any
        // other value selects the second. Indexing by e - cfgnocutin needs the three codes to be
        // consecutive and in the order of pairs.
        bool shown = m_.config(e) == 0;
        pairs[e - cfgnocutin][0]->Value(shown);
        pairs[e - cfgnocutin][1]->Value(!shown);
    }
}

void configmain::Text1_KeyPress(int, int& keyascii) {
    bool digit = keyascii >= '0' && keyascii <= '9';
    // Code 8 is backspace and must pass, or typed digits could not be deleted with it. Setting
    // keyascii to 0 drops the key.
    if (!digit && keyascii != 8) keyascii = 0;
}

void configmain::Command1_Click(int index) {
    if (index == 0) {
        m_.config(cfgmessagespeed) = speedvalue(Text1[0]->Text());
        m_.config(cfgbattlespeed) = speedvalue(Text1[1]->Text());
        platform::OptionButton* pairs[3][2] = {{&Option1, &Option2}, {&Option3, &Option4}, {&Option5, &Option6}};
        for (int e = cfgnocutin; e <= cfghandnames; ++e) {
            // When neither button of a pair is set, the entry keeps its old value.
            if (pairs[e - cfgnocutin][0]->Value()) m_.config(e) = 0;
            if (pairs[e - cfgnocutin][1]->Value()) m_.config(e) = 1;
        }
        // Runs after the entries are stored, so that the file gets the new values.
        saveusecard(m_, folder_);
        Unload();
    } else if (index == 1) {
        Unload();
    }
}

std::unique_ptr<platform::Form> makeconfigmain(Module1& m) { return std::make_unique<configmain>(m); }

}  // namespace data
