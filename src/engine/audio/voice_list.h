#pragma once
// The sources an audio service is playing, each with the service's own playback state. A source
// that was destroyed while playing drops out at the next sweep.
#include <algorithm>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/handle.h"

namespace Engine {

template <class Playback>
class VoiceList {
public:
    struct Voice {
        Ref<AudioSource> Source;
        Playback State;
    };

    Voice* Find(const AudioSource& source) {
        auto it = std::find_if(_voices.begin(), _voices.end(),
                               [&](const Voice& v) { return v.Source.Id() == source.Id(); });
        return it == _voices.end() ? nullptr : &*it;
    }
    const Voice* Find(const AudioSource& source) const {
        return const_cast<VoiceList*>(this)->Find(source);
    }
    Voice& Add(AudioSource& source, Playback state) {
        return _voices.emplace_back(Voice{Ref<AudioSource>(source), std::move(state)});
    }
    // Removes every voice for which the predicate holds.
    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        std::erase_if(_voices, predicate);
    }
    void Remove(const AudioSource& source) {
        RemoveIf([&](const Voice& v) { return v.Source.Id() == source.Id(); });
    }
    std::vector<Voice>& All() { return _voices; }
    size_t Count() const { return _voices.size(); }

private:
    std::vector<Voice> _voices;
};

}  // namespace Engine
