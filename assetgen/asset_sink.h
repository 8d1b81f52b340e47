#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "canvas.h"

namespace AssetGen {

// Where in a frame a picture is anchored: 0..1 across, 0..1 up from the bottom.
struct Pivot {
    double X = 0.5;
    double Y = 0.5;
};

// One generated picture, kept for the contact sheet.
struct PictureEntry {
    std::string Path;  // relative, without extension
    std::string Description;
    int Frames = 1;
    Pivot Anchor;
    Canvas Picture;
};

struct SoundEntry {
    std::string Path;  // relative, with extension
    std::string Description;
    std::size_t Samples = 0;
};

// Receives every generated asset and writes it below the output folder. A file is rewritten only
// when its bytes change, so an unchanged asset keeps its time stamp and nothing downstream of it
// rebuilds. Ends with manifest.txt, the list of every asset the game may load.
class AssetSink {
public:
    explicit AssetSink(std::filesystem::path root);

    // Stores `picture` at <path>.png; a sheet of several frames, or a pivot other than the
    // centre, also gets the sidecar <path>.json.
    void AddPicture(const std::string& path, Canvas picture, const std::string& description,
                    int frames = 1, Pivot pivot = {});
    // Stores 16-bit mono samples at 44.1 kHz as the WAV file `path`.
    void AddSound(const std::string& path, const std::vector<std::int16_t>& samples,
                  const std::string& description);
    // Stores any other file (the contact sheet) without listing it in the manifest.
    void AddFile(const std::string& path, const std::vector<unsigned char>& bytes);

    // Writes manifest.txt; call once, after everything was added.
    void Finish();

    const std::vector<PictureEntry>& Pictures() const { return _pictures; }
    int FilesWritten() const { return _written; }
    int FilesUnchanged() const { return _unchanged; }

private:
    void Store(const std::string& path, const std::vector<unsigned char>& bytes);

    std::filesystem::path _root;
    std::vector<PictureEntry> _pictures;
    std::vector<SoundEntry> _sounds;
    int _written = 0;
    int _unchanged = 0;
};

}  // namespace AssetGen
