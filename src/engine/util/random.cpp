/*
 * Draws floats and integers from one xorshift state shared by the whole process. Values queued by
 * Script come first, in order; each replaces a draw, leaves the state unmoved and is not checked
 * against the range asked for. InitState makes the sequence repeatable and empties the queue.
 */
#include "engine/util/random.h"

namespace Engine {

uint32_t Random::_state[4] = {1, 1812433254u, 3713160357u, 3134903420u};
std::deque<double> Random::_script;

void Random::InitState(int32_t seed) {
    uint32_t x = static_cast<uint32_t>(seed);
    for (uint32_t i = 0; i < 4; ++i) {
        // An all-zero state would yield zeros forever; adding i + 1 prevents it, as seed 0 gives 1
        // for the second word.
        _state[i] = x;
        x = 1812433253u * (x ^ (x >> 30)) + (i + 1);
    }
    _script.clear();
}

uint32_t Random::NextWord() {
    uint32_t t = _state[0] ^ (_state[0] << 11);
    _state[0] = _state[1];
    _state[1] = _state[2];
    _state[2] = _state[3];
    _state[3] = _state[3] ^ (_state[3] >> 19) ^ t ^ (t >> 8);
    return _state[3];
}

bool Random::TakeScripted(double& value) {
    if (_script.empty()) return false;
    value = _script.front();
    _script.pop_front();
    return true;
}

float Random::Value() {
    double scripted = 0.0;
    if (TakeScripted(scripted)) return static_cast<float>(scripted);
    // 23 random bits over 2^23 - 1 steps reach both 0 and 1 exactly.
    return static_cast<float>(NextWord() & 0x7FFFFFu) / 8388607.0f;
}

float Random::Range(float min, float max) {
    double scripted = 0.0;
    if (TakeScripted(scripted)) return static_cast<float>(scripted);
    // An empty range still takes its draw, so the draws after it do not depend on the bounds.
    float t = static_cast<float>(NextWord() & 0x7FFFFFu) / 8388607.0f;
    // Written this way round, the test also catches NaN bounds.
    if (!(max > min)) return min;
    float value = min + (max - min) * t;
    // Rounding in the line above can land just past max.
    return value > max ? max : value;
}

int32_t Random::Range(int32_t min, int32_t max) {
    double scripted = 0.0;
    if (TakeScripted(scripted)) return static_cast<int32_t>(scripted);
    // Unlike the float version, an empty integer range takes no draw.
    if (max <= min) return min;
    // The difference can exceed int32_t, so it is taken in 64 bits. max itself is excluded:
    // Range(0, 3) gives 0, 1 or 2.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    return static_cast<int32_t>(static_cast<int64_t>(min) + NextWord() % span);
}

void Random::Script(std::initializer_list<double> values) {
    _script.insert(_script.end(), values.begin(), values.end());
}

void Random::ClearScript() { _script.clear(); }
bool Random::ScriptEmpty() { return _script.empty(); }

}  // namespace Engine
