#pragma once

#include <vector>

#include "prng.h"

// A tiny additive synthesiser: tones with a pitch glide and an envelope, mixed into a buffer of
// float samples at SAMPLE_RATE.
namespace AssetGen::Synth {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Tone {
    double Start = 0.0;     // seconds from the start of the buffer
    double Length = 0.1;    // seconds, release included
    double FreqFrom = 440;  // Hz at the start
    double FreqTo = 440;    // Hz at the end, reached by an exponential glide
    Wave Shape = Wave::Square;
    double Volume = 0.5;
    double Attack = 0.004;    // seconds of fade in
    double Release = 0.03;    // seconds of fade out before the end
    double Decay = 0.0;       // exponential fall per second after the attack
    double Vibrato = 0.0;     // depth as a fraction of the pitch, at 6 Hz
    double Brightness = 1.0;  // 0..1; noise: share of high frequencies, others: harmonic content
};

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteHz(double midi);

// A tone holding the pitch of MIDI note `midi`, with the default envelope.
Tone Note(double start, double length, double midi, Wave shape, double volume);

// Samples needed for `seconds`.
std::size_t Samples(double seconds);

// Mixes `tone` into `buffer`. With `loop`, samples past the end continue at the start, so that a
// note still sounding at the end of a loop carries on into its beginning; otherwise they are
// dropped. Noise draws from `prng`.
void Mix(std::vector<float>& buffer, const Tone& tone, bool loop, Prng& prng);

// Scales the buffer so that its loudest sample is `peak`.
void Normalise(std::vector<float>& buffer, float peak);

}  // namespace AssetGen::Synth
