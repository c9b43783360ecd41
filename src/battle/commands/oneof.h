// Whether a number is one of a short list: the commands ask it of ability
// numbers, which come in scattered groups.
#pragma once

#include <initializer_list>

namespace battle {

inline bool oneof(int v, std::initializer_list<int> list) {
    for (int x : list)
        if (x == v) return true;
    return false;
}

}  // namespace battle
