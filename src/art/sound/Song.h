#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/JsonFields.h"

namespace ruvo {
class JsonReader;
}

namespace ruvo::art {

/// A loop of music as `assets/music.json` writes it; that file explains the notation.
struct Song {
    static constexpr int kStepsPerBar = 16;

    struct Section {
        std::vector<int> chords; ///< one a bar
        std::string kick, snare, hat, bass, arpeggio;
        std::vector<std::string> melody; ///< one line a bar, or none
        RUVO_FIELDS(chords, kick, snare, hat, bass, arpeggio, melody)

        void Validate(JsonReader& reader) const;
    };

    float tempo = 120; ///< beats a minute
    int keyNote = 57;  ///< the note number on which its minor scale starts
    float brightness = 1;
    std::map<std::string, Section> sections;
    std::vector<std::string> order;
    RUVO_FIELDS(tempo, keyNote, brightness, sections, order)

    void Validate(JsonReader& reader) const;
    float StepSeconds() const { return 60 / tempo / 4; }
    float Seconds() const;
    /// In stereo; the last notes ring on into the beginning.
    AudioClip::Samples Perform() const;
};

} // namespace ruvo::art
