// A lunge drawn while no window shows its steps (the headless backend) must
// leave the battle picture exactly as drawing every step does, wherever the
// fighters stand: apart, overlapping, or partly off the picture.
#include "battle/view/animation.h"
#include "tests/battle/screen.h"

namespace {

platform::Pixel pattern(int x, int y, int salt) {
    return platform::topixel(platform::RGB((x * 7 + salt) % 256, (y * 5 + salt * 3) % 256, (x ^ y) % 256));
}

class Lunge : public battletest::Screen {
protected:
    void SetUp() override {
        Screen::SetUp();
        start();
        run([&] {
            screen().Timer1->Enabled(false);
            platform::Bitmap& back = screen().Back->image();
            for (int y = 0; y < back.height(); ++y)
                for (int x = 0; x < back.width(); ++x) back.setpixel(x, y, pattern(x, y, 1));
            screen().Back->drawn();
        });
    }

    // MainPic as some earlier drawing left it, unlike the background in Back.
    void scribble() {
        platform::Bitmap& pic = screen().MainPic->image();
        for (int y = 0; y < pic.height(); ++y)
            for (int x = 0; x < pic.width(); ++x) pic.setpixel(x, y, pattern(x, y, 2));
        screen().MainPic->drawn();
    }

    // Every step of the lunge drawn as it comes.
    void stepbystep(int kind, int side) {
        battle::Battle& bb = b();
        const int struck = 1 - side;
        int last[2] = {0, 0};
        for (int i = 0; i <= 1000; i += 7) {
            int dx = 0;
            if (battle::struckoffset(kind, i, dx)) {
                battle::drawfighter(bb, struck, dx, last[struck]);
                last[struck] = dx;
            }
            if (battle::strikeroffset(i, dx)) {
                battle::drawfighter(bb, side, dx, last[side]);
                last[side] = dx;
            } else if (kind == 2) {
                break;
            }
        }
    }
};

TEST_F(Lunge, TheLastPictureIsTheOneEveryStepWouldLeave) {
    struct Case {
        int x0, y0, x1, y1;
    };
    const Case cases[] = {
        {120, 40, 420, 40},    // the screen's own places
        {150, 40, 260, 60},    // overlapping, one lower
        {-60, 500, 680, -30},  // partly off the picture
    };
    for (const Case& c : cases)
        for (int kind : {1, 2})
            for (int side : {0, 1}) {
                platform::Bitmap want, got;
                run([&] {
                    b().fighterx(0) = c.x0;
                    b().fightery(0) = c.y0;
                    b().fighterx(1) = c.x1;
                    b().fightery(1) = c.y1;
                    scribble();
                    stepbystep(kind, side);
                    want = screen().MainPic->image();
                    scribble();
                    battle::playani(b(), kind, side, 0);
                    got = screen().MainPic->image();
                });
                EXPECT_TRUE(got == want) << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1 << " kind " << kind
                                         << " side " << side;
            }
}

}  // namespace
