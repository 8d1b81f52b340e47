#pragma once

#include <cstdint>

namespace AssetGen {

// Small seeded generator (xorshift32 seeded through splitmix) so that every run draws the same
// scattered details.
class Prng {
public:
    explicit Prng(std::uint32_t seed) {
        std::uint32_t z = seed + 0x9E3779B9u;
        z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
        z = (z ^ (z >> 13)) * 0xC2B2AE35u;
        _state = (z ^ (z >> 16)) | 1u;
    }

    std::uint32_t Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return _state;
    }

    // Uniform in [low, high).
    double Uniform(double low, double high) { return low + (high - low) * (Next() / 4294967296.0); }

    // Uniform integer in [low, high).
    int Int(int low, int high) {
        return low + static_cast<int>(Next() % static_cast<std::uint32_t>(high - low));
    }

private:
    std::uint32_t _state;
};

}  // namespace AssetGen
