/*
 * Turns picture numbers into three digits and builds picture file names from them, passing the
 * digits through the shared line buffer.
 */
#include "battle/view/picnum.h"

#include "runtime/text.h"

namespace battle {

void digitstr(const rt::I16& numdigit, std::string& numtext) {
    if (numdigit >= 0 && numdigit <= 9) numtext = std::string(1, static_cast<char>('0' + numdigit));
}

// 47 gives line "047", numdigit 7 and numtext "7". Outside 0..999 the digits are worked out one by
// one, and a step whose numdigit is not 0..9 repeats the character numtext already held: 1234
// gives 12 first, so line is the old numtext followed by "34".
void Num2(std::string& line, rt::I16& numdigit, std::string& numtext, int value) {
    if (value >= 0 && value <= 999) {
        // Three digits, each of them 0..9: the digits in turn, the last one
        // left in numdigit and numtext.
        const char digits[3] = {char('0' + value / 100), char('0' + value / 10 % 10), char('0' + value % 10)};
        line.assign(digits, 3);
        numdigit = value % 10;
        numtext.assign(1, digits[2]);
        return;
    }
    line.clear();
    numdigit = 0;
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

namespace {

// Picture 7 of kind 'c' gives "\image\c007.dat". The call overwrites line, numdigit and numtext,
// so a caller must first use any text it keeps in line.
std::string picturefile(Battle& b, char kind, int picture) {
    Num2(b, picture);
    std::string file = "\\image\\";
    file += kind;
    file += b.line;
    file += ".dat";
    return file;
}

}  // namespace

std::string bigpicture(Battle& b, int picture) { return picturefile(b, 'c', picture); }

std::string slotpicture(Battle& b, int picture) { return picturefile(b, 'd', picture); }

}  // namespace battle
