#pragma once
// A run of the player as it is drawn, one frame per fixed step: where the player stood, which
// way it faced and which picture of which animation it showed. A ghost is such a run (the
// player's best, or the bot's route) drawn again as a see-through figure. Positions, not
// inputs, so that a run recorded by one build plays the same in another (the desktop's and the
// browser's physics need not agree to the last bit).
//
// Its bytes, as stored: "SKG" and the version (1), the CRC-32 of the frames' bytes (4 bytes,
// little-endian), then the frames' bytes, raw DEFLATE. Each frame is its move in x and in y
// since the frame before (the first: from 0), in thousandths of a unit, each a zigzag LEB128
// number; a flags byte (bit 0: facing left); the animation state's index and the frame of its
// clip. Places are kept to a thousandth of a unit (a cell is 1.28) and within PLACE_LIMIT.
//
//   std::string bytes = run.Encode();
//   GhostRun again = GhostRun::Decode(bytes);  // == run, or a GhostError
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Skipmoor {
class PlayerController;
}

namespace Skipmoor::Attempts {

struct GhostFrame {
    float X = 0.0f;
    float Y = 0.0f;
    bool FacingLeft = false;
    uint8_t Pose = 0;       // the animation state's place in the player's controller
    uint8_t PoseFrame = 0;  // the frame of that state's clip
    bool operator==(const GhostFrame&) const = default;
};

// The player as it is drawn now.
GhostFrame SampleOf(const PlayerController& player);

// Bytes that are not a whole ghost of this version; the message says why, in one line.
class GhostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct GhostRun {
    // Ten minutes of play; a longer run keeps its first ten minutes.
    static constexpr size_t MAX_FRAMES = 60 * 60 * 10;
    static constexpr uint8_t VERSION = 1;
    // The farthest a place may lie from the origin, in units; one farther is kept at it.
    static constexpr float PLACE_LIMIT = 1.0e6f;

    std::vector<GhostFrame> Frames;

    // Adds a frame unless the run is full.
    void Add(const GhostFrame& frame);
    std::string Encode() const;
    static GhostRun Decode(std::string_view bytes);
    bool operator==(const GhostRun&) const = default;
};

}  // namespace Skipmoor::Attempts
