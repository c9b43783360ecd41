/*
 * Checks how a number becomes three decimal digits in b.line and how the picture paths are built
 * from that result. The calls share scratch fields on the board b, so the cases put old values
 * there first and then show what a call overwrites.
 */
#include "battle/view/picnum.h"

#include "tests/battle/combat/board.h"

namespace battle::test {
namespace {

using PictureNumber = On<Scene>;

TEST_F(PictureNumber, ThreeDigitsWithLeadingZeros) {
    const std::pair<int, const char*> rows[] = {{0, "000"},   {7, "007"},   {10, "010"}, {90, "090"},
                                                {100, "100"}, {584, "584"}, {999, "999"}};
    for (auto [value, digits] : rows) {
        b.numdigit = 5;
        b.numtext = "x";
        Num2(b, value);
        EXPECT_EQ(b.line, digits) << value;
        // The scratch fields are left on the last digit.
        EXPECT_EQ(b.numdigit, digits[2] - '0') << value;
        EXPECT_EQ(b.numtext, std::string(1, digits[2])) << value;
    }
}

TEST_F(PictureNumber, LineHoldsOnlyTheLastResult) {
    b.line = "garbage";
    Num2(b, 584);
    Num2(b, 7);
    EXPECT_EQ(b.line, "007");
    EXPECT_EQ(slotpicture(b, 32), "\\image\\d032.dat");
    EXPECT_EQ(bigpicture(b, 90), "\\image\\c090.dat");
    EXPECT_EQ(b.line, "090");
}

TEST_F(PictureNumber, DigitOutsideZeroToNineKeepsTheLastDigit) {
    b.numtext = "4";
    // 12 is no single digit, so digitstr leaves "4" standing; 9 is the top of the range.
    b.numdigit = 12;
    digitstr(b);
    EXPECT_EQ(b.numtext, "4");
    b.numdigit = 9;
    digitstr(b);
    EXPECT_EQ(b.numtext, "9");
}

}  // namespace
}  // namespace battle::test
