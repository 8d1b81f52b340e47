/*
 * Reads the generated assets back for the tests: the tab-separated manifest into records, PNG
 * files into cairo surfaces and WAV files into 16-bit samples. Picture and sound paths are
 * resolved against AssetDir, while ReadManifest and ReadBytes take the location from their caller.
 * Trouble is reported in different ways: ReadManifest records test failures and reads on,
 * LoadPicture returns null, and LoadWav throws. ReadBytes reports nothing, so a file that cannot
 * be opened looks like an empty one.
 */
#include "asset_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace AssetTest {

const std::filesystem::path& AssetDir() {
    static const std::filesystem::path dir = SKIPMOOR_ASSET_DIR;
    return dir;
}

bool Manifest::HasPicture(const std::string& path) const {
    for (const ManifestPicture& p : Pictures) {
        if (p.Path == path) return true;
    }
    return false;
}

Manifest ReadManifest(const std::filesystem::path& folder) {
    Manifest manifest;
    std::ifstream in(folder / "manifest.txt");
    EXPECT_TRUE(in) << "no manifest in " << folder;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Skipped lines have been counted already, so the number in a failure message is the
        // line's place in the file.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string kind;
        std::getline(fields, kind, '\t');
        if (kind == "picture") {
            ManifestPicture p;
            std::getline(fields, p.Path, '\t');
            // The path ran up to its tab and may hold spaces; these numbers are split on any
            // whitespace, tabs included. A failed read is reported without stopping, and the
            // record is still added.
            fields >> p.Width >> p.Height >> p.Frames >> p.PivotX >> p.PivotY;
            EXPECT_FALSE(fields.fail()) << "manifest line " << number << ": " << line;
            manifest.Pictures.push_back(p);
        } else if (kind == "sound") {
            ManifestSound s;
            std::getline(fields, s.Path, '\t');
            fields >> s.Samples;
            EXPECT_FALSE(fields.fail()) << "manifest line " << number << ": " << line;
            manifest.Sounds.push_back(s);
        } else {
            ADD_FAILURE() << "manifest line " << number << ": unknown kind '" << kind << "'";
        }
    }
    return manifest;
}

Surface LoadPicture(const std::string& path) {
    const std::string file = (AssetDir() / (path + ".png")).string();
    Surface surface(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    // On failure cairo hands back an error surface rather than null, so only the status tells. The
    // early return lets the deleter release that surface.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        return {nullptr, cairo_surface_destroy};
    }
    return surface;
}

Pixel PixelAt(cairo_surface_t* surface, int x, int y) {
    // Rows lie a stride apart, which can be more than four bytes times the width. The coordinates
    // are not checked, so the caller keeps them inside the picture.
    const unsigned char* row =
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    std::uint32_t argb = 0;
    // Cairo stores an ARGB32 pixel as one word in the machine's byte order, so the shifts hold on
    // any machine: 0x80402010 gives A 128, R 64, G 32, B 16. Copying the bytes avoids reading them
    // through a pointer of another type.
    std::memcpy(&argb, row + 4 * x, 4);
    return {static_cast<int>(argb >> 24), static_cast<int>((argb >> 16) & 0xFF),
            static_cast<int>((argb >> 8) & 0xFF), static_cast<int>(argb & 0xFF)};
}

std::vector<unsigned char> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

namespace {

std::uint32_t Little(const std::vector<unsigned char>& bytes, std::size_t at, int count) {
    if (at + count > bytes.size()) throw std::runtime_error("WAV ends inside a field");
    std::uint32_t value = 0;
    // Goes from the last byte down, since the last is the most significant: 44 AC 00 00 in hex
    // becomes 0xAC44, which is 44100.
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[at + i];
    return value;
}

}  // namespace

Wav LoadWav(const std::string& path) {
    const std::vector<unsigned char> bytes = ReadBytes(AssetDir() / path);
    auto tag = [&](std::size_t at) {
        return std::string(bytes.begin() + at, bytes.begin() + at + 4);
    };
    // The length test comes first because tag does not check its range.
    if (bytes.size() < 12 || tag(0) != "RIFF" || tag(8) != "WAVE") {
        throw std::runtime_error(path + " is not a RIFF/WAVE file");
    }
    // The RIFF size leaves out the tag and the size field itself, 8 bytes together: a file of 144
    // bytes must say 136.
    if (Little(bytes, 4, 4) + 8 != bytes.size()) {
        throw std::runtime_error(path + ": RIFF size does not match the file");
    }
    Wav wav;
    bool haveFormat = false;
    bool haveData = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = tag(at);
        const std::uint32_t size = Little(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size()) throw std::runtime_error(path + ": chunk past the end");
        if (id == "fmt ") {
            // Offsets within the fmt body; bytes 8 to 13, the byte rate and block alignment, are
            // passed over.
            wav.Format = static_cast<int>(Little(bytes, body, 2));
            wav.Channels = static_cast<int>(Little(bytes, body + 2, 2));
            wav.SampleRate = static_cast<int>(Little(bytes, body + 4, 4));
            wav.BitsPerSample = static_cast<int>(Little(bytes, body + 14, 2));
            haveFormat = true;
        } else if (id == "data") {
            // Samples are read as 16-bit whatever BitsPerSample says, so callers check that field
            // themselves. A last odd byte is dropped.
            for (std::size_t i = 0; i + 1 < size; i += 2) {
                wav.Samples.push_back(static_cast<std::int16_t>(Little(bytes, body + i, 2)));
            }
            haveData = true;
        }
        // Chunks start at even offsets, so an odd body has a padding byte its size leaves out: a
        // size of 5 moves on by 8 + 5 + 1 = 14. Chunks of other kinds are stepped over the same
        // way.
        at = body + size + (size % 2);
    }
    if (!haveFormat || !haveData) throw std::runtime_error(path + ": missing fmt or data chunk");
    return wav;
}

}  // namespace AssetTest
