/*
 * Turns songs written as text into 16-bit sound files. Render parses the chords and the melody,
 * checks that their lengths agree, and lets Melody, Accompaniment and Drums each append tones to
 * one list. That list is then mixed into the loop buffer and normalised, and AddMusic passes the
 * result to the sink. All times are in seconds, derived from the tempo; a badly written song ends
 * in an exception.
 */
#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>

#include "families.h"
#include "synth.h"
#include "wav.h"

// The looping music tracks. A song is a chord per bar and a melody written as notes per eighth;
// bass, arpeggio and drums follow the chords. Everything is mixed into a buffer exactly one
// loop long, and a note still sounding at its end carries on at its start, so the loop is
// seamless sample for sample.
namespace AssetGen {

namespace {

using Synth::Tone;
using Synth::Wave;

struct Song {
    const char* Path;
    const char* Description;
    double Tempo;        // beats per minute, four beats to the bar
    const char* Chords;  // one per bar: C, Am, F, G, Em, Dm
    const char* Melody;  // per bar eight tokens: a note (E5, F#4), "-" holds, "." rests
    bool Drums;
};

// The melody needs eight tokens for each chord. The level song has 16 chords and so 128 tokens;
// the title song has 8 and 64.
constexpr Song SONGS[] = {
    {"Music/Level.wav", "level music, loops seamlessly", 120, "C Am F G C Am F G F G Em Am F G C G",
     "E5 - G5 E5 C5 - E5 G5 | A5 - - G5 E5 - C5 - | F5 - A5 F5 C5 - F5 A5 | G5 - - - D5 - G5 - |"
     "E5 - G5 E5 C6 - B5 A5 | A5 - E5 - C5 - E5 A5 | F5 A5 C6 A5 G5 F5 E5 D5 | D5 - E5 - F5 - G5 - "
     "|"
     "C6 - A5 - F5 - A5 C6 | B5 - G5 - D5 - G5 B5 | B5 - G5 E5 B4 - E5 G5 | A5 - - - . . E5 - |"
     "F5 - A5 C6 - A5 F5 - | G5 - B5 D6 - B5 G5 - | C6 - G5 - E5 - C5 - | D5 - E5 F5 G5 - . .",
     true},
    {"Music/Title.wav", "title and menu music, loops seamlessly", 100, "C G Am F C G F G",
     "G4 - C5 - E5 - D5 C5 | D5 - - - B4 - G4 - | C5 - E5 - A5 - G5 E5 | F5 - - - A4 - C5 - |"
     "E5 - G5 - C6 - B5 A5 | G5 - - - D5 - B4 - | A4 - C5 - F5 - E5 D5 | D5 - - - . . . .",
     false},
};

// Semitones above C. Only capital letters C to G, A and B are known; anything else throws, so a
// typing error stops the run.
int PitchClass(char letter) {
    switch (letter) {
        case 'C': return 0;
        case 'D': return 2;
        case 'E': return 4;
        case 'F': return 5;
        case 'G': return 7;
        case 'A': return 9;
        case 'B': return 11;
        default: throw std::invalid_argument(std::string("not a note letter: ") + letter);
    }
}

// "F#4" to its MIDI number.
int ParseNote(const std::string& token) {
    // For "F#4": 5 for F, 1 for the sharp and 12 * (4 + 1) for the octave make 66. The octave
    // digit is required, and flats can't be written, since "b4" isn't a number.
    int midi = PitchClass(token.at(0));
    std::size_t i = 1;
    if (token.at(i) == '#') {
        ++midi;
        ++i;
    }
    return midi + 12 * (std::stoi(token.substr(i)) + 1);
}

struct Chord {
    int Root;  // MIDI number in the bass octave
    bool Minor;
};

// Any second character marks the chord as minor: "Am" becomes root 48 + 9 = 57, minor. A sharp
// root can't be written, because "F#" would be read as F minor.
std::vector<Chord> ParseChords(const char* text) {
    std::vector<Chord> chords;
    std::istringstream in(text);
    std::string token;
    while (in >> token) chords.push_back({48 + PitchClass(token.at(0)), token.size() > 1});
    return chords;
}

std::vector<std::string> ParseMelody(const char* text) {
    // Bar lines are only there for the reader.
    std::string spaced(text);
    // Replaced by a space instead of removed, because the string pieces of a song are joined
    // without one: "|E5" must still split off as its own token.
    std::replace(spaced.begin(), spaced.end(), '|', ' ');
    std::vector<std::string> tokens;
    std::istringstream in(spaced);
    std::string token;
    while (in >> token) tokens.push_back(token);
    return tokens;
}

// `eighth` is the length of an eighth note in seconds. A hold with no note before it is silent,
// since dashes are skipped wherever the loop meets them.
void Melody(std::vector<Tone>& tones, const std::vector<std::string>& tokens, double eighth) {
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i] == "-" || tokens[i] == ".") continue;
        // Counts the note and the dashes after it. "A5 - - G5" gives 3, which at 0.25 seconds per
        // eighth sounds for 3 * 0.25 * 0.95 = 0.71 seconds; the 0.95 leaves a small gap before the
        // next note.
        std::size_t held = 1;
        while (i + held < tokens.size() && tokens[i + held] == "-") ++held;
        Tone lead =
            Synth::Note(i * eighth, held * eighth * 0.95, ParseNote(tokens[i]), Wave::Square, 0.22);
        lead.Brightness = 0.35;
        // Only notes held for three eighths or more get vibrato.
        lead.Vibrato = held > 2 ? 0.004 : 0.0;
        lead.Decay = 1.2;
        lead.Release = 0.04;
        tones.push_back(lead);
        // A quiet echo an eighth and a half later.
        Tone echo = lead;
        // The echo is a copy made after the lead was stored, so these changes leave the lead
        // alone. Its volume is 0.22 * 0.3 = 0.066.
        echo.Start += eighth * 1.5;
        echo.Volume *= 0.3;
        tones.push_back(echo);
    }
}

