#pragma once
// The length and layout of an Ogg Vorbis file without decoding it: channels and rate from the
// Vorbis identification header on the first page, the length from the granule position (the
// frames decoded by the end of the page) of the last page. The web build keeps its music so, as
// SDL_mixer decodes Ogg Vorbis itself.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/audio_clip.h"

namespace Engine {

// head: the file's first bytes; tail: its last bytes (the same bytes for a small file). The
// format's BitsPerSample is 16, what the decoder gives. On failure the reason is in error.
std::optional<WavFormat> ReadOggVorbisFormat(std::span<const uint8_t> head,
                                             std::span<const uint8_t> tail, std::string& error);

}  // namespace Engine
