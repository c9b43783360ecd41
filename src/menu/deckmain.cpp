#include "menu/deckmain.h"

#include "data/roster.h"
#include "runtime/random.h"
#include "runtime/text.h"

namespace menu {

deckmain::deckmain(data::Module1& m)
    : Form("deckmain", 800, 600), Image1(addimage("Image1")), m_(m), folder_(platform::programfolder()) {
    Caption("デッキ編集");
    BackColor(0x404040);
}

void deckmain::Form_Load() {
    rt::Randomize();
    Image1.Move(0, 0, 800, 600);
    Image1.LoadPicture(folder_ / "image" / "gameback.bmp");
    for (int i = 0; i <= 15; ++i) m_.deckname(i) = "デッキＮＯ．" + rt::Str(i + 1);
    data::setenemy(m_);
    m_.autobattle = 0;
}

std::unique_ptr<platform::Form> makedeckmain(data::Module1& m) { return std::make_unique<deckmain>(m); }

}  // namespace menu
