// brimlock-media: makes the pictures, tunes and sounds of the program folder.
//
//   brimlock-media cards <cards.tsv> <image dir> [threads]
//   brimlock-media screens <image dir>
//   brimlock-media audio <midi dir>
//   brimlock-media sheet <out.png> <columns>[@zoom] <picture>[:x,y,w,h]...
//     (a contact sheet of pictures, or parts of them, for looking at the results)
//
// Options before the command: --font <proportional.ttf> --fixed-font <fixed.ttf>.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "audio.h"
#include "cards.h"
#include "screens.h"
#include "text.h"

namespace {

// Returns 2 so that main can pass on a status distinct from the 1 used when a command fails.
int usage() {
    std::fprintf(stderr,
                 "usage: brimlock-media [--font F] [--fixed-font F] cards <cards.tsv> <image dir> [threads]\n"
                 "       brimlock-media [--font F] [--fixed-font F] screens <image dir>\n"
                 "       brimlock-media audio <midi dir>\n"
                 "       brimlock-media sheet <out.png> <columns>[@zoom] <picture>[:x,y,w,h]...\n");
    return 2;
}

// Used by the commands that draw text. The font check relies on TTF_Init having succeeded and on
// main having already called setFontFiles.
bool initText() {
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "brimlock-media: TTF_Init: %s\n", TTF_GetError());
        return false;
    }
    std::string err;
    if (!media::fontsAvailable(&err)) {
        std::fprintf(stderr, "brimlock-media: font: %s\n", err.c_str());
        return false;
    }
    // IMG_Init returns a mask of the loaders that are ready, so the PNG bit is tested rather than
    // the whole value.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "brimlock-media: IMG_Init: %s\n", IMG_GetError());
        return false;
    }
    return true;
}

