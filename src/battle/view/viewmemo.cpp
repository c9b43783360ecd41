#include "battle/view/viewmemo.h"

#include <algorithm>

#include "battle/view/controls.h"
#include "data/datafiles.h"

namespace battle {

platform::StdPicture cardpicture(Battle& b, int kind, int number, const std::string& folder, const std::string& name) {
    ViewMemo* memo = b.screen ? b.screen->memo : nullptr;
    if (!memo || kind < 0 || kind > 1 || number < 0 || number > 999) return platform::LoadPicture(folder + name);
    std::vector<ViewMemo::PictureFile>& kept = memo->pictures[std::size_t(kind)];
    if (kept.empty()) kept.resize(1000);
    ViewMemo::PictureFile& e = kept[std::size_t(number)];
    data::FileStamp now;
    if (e.picture && e.file.size() == folder.size() + name.size() && e.file.starts_with(folder) &&
        e.file.ends_with(name) && data::filestamp(e.path.c_str(), now) && now == e.stamp)
        return e.picture;
    e.picture = nullptr;
    e.file = folder + name;
    e.path = e.file;
    std::replace(e.path.begin(), e.path.end(), '\\', '/');
    // Stamped before it is loaded: a file changed since has another stamp.
    // A name that only a search regardless of letter case finds is not kept.
    const bool stamped = data::filestamp(e.path.c_str(), e.stamp);
    platform::StdPicture picture = platform::LoadPicture(e.file);
    if (stamped) e.picture = picture;
    return picture;
}

}  // namespace battle
