/*
 * Turns a player's recorded frames into a compact byte string and back. SampleOf reads one frame
 * from the live player, Add appends it to the run, and Encode writes the run as a plain header
 * followed by a deflated body. Decode reverses this and throws GhostError on bytes it can't
 * accept. Both directions keep a running x and y in whole thousandths, starting at zero, so frames
 * must be read in the order they were written.
 */
#include "level_attempt/ghost_run.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/compress/deflate.h"
#include "engine/scene_object.h"
#include "entities/player_controller.h"

namespace Skipmoor::Attempts {

namespace {

constexpr std::string_view MAGIC = "SKG";
constexpr size_t HEADER_BYTES = 8;  // the magic, the version and the checksum
constexpr double PER_UNIT = 1000.0;
// The most bytes a frame takes: two moves of up to five LEB128 groups and three bytes.
constexpr size_t MAX_FRAME_BYTES = 13;

void PutU32(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Reads the low byte first, as PutU32 writes it. The caller must ensure four bytes from `at`.
// Without the cast to uint8_t, a byte of 0x80 or more could sign-extend over the higher bits.
uint32_t TakeU32(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    return value;
}

// Saturates instead of wrapping: 300 becomes 255, not 44.
uint8_t Small(size_t value) { return static_cast<uint8_t>(value < 255 ? value : 255); }

// NaN and infinities become 0, since llround has no usable result for them. The clamp keeps places
// within the limit that Decode enforces.
int64_t Thousandths(float place) {
    const float kept = std::clamp(std::isfinite(place) ? place : 0.0f, -GhostRun::PLACE_LIMIT,
                                  GhostRun::PLACE_LIMIT);
    return std::llround(static_cast<double>(kept) * PER_UNIT);
}

void PutMove(std::string& out, int64_t move) {
    // Zigzag puts the sign in the lowest bit, so small moves either way stay short: -200 becomes
    // 399, written as 0x8F 0x03.
    uint64_t zigzag = (static_cast<uint64_t>(move) << 1) ^ static_cast<uint64_t>(move >> 63);
    do {
        const auto low = static_cast<uint8_t>(zigzag & 0x7F);
        zigzag >>= 7;
        out += static_cast<char>(zigzag ? low | 0x80 : low);
    } while (zigzag);
}

// The next move at `at`, which moves past it; a GhostError when the bytes end first or the move
// is longer than any place allows.
int64_t TakeMove(std::string_view bytes, size_t& at) {
    uint64_t zigzag = 0;
    // Five groups of seven bits at most; a fifth that still has its high bit set falls through to
    // the error.
    for (int shift = 0; shift < 35; shift += 7) {
        if (at >= bytes.size()) throw GhostError("its frames are damaged");
        const auto group = static_cast<uint8_t>(bytes[at++]);
        zigzag |= static_cast<uint64_t>(group & 0x7F) << shift;
        if (!(group & 0x80))
            return static_cast<int64_t>(zigzag >> 1) ^ -static_cast<int64_t>(zigzag & 1);
    }
    throw GhostError("its frames are damaged");
}

}  // namespace

GhostFrame SampleOf(const PlayerController& player) {
    const Engine::SceneObject& object = player.Owner();
    const Engine::Vec3 at = object.Position();
    GhostFrame frame{at.x, at.y, object.LocalScale().x < 0.0f, 0, 0};
    if (const auto* animator = object.GetComponent<Engine::Animator>()) {
        frame.Pose = Small(animator->CurrentStateIndex());
        frame.PoseFrame = Small(animator->CurrentFrame());
    }
    return frame;
}

// Once the run is full, further frames are dropped silently and the earliest ones stay.
void GhostRun::Add(const GhostFrame& frame) {
    if (Frames.size() < MAX_FRAMES) Frames.push_back(frame);
}

std::string GhostRun::Encode() const {
    std::string body;
    int64_t x = 0, y = 0;
    for (const GhostFrame& frame : Frames) {
        const int64_t nextX = Thousandths(frame.X), nextY = Thousandths(frame.Y);
        // Moves are differences of rounded places, so rounding errors don't add up: x of 1.5 then
        // 1.25 gives 1500 and -250.
        PutMove(body, nextX - std::exchange(x, nextX));
        PutMove(body, nextY - std::exchange(y, nextY));
        body += static_cast<char>(frame.FacingLeft ? 1 : 0);
        body += static_cast<char>(frame.Pose);
        body += static_cast<char>(frame.PoseFrame);
    }
    std::string out(MAGIC);
    out += static_cast<char>(VERSION);
    // The checksum covers the body before compression, so Decode has to inflate before it can
    // compare.
    PutU32(out, Engine::Crc32(body));
    return out + Engine::Deflate(body);
}

GhostRun GhostRun::Decode(std::string_view bytes) {
    if (bytes.size() < HEADER_BYTES || bytes.substr(0, MAGIC.size()) != MAGIC)
        throw GhostError("it is not a ghost");
    if (static_cast<uint8_t>(bytes[3]) != VERSION)
        throw GhostError("it is a ghost of another version (" +
                         std::to_string(static_cast<uint8_t>(bytes[3])) + ")");
    std::string body;
    try {
        // The size cap bounds what a small input can expand to.
        body = Engine::Inflate(bytes.substr(HEADER_BYTES), MAX_FRAMES * MAX_FRAME_BYTES);
    } catch (const Engine::InflateError& error) {
        throw GhostError(std::string("its frames cannot be read: ") + error.what());
    }
    if (Engine::Crc32(body) != TakeU32(bytes, 4)) throw GhostError("its frames are damaged");
    GhostRun run;
    constexpr auto LIMIT = static_cast<int64_t>(PLACE_LIMIT * PER_UNIT);
    int64_t x = 0, y = 0;
    for (size_t at = 0; at < body.size();) {
        x += TakeMove(body, at);
        y += TakeMove(body, at);
        // A frame can take as few as five bytes, so the size cap alone would let through more than
        // MAX_FRAMES; hence the separate count. An empty body skips the loop and gives an empty
        // run.
        if (at + 3 > body.size() || std::abs(x) > LIMIT || std::abs(y) > LIMIT ||
            run.Frames.size() == MAX_FRAMES)
            throw GhostError("its frames are damaged");
        run.Frames.push_back({static_cast<float>(static_cast<double>(x) / PER_UNIT),
                              static_cast<float>(static_cast<double>(y) / PER_UNIT),
                              (body[at] & 1) != 0, static_cast<uint8_t>(body[at + 1]),
                              static_cast<uint8_t>(body[at + 2])});
        at += 3;
    }
    return run;
}

}  // namespace Skipmoor::Attempts
