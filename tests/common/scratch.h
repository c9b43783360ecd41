// Helpers shared by the test suites: a scratch folder that removes itself,
// and the small files the suites write into their program folders.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace testfiles {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed with its
// contents at the end of the test.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix = "brimlock") {
        std::string tmpl = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp");
        path_ = tmpl;
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& path() const { return path_; }
    fs::path operator/(const char* name) const { return path_ / name; }

private:
    fs::path path_;
};

inline void writebytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// A w x h 24-bit BMP of one colour (&HBBGGRR).
inline std::string bmpfile(int w, int h, std::uint32_t colour) {
    const std::uint8_t r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
    int rowbytes = (w * 3 + 3) / 4 * 4;
    std::uint32_t size = 54 + std::uint32_t(rowbytes * h);
    std::string f;
    auto u16 = [&](std::uint32_t v) {
        f += char(v & 0xFF);
        f += char((v >> 8) & 0xFF);
    };
    auto u32 = [&](std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    f += "BM";
    u32(size);
    u32(0);
    u32(54);
    u32(40);
    u32(std::uint32_t(w));
    u32(std::uint32_t(h));
    u16(1);
    u16(24);
    u32(0);
    u32(std::uint32_t(rowbytes * h));
    u32(2835);
    u32(2835);
    u32(0);
    u32(0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            f += char(b);
            f += char(g);
            f += char(r);
        }
        f.append(std::size_t(rowbytes - w * 3), '\0');
    }
    return f;
}

}  // namespace testfiles
