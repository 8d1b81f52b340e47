/*
 * Turns each asset into bytes and passes them to Store, which reads the file already on disk and
 * either counts it as unchanged or replaces it. AddPicture and AddSound also append an entry to a
 * list in memory, and Finish writes those lists out as the manifest, pictures before sounds and
 * each in the order of the calls. An asset added after Finish would reach the disk without being
 * listed.
 */
#include "asset_sink.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "engine/graphics/sprite_sheet_layout.h"
#include "engine/json/json_writer.h"
#include "wav.h"

namespace AssetGen {

namespace {

// A file that cannot be opened reads as empty, so a new asset with any content compares as
// different and gets written.
std::vector<unsigned char> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<unsigned char> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace

AssetSink::AssetSink(std::filesystem::path root) : _root(std::move(root)) {}

void AssetSink::Store(const std::string& path, const std::vector<unsigned char>& bytes) {
    const std::filesystem::path file = _root / path;
    if (ReadFile(file) == bytes) {
        ++_unchanged;
        return;
    }
    std::filesystem::create_directories(file.parent_path());
    // Write beside the target and rename, so that a reader never sees half a file.
    const std::filesystem::path temporary = file.string() + ".part";
    {
        // The inner block destroys the stream, which flushes and closes the temporary file before
        // it is renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, file);
    ++_written;
}

void AssetSink::AddPicture(const std::string& path, Canvas picture, const std::string& description,
                           int frames, Pivot pivot) {
    // Testing frames first keeps zero out of the modulo. A width of 384 with 4 frames passes,
    // while 130 leaves 2 pixels over and throws.
    if (frames < 1 || picture.Width() % frames != 0) {
        throw std::logic_error(path + ": width " + std::to_string(picture.Width()) +
                               " is not a whole number of " + std::to_string(frames) + " frames");
    }
    Store(path + ".png", picture.EncodePng());
    if (frames > 1 || pivot.X != 0.5 || pivot.Y != 0.5) {
        const Engine::SpriteSheetLayout layout{frames, static_cast<float>(pivot.X),
                                               static_cast<float>(pivot.Y)};
        Store(path + ".json", Bytes(Engine::ToJson(layout) + "\n"));
    }
    // The canvas is moved away here, so this must stay after the width check and the encoding.
    _pictures.push_back({path, description, frames, pivot, std::move(picture)});
}

void AssetSink::AddSound(const std::string& path, const std::vector<std::int16_t>& samples,
                         const std::string& description) {
    Store(path, EncodeWav(samples));
    _sounds.push_back({path, description, samples.size()});
}

void AssetSink::AddFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    Store(path, bytes);
}

void AssetSink::Finish() {
    // One line per asset, tab separated:
    //   picture <path without extension> <width> <height> <frames> <pivotX> <pivotY> <description>
    //   sound   <path with extension> <samples> <description>
    std::ostringstream out;
    out << "# Generated assets; see docs/assets.md\n";
    for (const PictureEntry& p : _pictures) {
        out << "picture\t" << p.Path << '\t' << p.Picture.Width() << '\t' << p.Picture.Height()
            << '\t' << p.Frames << '\t' << p.Anchor.X << '\t' << p.Anchor.Y << '\t' << p.Description
            << '\n';
    }
    for (const SoundEntry& s : _sounds) {
        out << "sound\t" << s.Path << '\t' << s.Samples << '\t' << s.Description << '\n';
    }
    // The manifest goes through Store as well, so it keeps its time stamp when nothing changed and
    // counts in the written or unchanged total.
    Store("manifest.txt", Bytes(out.str()));
}

}  // namespace AssetGen