// The error_code overload avoids exceptions, and a directory that already exists is not an error.
bool makeDir(const std::string& d) {
    std::error_code ec;
    std::filesystem::create_directories(d, ec);
    if (ec) std::fprintf(stderr, "brimlock-media: %s: %s\n", d.c_str(), ec.message().c_str());
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    std::string prop = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf";
    std::string fixed = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
    int i = 1;
    // Options are consumed in pairs. A last option without a value does not enter the loop, is
    // then taken as the command, and ends in the usage text.
    for (; i + 1 < argc && std::strncmp(argv[i], "--", 2) == 0; i += 2) {
        if (std::strcmp(argv[i], "--font") == 0) prop = argv[i + 1];
        else if (std::strcmp(argv[i], "--fixed-font") == 0) fixed = argv[i + 1];
        else return usage();
    }
    if (i >= argc) return usage();
    std::string cmd = argv[i];
    std::vector<std::string> args(argv + i + 1, argv + argc);
    media::setFontFiles(prop, fixed);

    if (cmd == "cards" && (args.size() == 2 || args.size() == 3)) {
        // The text setup runs first, so no directory is created when the fonts cannot be used.
        if (!initText() || !makeDir(args[1])) return 1;
        std::vector<media::CardRow> rows;
        std::string err;
        if (!media::readCards(args[0], rows, err)) {
            std::fprintf(stderr, "brimlock-media: %s\n", err.c_str());
            return 1;
        }
        int threads = args.size() == 3 ? std::atoi(args[2].c_str()) : int(std::thread::hardware_concurrency());
        // Catches a thread argument that is not a number, which atoi turns into 0, as well as
        // hardware_concurrency returning 0 when the count is unknown.
        if (threads <= 0) threads = 4;
        if (!media::writeCardPictures(rows, args[1], threads, err)) {
            std::fprintf(stderr, "brimlock-media: %s\n", err.c_str());
            return 1;
        }
        return 0;
    }
    if (cmd == "screens" && args.size() == 1) {
        if (!initText() || !makeDir(args[0])) return 1;
        std::string err;
        if (!media::writeScreens(args[0], err)) {
            std::fprintf(stderr, "brimlock-media: %s\n", err.c_str());
            return 1;
        }
        return 0;
    }
    if (cmd == "audio" && args.size() == 1) {
        if (!makeDir(args[0])) return 1;
        std::string err;
        if (!media::writeAudio(args[0], err)) {
            std::fprintf(stderr, "brimlock-media: %s\n", err.c_str());
            return 1;
        }
        return 0;
    }
    if (cmd == "sheet" && args.size() >= 3) {
        // atoi stops at the '@', so "4@2" gives 4 columns here and a zoom of 2 below. Both are
        // raised to at least 1, which keeps the divisions further down valid.
        int cols = std::max(1, std::atoi(args[1].c_str()));
        size_t at = args[1].find('@');
        int zoom = at == std::string::npos ? 1 : std::max(1, std::atoi(args[1].c_str() + at + 1));
        std::vector<SDL_Surface*> pics;
        int cw = 0, ch = 0;
        for (size_t k = 2; k < args.size(); k++) {
            // file or file:x,y,w,h (a part of it)
            std::string file = args[k];
            int rx = 0, ry = 0, rw = -1, rh = -1;
            size_t colon = file.rfind(':');
            if (colon != std::string::npos) {
                // Fields that do not parse keep their defaults. With "a.png:10,20" the width and
                // height stay -1, so the whole picture is used.
                std::sscanf(file.c_str() + colon + 1, "%d,%d,%d,%d", &rx, &ry, &rw, &rh);
                file = file.substr(0, colon);
            }
            SDL_Surface* s = IMG_Load(file.c_str());
            if (!s) {
                std::fprintf(stderr, "brimlock-media: %s: %s\n", file.c_str(), IMG_GetError());
                return 1;
            }
            // The copy loop below reads three bytes per pixel in red, green, blue order, so each
            // picture is brought to that format.
            SDL_Surface* full = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
            SDL_FreeSurface(s);
            SDL_Surface* c = full;
            if (rw > 0 && rh > 0) {
                c = SDL_CreateRGBSurfaceWithFormat(0, rw, rh, 24, SDL_PIXELFORMAT_RGB24);
                SDL_Rect src{rx, ry, rw, rh};
                // The blit clips to the source, so a part reaching past the picture's edge stays
                // black there.
                SDL_BlitSurface(full, &src, c, nullptr);
                SDL_FreeSurface(full);
            }
            // All cells share the size of the largest picture.
            cw = std::max(cw, c->w);
            ch = std::max(ch, c->h);
            pics.push_back(c);
        }
        // Rounds up: 5 pictures in 3 columns need 2 rows.
        int n = int(pics.size()), rowsN = (n + cols - 1) / cols;
        cw *= zoom;
        ch *= zoom;
        // Each cell has 4 extra pixels, a border of 2 on each side. Taking the smaller of cols and
        // n avoids blank columns when there are few pictures.
        media::Canvas sheet((cw + 4) * std::min(cols, n), (ch + 4) * rowsN, {0.5f, 0.5f, 0.5f});
        for (int k = 0; k < n; k++) {
            SDL_Surface* c = pics[size_t(k)];
            // With 3 columns and cells of 100 x 50, picture 4 sits in column 1, row 1, so it
            // starts at x = 106, y = 56.
            int ox = (k % cols) * (cw + 4) + 2, oy = (k / cols) * (ch + 4) + 2;
            for (int y = 0; y < c->h * zoom; y++)
                for (int x = 0; x < c->w * zoom; x++) {
                    // The integer divisions repeat each source pixel zoom times in both
                    // directions. Rows are stepped by pitch because a surface may pad them.
                    const uint8_t* p = static_cast<const uint8_t*>(c->pixels) + (y / zoom) * c->pitch + (x / zoom) * 3;
                    sheet.at(ox + x, oy + y) = {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f};
                }
            SDL_FreeSurface(c);
        }
        return media::savePng(sheet, args[0]) ? 0 : 1;
    }
    return usage();
}
