/*
 * Builds each sound effect as a list of tones and stores it in the sink. Small functions return
 * the tones, with Glide for sliding pitches and Arpeggio for runs of notes, and a table pairs each
 * function with its file name. AddSounds mixes the tones into one buffer, scales it and converts
 * it to 16-bit samples. As scaling comes after mixing, the volumes only set the balance between
 * the tones of one effect.
 */
#include <string>

#include "families.h"
#include "synth.h"
#include "wav.h"

// The one-shot sound effects, each a short list of tones.
namespace AssetGen {

namespace {

using Synth::Note;
using Synth::Tone;
using Synth::Wave;

// Note supplies the default envelope; its note number 69 is only a filler, as both frequencies are
// overwritten.
Tone Glide(double start, double length, double fromHz, double toHz, Wave shape, double volume) {
    Tone tone = Note(start, length, 69, shape, volume);
    tone.FreqFrom = fromHz;
    tone.FreqTo = toHz;
    return tone;
}

// Notes one after another, each `step` seconds after the last, the final one held.
std::vector<Tone> Arpeggio(std::initializer_list<double> notes, double step, double last,
                           Wave shape, double volume) {
    std::vector<Tone> tones;
    double t = 0.0;
    int i = 0;
    const int n = static_cast<int>(notes.size());
    for (double midi : notes) {
        // Each note but the last runs a fifth past the step and overlaps the next. ExtraLife, with
        // a step of 0.09, holds its sixth note from 0.45 to 0.85 seconds. The count goes up here,
        // so the Decay line below must stay after it.
        Tone tone = Note(t, ++i == n ? last : step * 1.2, midi, shape, volume);
        tone.Decay = i == n ? 3.0 : 0.0;
        tones.push_back(tone);
        t += step;
    }
    return tones;
}

std::vector<Tone> Jump() {
    Tone up = Glide(0.0, 0.2, 260, 720, Wave::Square, 0.5);
    up.Brightness = 0.4;
    up.Decay = 6.0;
    return {up};
}

std::vector<Tone> Coin() {
    Tone first = Note(0.0, 0.07, 83, Wave::Square, 0.45);    // B5
    Tone second = Note(0.07, 0.32, 88, Wave::Square, 0.45);  // E6
    second.Decay = 9.0;
    return {first, second};
}

std::vector<Tone> Treasure() {
    std::vector<Tone> tones = Arpeggio({84, 88, 91, 96, 100}, 0.06, 0.5, Wave::Square, 0.35);
    for (int i = 0; i < 4; ++i) {
        Tone sparkle = Note(0.3 + i * 0.07, 0.12, 103 + (i % 2) * 4, Wave::Sine, 0.25);
        sparkle.Decay = 20.0;
        tones.push_back(sparkle);
    }
    return tones;
}

std::vector<Tone> ExtraLife() {
    return Arpeggio({76, 79, 88, 84, 86, 91}, 0.09, 0.4, Wave::Square, 0.4);
}

std::vector<Tone> GoalItem() {
    std::vector<Tone> tones = Arpeggio({79, 84, 88}, 0.08, 0.6, Wave::Triangle, 0.55);
    // The bell starts with the last arpeggio note at 0.16 and rings until 0.96, past that note's
    // end at 0.76, so it sets the length of the sound.
    Tone bell = Note(0.16, 0.8, 100, Wave::Sine, 0.25);
    bell.Decay = 6.0;
    tones.push_back(bell);
    return tones;
}

std::vector<Tone> EnemyDefeated() {
    Tone boing = Glide(0.0, 0.28, 700, 160, Wave::Square, 0.45);
    boing.Decay = 5.0;
    boing.Brightness = 0.3;
    Tone poof = Glide(0.0, 0.22, 3000, 500, Wave::Noise, 0.5);
    poof.Decay = 10.0;
    poof.Brightness = 0.1;
    return {boing, poof};
}

std::vector<Tone> PlayerLoses() {
    std::vector<Tone> tones;
    tones.reserve(4);
    const double notes[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i) tones.push_back(Note(i * 0.28, 0.26, notes[i], Wave::Square, 0.4));
    // This takes the fourth slot, at 3 times 0.28 seconds, and slides down six semitones.
    Tone last = Glide(0.84, 0.9, Synth::NoteHz(64), Synth::NoteHz(58), Wave::Square, 0.4);
    last.Vibrato = 0.012;
    last.Release = 0.3;
    tones.push_back(last);
    return tones;
}

std::vector<Tone> PlayerWins() {
    std::vector<Tone> tones = Arpeggio({72, 76, 79, 84}, 0.13, 0.9, Wave::Square, 0.35);
    // These notes and the bass enter at 0.39, three steps of 0.13, together with the final held
    // note. A different step needs a different start here.
    for (double midi : {76.0, 79.0}) {
        Tone harmony = Note(0.39, 0.9, midi, Wave::Triangle, 0.3);
        harmony.Decay = 2.0;
        tones.push_back(harmony);
    }
    Tone bass = Note(0.39, 0.9, 48, Wave::Triangle, 0.5);
    bass.Decay = 2.0;
    tones.push_back(bass);
    return tones;
}

std::vector<Tone> Sign() {
    Tone a = Glide(0.0, 0.07, 600, 800, Wave::Triangle, 0.6);
    Tone b = Glide(0.08, 0.1, 800, 1000, Wave::Triangle, 0.6);
    b.Decay = 12.0;
    return {a, b};
}

std::vector<Tone> Click() {
    Tone tick = Glide(0.0, 0.035, 1500, 900, Wave::Square, 0.5);
    // The default fades of 0.004 and 0.03 seconds would fill almost the whole 0.035-second tick;
    // these leave 0.014 at full level.
    tick.Attack = 0.001;
    tick.Release = 0.02;
    return {tick};
}

// A low double knock: the door stays shut.
std::vector<Tone> Locked() {
    Tone first = Glide(0.0, 0.06, 220, 180, Wave::Square, 0.5);
    Tone second = Glide(0.09, 0.08, 180, 140, Wave::Square, 0.5);
    for (Tone* tone : {&first, &second}) {
        tone->Attack = 0.002;
        tone->Release = 0.03;
    }
    return {first, second};
}

struct Effect {
    const char* Name;
    const char* Description;
    std::vector<Tone> (*Tones)();
};

constexpr Effect EFFECTS[] = {
    {"Jump", "the player jumps", Jump},
    {"Coin", "a coin is picked up", Coin},
    {"Treasure", "a treasure is picked up", Treasure},
    {"ExtraLife", "an extra life is picked up", ExtraLife},
    {"GoalItem", "a goal item is picked up", GoalItem},
    {"EnemyDefeated", "the walking enemy is defeated", EnemyDefeated},
    {"PlayerLoses", "the player loses a life", PlayerLoses},
    {"PlayerWins", "the level is won", PlayerWins},
    {"Sign", "a sign is read", Sign},
    {"Click", "a button is pressed", Click},
    {"Locked", "a locked level is chosen", Locked},
};

}  // namespace

void AddSounds(AssetSink& sink) {
    for (const Effect& effect : EFFECTS) {
        const std::vector<Tone> tones = effect.Tones();
        double end = 0.0;
        // Tones may overlap and the last one listed need not end last, so the latest end sizes the
        // buffer.
        for (const Tone& tone : tones) end = std::max(end, tone.Start + tone.Length);
        std::vector<float> buffer(Synth::Samples(end));
        // A new generator with a fixed seed for each effect keeps its noise the same whatever the
        // order of the table.
        Prng prng(1234);
        for (const Tone& tone : tones) Synth::Mix(buffer, tone, false, prng);
        Synth::Normalise(buffer, 0.8f);
        sink.AddSound(std::string("Sounds/") + effect.Name + ".wav", ToPcm16(buffer),
                      effect.Description);
    }
}

}  // namespace AssetGen
