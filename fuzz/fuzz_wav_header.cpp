// The WAV header reader on arbitrary bytes, taken as the head of a file of their own size or of
// a larger one: it either refuses them with a reason or gives a format whose sample frames fit
// in what the file holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/audio/audio_clip.h"

namespace {
void Check(std::span<const uint8_t> head, uint64_t fileSize) {
    std::string error;
    auto format = Engine::ReadWavFormat(head, fileSize, error);
    if (!format) {
        if (error.empty()) std::abort();
        return;
    }
    const uint64_t frameBytes =
        static_cast<uint64_t>(format->Channels) * static_cast<uint64_t>(format->BitsPerSample) / 8;
    if (format->Channels == 0 || format->SampleRate <= 0 || frameBytes == 0) std::abort();
    if (format->Frames * frameBytes > fileSize) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> head(data, size);
    Check(head, size);
    Check(head, uint64_t{size} + 1'000'000);
    return 0;
}
