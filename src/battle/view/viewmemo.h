// What the battle screen's view keeps of its own work between drawings, each
// kept with everything it was worked out from, so that working it out again
// from the same gives what is kept.  The screen owns one (BattleControls::memo).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/tables.h"
#include "platform/bitmap.h"

namespace battle {

struct ViewMemo {
    // A card picture file loaded before: its name as given, the name as the
    // file system takes it, the file's stamp before it was loaded and the
    // picture it gave.  By kind (0 the slot pictures, 1 the big ones) and
    // picture number 0..999.
    struct PictureFile {
        std::string file, path;
        data::FileStamp stamp;
        platform::StdPicture picture;
    };
    std::array<std::vector<PictureFile>, 2> pictures;
};

struct Battle;

// The picture of platform::LoadPicture(folder + name) (errors and all) for
// the card picture `number` of `kind` (0 slot, 1 big): the picture it gave
// before for the same file name while one stat finds the file as it was
// then, without loading it again.
platform::StdPicture cardpicture(Battle& b, int kind, int number, const std::string& folder, const std::string& name);

}  // namespace battle
