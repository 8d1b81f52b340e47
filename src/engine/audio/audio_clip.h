#pragma once
// Sound clips: PCM WAV or Ogg Vorbis sounds, known by their resource path and length without any
// sound card.
// Clips are shared and compared by identity: hold them through std::shared_ptr<const AudioClip>;
// loading a file that a live clip already came from gives that same clip.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// What a WAV file's header says about its samples.
struct WavFormat {
    int Channels = 0;
    int SampleRate = 0;  // frames per second
    int BitsPerSample = 0;
    uint64_t Frames = 0;
    double Seconds() const {
        return SampleRate > 0 ? static_cast<double>(Frames) / SampleRate : 0.0;
    }
};

// Reads the header of a RIFF WAV file from its first bytes; fileSize is the whole file's size,
// so that a data chunk claiming more than the file holds counts only what is there. PCM (8 to 32
// bits), IEEE float and their extensible forms are understood. On failure the reason is in error.
std::optional<WavFormat> ReadWavFormat(std::span<const uint8_t> head, uint64_t fileSize,
                                       std::string& error);

class AudioClip {
public:
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The largest sound file read (ten minutes of stereo CD sound is about 106 MB).
    static constexpr uint64_t MAX_FILE_SIZE = uint64_t{256} << 20;
    // The clip at a resource path without extension ("Sounds/Coin" reads Sounds/Coin.wav, or
    // Sounds/Coin.ogg when there is no WAV); nullptr with an error line when there is none (said
    // once a path), when it is not a regular file of at most MAX_FILE_SIZE bytes, or when it is
    // not a file the engine can play.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);
    // A clip of silence of the given length (seconds, at least 0), made in memory: for tests and
    // for timing sounds that have no recording yet.
    static std::shared_ptr<const AudioClip> Silence(std::string name, double seconds);

    // The resource path, or the name given to a clip made in memory.
    const std::string& Name() const { return _name; }
    // Length in seconds.
    double Length() const { return _format.Seconds(); }
    const WavFormat& Format() const { return _format; }
    // The file the sound is read from; empty for a clip made in memory.
    const std::filesystem::path& File() const { return _file; }
    // The whole WAV file of a clip made in memory; empty for a clip read from a file.
    std::span<const uint8_t> Bytes() const { return _bytes; }

private:
    AudioClip(std::string name, WavFormat format, std::filesystem::path file,
              std::vector<uint8_t> bytes);

    std::string _name;
    WavFormat _format;
    std::filesystem::path _file;
    std::vector<uint8_t> _bytes;
};

}  // namespace Engine
