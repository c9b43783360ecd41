// What a picture file's header says, read before anything of the picture is
// decoded: which of the formats the game reads it is in (told by its content,
// whatever its name), and whether the sizes it claims are of a picture the
// game can show.  A header may claim any size up to 65535 or 2^31 pixels a
// side, and a decoder sizes its buffers by the header alone; so a picture is
// decoded only when its header has been read whole and every size in it lies
// within 1..MostPictureSide.
#pragma once

#include <filesystem>

struct SDL_Surface;

namespace platform::detail {

enum class PictureFormat { None, Bmp, Gif, Png, Jpeg, Ico, Cur, Qoi };

// Wider or taller than any screen of the game (800 x 600 at most).
constexpr long MostPictureSide = 4096;

struct PictureHeader {
    PictureFormat format = PictureFormat::None;
    // The header was read whole and each width and height in it (a GIF's
    // screen and its first image, each image of an icon) is 1..MostPictureSide.
    bool fits = false;
};

// Reads only the header (at most the blocks before a GIF's first image, the
// segments before a JPEG's frame, an icon's directory); allocates nothing by
// what it says.  A file that cannot be read, or holds none of the formats,
// answers PictureFormat::None.
PictureHeader readpictureheader(const std::filesystem::path& file);

// The format by the first bytes alone (PictureFormat::None when the bytes
// begin none of the formats).
PictureFormat pictureformat(const unsigned char* bytes, std::size_t n);

// The file decoded by the general decoder of its format (null when it fails
// or is in none of the formats), whatever the file is named; only these
// formats, whose headers readpictureheader reads.  The caller frees it.
SDL_Surface* loadsurface(const std::filesystem::path& file);

}  // namespace platform::detail
