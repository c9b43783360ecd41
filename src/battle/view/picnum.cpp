/*
 * Splits a number into hundreds, tens and ones, and builds picture file names from the three
 * digits. The digits pass through caller-owned fields, so those keep the last digit after the
 * call.
 */
#include "battle/view/picnum.h"

#include "runtime/text.h"

namespace battle {

void digitstr(const rt::I16& numdigit, std::string& numtext) {
    if (numdigit >= 0 && numdigit <= 9) numtext = std::string(1, static_cast<char>('0' + numdigit));
}

void Num2(std::string& line, rt::I16& numdigit, std::string& numtext, int value) {
    line.clear();
    numdigit = 0;
    // For 407 this gives 4, leaving a rest of 7; the tens are then 0 and the ones 7, so line
    // becomes "407".
    numdigit = rt::Int(value / 100.0);
    digitstr(numdigit, numtext);
    line = numtext;
    const rt::I16 rest = value - numdigit * 100;
    numdigit = rt::Int(rest / 10.0);
    digitstr(numdigit, numtext);
    line += numtext;
    numdigit = rest - numdigit * 10;
    digitstr(numdigit, numtext);
    line += numtext;
}

void Num2(Battle& b, int value) { Num2(b.line, b.numdigit, b.numtext, value); }

void digitstr(Battle& b) { digitstr(b.numdigit, b.numtext); }

std::string bigpicture(Battle& b, int picture) {
    Num2(b, picture);
    return "\\image\\c" + b.line + ".dat";
}

std::string slotpicture(Battle& b, int picture) {
    Num2(b, picture);
    return "\\image\\d" + b.line + ".dat";
}

}  // namespace battle
