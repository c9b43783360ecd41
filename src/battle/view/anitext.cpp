/*
 * Left-pads each number with blanks and cuts from the right, giving fields of fixed width.
 */
#include "battle/view/anitext.h"

#include "runtime/text.h"

namespace battle {

std::string anitext(int kind, int side, int value) {
    return "ani(" + rt::Right("   " + rt::Str(kind), 3) + "," + rt::Right("   " + rt::Str(side), 1) + "," +
           rt::Right("   " + rt::Str(value), 4) + ")";
}

}  // namespace battle
