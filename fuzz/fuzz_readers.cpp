// Fuzzes the readers of outside files.  The first byte picks the reader:
// the sequential reader driven by a script of reads, card0.dat or unit.dat.
// The defined run-time errors are expected outcomes; anything else (another
// exception, a crash, undefined behaviour) is a finding.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "data/datafiles.h"
#include "runtime/errors.h"
#include "runtime/seqfile.h"

namespace fs = std::filesystem;

namespace {

const fs::path& folder() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("brimlock-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

void put(const fs::path& p, const uint8_t* data, std::size_t size) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void sequential(const uint8_t* data, std::size_t size) {
    // Eight bytes of script (two bits per read), then the file.
    uint8_t script[8] = {};
    std::size_t n = size < 8 ? size : 8;
    for (std::size_t i = 0; i < n; ++i) script[i] = data[i];
    fs::path p = folder() / "seq.dat";
    put(p, data + n, size - n);
    rt::InputFile f(p);
    for (unsigned step = 0;; ++step) {
        unsigned op = (script[(step / 4) % 8] >> ((step % 4) * 2)) & 3;
        switch (op) {
        case 0: (void)f.readint(); break;
        case 1: (void)f.readtext(); break;
        case 2: f.skip(); break;
        default: (void)f.eof(); (void)f.readint(); break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static auto m = std::make_unique<data::Module1>();
    try {
        switch (data[0] % 3) {
        case 0:
            sequential(data + 1, size - 1);
            break;
        case 1:
            put(folder() / "card0.dat", data + 1, size - 1);
            data::readcard0(*m, folder());
            break;
        default:
            put(folder() / "unit.dat", data + 1, size - 1);
            data::readunit(*m, folder());
            break;
        }
    } catch (const rt::RuntimeError&) {
        // a defined stop of the program: expected
    }
    return 0;
}
