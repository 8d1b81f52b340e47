#pragma once
// The one random generator of the program: Marsaglia's xorshift128 with its four words seeded
// from a 32-bit seed by the MT19937 initialisation recurrence (x[i] = 1812433253 * (x[i-1] ^
// (x[i-1] >> 30)) + i). The same seed gives the same draws on every platform and build.
#include <cstdint>
#include <deque>
#include <initializer_list>

namespace Engine {

class Random {
public:
    // Restarts the sequence of draws from a seed.
    static void InitState(int32_t seed);
    // Uniform float over [min, max], both ends included (min when max <= min); always one draw.
    static float Range(float min, float max);
    // Uniform integer over [min, max), the upper end excluded (min when max <= min).
    static int32_t Range(int32_t min, int32_t max);
    // Uniform float over [0, 1], both ends included.
    static float Value();

    // For tests: the next draws return these values as they stand (an integer draw truncates),
    // before the generator is consulted again. InitState clears the script.
    static void Script(std::initializer_list<double> values);
    static void ClearScript();
    static bool ScriptEmpty();

private:
    static uint32_t NextWord();
    static bool TakeScripted(double& value);

    static uint32_t _state[4];
    static std::deque<double> _script;
};

}  // namespace Engine
