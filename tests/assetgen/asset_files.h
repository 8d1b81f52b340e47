#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// Reading the generated asset folder: its manifest, PNG pixels and WAV samples.
namespace AssetTest {

const std::filesystem::path& AssetDir();

struct ManifestPicture {
    std::string Path;  // without extension
    int Width = 0;
    int Height = 0;
    int Frames = 0;
    double PivotX = 0.0;
    double PivotY = 0.0;
};

struct ManifestSound {
    std::string Path;  // with extension
    std::size_t Samples = 0;
};

struct Manifest {
    std::vector<ManifestPicture> Pictures;
    std::vector<ManifestSound> Sounds;
    bool HasPicture(const std::string& path) const;
};

// Parses <folder>/manifest.txt; fails the calling test on a malformed line.
Manifest ReadManifest(const std::filesystem::path& folder);

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The PNG at <asset dir>/<path>.png as an ARGB surface; null when it cannot be read.
Surface LoadPicture(const std::string& path);

// One pixel's premultiplied channels (a, r, g, b) in 0..255.
struct Pixel {
    int A, R, G, B;
};
Pixel PixelAt(cairo_surface_t* surface, int x, int y);

struct Wav {
    int Format = 0;
    int Channels = 0;
    int SampleRate = 0;
    int BitsPerSample = 0;
    std::vector<std::int16_t> Samples;
};

// The WAV at <asset dir>/<path>; throws on a file that is not a RIFF/WAVE with fmt and data.
Wav LoadWav(const std::string& path);

std::vector<unsigned char> ReadBytes(const std::filesystem::path& file);

}  // namespace AssetTest
