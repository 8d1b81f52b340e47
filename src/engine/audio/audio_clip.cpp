/*
 * Turns a sound's resource path into a shared clip that knows its format and length, without
 * keeping the samples of a file. Loading locates the file, looks for a live clip already made from
 * it, and only then parses the header: a walk over RIFF chunks for WAV, the Ogg reader for ".ogg".
 * The map of loaded clips is shared by all loads and holds weak references, so callers decide how
 * long a clip lives. Silent clips take another path: a complete WAV image is built in memory and
 * bypasses that map.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/audio/ogg_format.h"
#include "engine/util/log.h"
#include "engine/util/resources.h"

namespace Engine {
namespace {

// Enough for the RIFF header and the chunks in front of the samples of any file we make or meet.
constexpr size_t HEADER_READ = 64 * 1024;
constexpr uint16_t FORMAT_PCM = 1;
constexpr uint16_t FORMAT_FLOAT = 3;
constexpr uint16_t FORMAT_EXTENSIBLE = 0xFFFE;
constexpr int SILENCE_RATE = 22050;
constexpr double MAX_SILENCE = 600.0;

// Little-endian, low byte first: 0x44 0xAC gives 0xAC44, which is 44100. There is no bounds check,
// so the caller must know that at + 1 is inside the span.
uint16_t U16(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

uint32_t U32(std::span<const uint8_t> bytes, size_t at) {
    // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more shifted by
    // 24 would land in the sign bit.
    return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
           static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

// Does not check the length: the callers make sure that the whole tag lies within bytes.
bool IsTag(std::span<const uint8_t> bytes, size_t at, std::string_view tag) {
    return std::equal(tag.begin(), tag.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

// Writes the low 16 bits only, low byte first; PutU32 relies on this order to put its own low half
// first.
void PutU16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

void PutTag(std::vector<uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

// The "fmt " chunk's body: which encoding, how many channels, how fast, how wide.
std::optional<WavFormat> ReadFormatChunk(std::span<const uint8_t> body, uint16_t& blockAlign,
                                         std::string& error) {
    if (body.size() < 16) {
        error = "its format chunk is too short";
        return std::nullopt;
    }
    uint16_t tag = U16(body, 0);
    // The real encoding is in the first two bytes of the GUID at offset 24, hence the 26 bytes
    // needed. A shorter extensible chunk keeps the tag 0xFFFE and is refused below as neither PCM
    // nor float.
    if (tag == FORMAT_EXTENSIBLE && body.size() >= 26) tag = U16(body, 24);  // the sub-format GUID
    WavFormat format;
    format.Channels = U16(body, 2);
    // The cap keeps a rate above the range of int from turning negative in the cast.
    format.SampleRate = static_cast<int>(std::min<uint32_t>(U32(body, 4), 1'000'000));
    blockAlign = U16(body, 12);
    format.BitsPerSample = U16(body, 14);
    bool pcm = tag == FORMAT_PCM && format.BitsPerSample >= 8 && format.BitsPerSample <= 32 &&
               format.BitsPerSample % 8 == 0;
    bool real = tag == FORMAT_FLOAT && (format.BitsPerSample == 32 || format.BitsPerSample == 64);
    if (!pcm && !real) {
        error = "its encoding is not plain PCM or float (format " + std::to_string(tag) + ", " +
                std::to_string(format.BitsPerSample) + " bits)";
        return std::nullopt;
    }
    // A frame must be exactly one sample for each channel: 16-bit stereo needs 2 * 16 / 8 = 4
    // bytes. This also rules out a blockAlign of 0, by which ReadWavFormat would otherwise divide.
    if (format.Channels == 0 || format.SampleRate == 0 ||
        blockAlign != format.Channels * format.BitsPerSample / 8) {
        error = "its format chunk is inconsistent";
        return std::nullopt;
    }
    return format;
}

std::optional<std::vector<uint8_t>> ReadHead(const std::filesystem::path& file, uint64_t& size) {
    FileRead read = Resources::Read(file, AudioClip::MAX_FILE_SIZE, HEADER_READ);
    if (!read.IsRead()) return std::nullopt;
    size = read.Size;
    return std::vector<uint8_t>(read.Bytes.begin(), read.Bytes.end());
}

// A sound that is not there is said once for each path.
void ReportMissing(std::string_view path) {
    static std::set<std::string, std::less<>> reported;
    if (reported.count(path)) return;
    reported.emplace(path);
    Log::Error("Sound '" + std::string(path) + "' is not in " + Resources::Root().string());
}

// The format of a WAV file from its head, or of an Ogg Vorbis file (by its extension) from its
// first and last pages; the reason in error when there is none.
std::optional<WavFormat> ReadFormat(const std::filesystem::path& file, std::string& error) {
    // Set in advance as the reason for a failed read; the format readers replace it when they
    // refuse the content.
    error = "it cannot be read";
    if (file.extension() == ".ogg") {
        // Compressed music is small: the whole file, its first and last pages both in it.
        FileRead read = Resources::Read(file, AudioClip::MAX_FILE_SIZE, AudioClip::MAX_FILE_SIZE);
        if (!read.IsRead()) return std::nullopt;
        std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(read.Bytes.data()),
                                       read.Bytes.size());
        return ReadOggVorbisFormat(bytes, bytes, error);
    }
    uint64_t size = 0;
    std::optional<std::vector<uint8_t>> head = ReadHead(file, size);
    return head ? ReadWavFormat(*head, size, error) : std::nullopt;
}

// Keyed by the located file rather than the requested path. An entry may have expired, so a user
// must lock it and check the result.
std::map<std::string, std::weak_ptr<const AudioClip>>& LoadedClips() {
    static std::map<std::string, std::weak_ptr<const AudioClip>> clips;
    return clips;
}

}  // namespace

std::optional<WavFormat> ReadWavFormat(std::span<const uint8_t> head, uint64_t fileSize,
                                       std::string& error) {
    if (head.size() < 12 || !IsTag(head, 0, "RIFF") || !IsTag(head, 8, "WAVE")) {
        error = "it is not a RIFF WAVE file";
        return std::nullopt;
    }
    std::optional<WavFormat> format;
    uint16_t blockAlign = 0;
    uint64_t at = 12;
    while (at + 8 <= head.size()) {
        // Kept in 64 bits: a chunk may claim nearly 4 GB, and adding that to the offset in 32 bits
        // could wrap round and send the walk backwards.
        uint64_t size = U32(head, at + 4);
        uint64_t body = at + 8;
        if (IsTag(head, at, "data")) {
            if (!format) {
                error = "its samples come before their format";
                return std::nullopt;
            }
            // With the samples starting at byte 44 of a 444-byte file, a chunk that claims 1000
            // bytes counts as 400, or 100 frames of 4 bytes. A partial last frame is dropped by
            // the division.
            uint64_t present = fileSize > body ? fileSize - body : 0;
            format->Frames = std::min(size, present) / blockAlign;
            return format;
        }
        if (IsTag(head, at, "fmt ")) {
            // The format must lie wholly within head, since subspan may not reach past its end.
            if (body + size > head.size()) break;
            format = ReadFormatChunk(head.subspan(body, size), blockAlign, error);
            if (!format) return std::nullopt;
        }
        // After a 16-byte format chunk at offset 12 the next chunk starts at 12 + 8 + 16 = 36.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    error = "it has no sample data";
    return std::nullopt;
}

AudioClip::AudioClip(std::string name, WavFormat format, std::filesystem::path file,
                     std::vector<uint8_t> bytes)
    : _name(std::move(name)), _format(format), _file(std::move(file)), _bytes(std::move(bytes)) {}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path) {
    std::optional<std::filesystem::path> file = Resources::Locate(path, ".wav");
    if (!file) file = Resources::Locate(path, ".ogg");
    if (!file) {
        // The missing line is only for an acceptable path with neither file present; a file that
        // exists but was not located is not called missing.
        if (Resources::IsSafePath(path) && !Resources::Exists(path, ".wav") &&
            !Resources::Exists(path, ".ogg"))
            ReportMissing(path);
        return nullptr;
    }
    auto& loaded = LoadedClips();
    std::string key = file->string();
    // An expired entry locks to null and falls through, to be replaced by the new clip below. A
    // live clip keeps the name it was first loaded under.
    if (auto it = loaded.find(key); it != loaded.end())
        if (std::shared_ptr<const AudioClip> live = it->second.lock()) return live;

    std::string error;
    std::optional<WavFormat> format = ReadFormat(*file, error);
    if (!format) {
        Log::Error("Sound '" + std::string(path) + "' (" + key + ") is not playable: " + error);
        return nullptr;
    }
    // Dropping dead entries whenever a new clip is added keeps the map from growing with every
    // file ever loaded.
    std::erase_if(loaded, [](const auto& entry) { return entry.second.expired(); });
    std::shared_ptr<const AudioClip> clip(new AudioClip(std::string(path), *format, *file, {}));
    loaded[key] = clip;
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Silence(std::string name, double seconds) {
    if (seconds > MAX_SILENCE)
        throw std::invalid_argument("a silent clip is at most " + std::to_string(MAX_SILENCE) +
                                    " seconds long");
    // Half a second gives 11025 frames and 22050 data bytes. Zero, negative and NaN lengths all
    // give an empty clip, as NaN fails both comparisons.
    uint32_t frames =
        seconds > 0.0 ? static_cast<uint32_t>(std::lround(seconds * SILENCE_RATE)) : 0;
    uint32_t dataBytes = frames * 2;
    std::vector<uint8_t> bytes;
    bytes.reserve(44 + dataBytes);
    PutTag(bytes, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 is 36.
    PutU32(bytes, 36 + dataBytes);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    PutU32(bytes, 16);
    PutU16(bytes, FORMAT_PCM);
    PutU16(bytes, 1);  // mono
    PutU32(bytes, SILENCE_RATE);
    PutU32(bytes, SILENCE_RATE * 2);
    PutU16(bytes, 2);  // bytes per frame
    PutU16(bytes, 16);
    PutTag(bytes, "data");
    PutU32(bytes, dataBytes);
    // Signed 16-bit samples are silent at zero.
    bytes.resize(bytes.size() + dataBytes, 0);
    WavFormat format{1, SILENCE_RATE, 16, frames};
    return std::shared_ptr<const AudioClip>(
        new AudioClip(std::move(name), format, {}, std::move(bytes)));
}

}  // namespace Engine