void Accompaniment(std::vector<Tone>& tones, const std::vector<Chord>& chords, double bar) {
    const double eighth = bar / 8.0;
    // Semitones above the bass root, one per eighth: 12 is the octave and 7 the fifth. For a C
    // chord the bass starts at 48 - 12 = 36 and jumps to 48 on the third eighth.
    const int bassSteps[8] = {0, 0, 12, 0, 7, 0, 12, 7};
    for (std::size_t b = 0; b < chords.size(); ++b) {
        const Chord& chord = chords[b];
        const double start = b * bar;
        for (int i = 0; i < 8; ++i) {
            Tone bass = Synth::Note(start + i * eighth, eighth * 0.9,
                                    chord.Root - 12 + bassSteps[i], Wave::Triangle, 0.42);
            bass.Decay = 3.0;
            tones.push_back(bass);
        }
        // Three semitones make the chord minor and four major. Pad and arpeggio share this value,
        // so they always agree.
        const int third = chord.Minor ? 3 : 4;
        // A soft pad holds the chord across the bar line, into the next bar.
        for (int interval : {0, third, 7}) {
            Tone pad = Synth::Note(start, bar + 0.15, chord.Root + interval, Wave::Triangle, 0.05);
            pad.Attack = 0.08;
            pad.Release = 0.2;
            tones.push_back(pad);
        }
        // Sixteen notes per bar climb these four steps four times, an octave above the chord root.
        // A minor gives 69, 72, 76, 81.
        const int arp[4] = {0, third, 7, 12};
        for (int i = 0; i < 16; ++i) {
            Tone note = Synth::Note(start + i * eighth / 2, eighth * 0.45,
                                    chord.Root + 12 + arp[i % 4], Wave::Sine, 0.09);
            note.Decay = 8.0;
            tones.push_back(note);
        }
    }
}

void Drums(std::vector<Tone>& tones, std::size_t bars, double bar) {
    const double beat = bar / 4.0;
    for (std::size_t b = 0; b < bars; ++b) {
        for (int i = 0; i < 4; ++i) {
            const double t = b * bar + i * beat;
            // Kick on the first and third beat, snare on the second and fourth.
            if (i % 2 == 0) {
                Tone kick = Synth::Note(t, 0.18, 0, Wave::Sine, 0.7);
                // Drums have no pitch in the song, so the frequencies are set by hand over
                // whatever Note made of pitch 0. The kick slides down from 140 to 42.
                kick.FreqFrom = 140;
                kick.FreqTo = 42;
                kick.Decay = 14.0;
                kick.Attack = 0.002;
                tones.push_back(kick);
            } else {
                Tone snare = Synth::Note(t, 0.16, 0, Wave::Noise, 0.32);
                snare.FreqFrom = snare.FreqTo = 2500;
                snare.Brightness = 0.5;
                snare.Decay = 18.0;
                snare.Attack = 0.002;
                tones.push_back(snare);
            }
            // Two hats per beat, the one between the beats a little quieter.
            for (int half = 0; half < 2; ++half) {
                Tone hat =
                    Synth::Note(t + half * beat / 2, 0.05, 0, Wave::Noise, half == 0 ? 0.1 : 0.07);
                hat.FreqFrom = hat.FreqTo = 6000;
                hat.Brightness = 0.95;
                hat.Decay = 60.0;
                hat.Attack = 0.001;
                tones.push_back(hat);
            }
        }
    }
}

std::vector<float> Render(const Song& song) {
    const std::vector<Chord> chords = ParseChords(song.Chords);
    const std::vector<std::string> melody = ParseMelody(song.Melody);
    // Without this check a missing or extra token would shift the tune against the chords or leave
    // it shorter or longer than the loop.
    if (melody.size() != chords.size() * 8) {
        throw std::logic_error(std::string(song.Path) + ": the melody has " +
                               std::to_string(melody.size()) + " eighths for " +
                               std::to_string(chords.size()) + " bars");
    }
    // At 120 beats per minute a bar lasts 240 / 120 = 2 seconds, so the 16 bars of the level song
    // make a loop of 32.
    const double bar = 4.0 * 60.0 / song.Tempo;
    std::vector<Tone> tones;
    Melody(tones, melody, bar / 8.0);
    Accompaniment(tones, chords, bar);
    if (song.Drums) Drums(tones, chords.size(), bar);
    std::vector<float> buffer(Synth::Samples(bar * chords.size()));
    // The fixed seed makes the noise the same on every run. The generator is shared by all tones
    // in turn, so changing their order can change the noise of the drums.
    Prng prng(4321);
    for (const Tone& tone : tones) Synth::Mix(buffer, tone, true, prng);
    // Comes after the mixing, because the loudness of the sum is known only once all tones are in.
    Synth::Normalise(buffer, 0.85f);
    return buffer;
}

}  // namespace

void AddMusic(AssetSink& sink) {
    for (const Song& song : SONGS)
        sink.AddSound(song.Path, ToPcm16(Render(song)), song.Description);
}

}  // namespace AssetGen
