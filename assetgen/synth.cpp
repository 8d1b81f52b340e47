/*
 * Turns Tone descriptions into float samples. For each sample Mix works out the current frequency,
 * takes a value from Oscillator or from filtered noise, shapes it with Envelope and adds it to the
 * buffer. Callers size the buffer with Samples, mix every tone, then call Normalise last.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "wav.h"

namespace AssetGen::Synth {

namespace {

constexpr double TAU = 2.0 * std::numbers::pi;

// One period of each wave at `phase` in radians; harmonics are summed so that edges stay soft.
double Oscillator(Wave shape, double phase, double brightness) {
    // Sine and triangle ignore brightness. For the saw it sets the number of harmonics: 0.4 gives
    // 2 + 3 = 5. Noise yields 0 here because Mix generates it itself.
    switch (shape) {
        case Wave::Sine: return std::sin(phase);
        case Wave::Square:
            // A rounded square: hard enough to sound like a chip, soft enough not to buzz.
            return std::tanh((1.5 + 6.0 * brightness) * std::sin(phase)) * 0.8;
        // The arcsine folds the phase into straight ramps between -pi/2 and pi/2, which the factor
        // scales to -1..1.
        case Wave::Triangle: return 2.0 / std::numbers::pi * std::asin(std::sin(phase));
        case Wave::Saw: {
            double sum = 0.0;
            const int harmonics = 2 + static_cast<int>(brightness * 8);
            for (int k = 1; k <= harmonics; ++k) sum += std::sin(k * phase) / k;
            return sum * 0.55;
        }
        case Wave::Noise: return 0.0;
    }
    return 0.0;
}

// The three factors multiply, so attack and release may overlap in a short tone. A zero attack or
// release skips its division and means no fade.
double Envelope(const Tone& tone, double t) {
    const double attack = tone.Attack > 0.0 ? std::min(1.0, t / tone.Attack) : 1.0;
    const double left = tone.Length - t;
    const double release = tone.Release > 0.0 ? std::clamp(left / tone.Release, 0.0, 1.0) : 1.0;
    const double decay = std::exp(-tone.Decay * std::max(0.0, t - tone.Attack));
    return attack * release * decay;
}

}  // namespace

// Twelve notes double the frequency: 81 gives 880 Hz. Fractions of a note work too.
double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

Tone Note(double start, double length, double midi, Wave shape, double volume) {
    Tone tone;
    tone.Start = start;
    tone.Length = length;
    tone.FreqFrom = tone.FreqTo = NoteHz(midi);
    tone.Shape = shape;
    tone.Volume = volume;
    return tone;
}

std::size_t Samples(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SAMPLE_RATE));
}

void Mix(std::vector<float>& buffer, const Tone& tone, bool loop, Prng& prng) {
    // Without this a looping tone would take a remainder by zero below.
    if (buffer.empty()) return;
    const std::size_t start = Samples(tone.Start);
    const std::size_t count = Samples(tone.Length);
    const double ratio = tone.FreqTo / tone.FreqFrom;
    double phase = 0.0;
    double low = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t index = start + i;
        if (index >= buffer.size()) {
            if (!loop) break;
            index %= buffer.size();
        }
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        const double progress = static_cast<double>(i) / static_cast<double>(count);
        // The glide covers equal musical intervals in equal times: from 260 to 720 Hz it passes
        // about 433 Hz halfway, not 490.
        double freq = ratio == 1.0 ? tone.FreqFrom : tone.FreqFrom * std::pow(ratio, progress);
        freq *= 1.0 + tone.Vibrato * std::sin(TAU * 6.0 * t);
        // Phase is accumulated step by step, so a changing frequency bends the wave without jumps.
        phase = std::fmod(phase + TAU * freq / SAMPLE_RATE, TAU);
        double value = 0.0;
        if (tone.Shape == Wave::Noise) {
            // White noise through a one-pole low-pass whose cut-off follows the glide;
            // brightness mixes back the part above it.
            const double white = prng.Uniform(-1.0, 1.0);
            // The share of the distance to the new white sample covered in one step: about 0.35 at
            // 3000 Hz, 0.07 at 500 Hz.
            const double alpha = 1.0 - std::exp(-TAU * freq / SAMPLE_RATE);
            low += alpha * (white - low);
            value = low * (1.0 - tone.Brightness) + (white - low) * tone.Brightness;
        } else {
            value = Oscillator(tone.Shape, phase, tone.Brightness);
        }
        buffer[index] += static_cast<float>(value * tone.Volume * Envelope(tone, t));
    }
}

void Normalise(std::vector<float>& buffer, float peak) {
    float loudest = 0.0f;
    for (float s : buffer) loudest = std::max(loudest, std::abs(s));
    // A silent buffer stays as it is, which avoids dividing by zero.
    if (loudest <= 0.0f) return;
    const float gain = peak / loudest;
    for (float& s : buffer) s *= gain;
}

}  // namespace AssetGen::Synth
