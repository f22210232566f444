/*
 * Turns songs written as text in "music.json" into stereo clips. `Record` picks a song and gives
 * the clip its length and a function that performs it. `Song::Perform` walks the sections in order
 * and hands each bar to a `Band`, which places notes on a left and a right wave and finally
 * masters them. The `Validate` methods check what the playing code relies on, such as bars of
 * equal length and sections that exist.
 */
#include "art/sound/Song.h"

#include "art/sound/Noises.h"
#include "art/sound/Sounds.h"
#include "engine/core/Json.h"

namespace ruvo::art {
namespace {

using namespace synth;

constexpr int kOctave = 7; // scale degrees
// A sign's position is its degree above the line's base, so 7 is one octave up and e is two.
constexpr std::string_view kDegreeSigns = "0123456789abcdef";

// The values index `kDesk`, so both must keep the same order.
enum class Instrument { Kick, Snare, Hat, Bass, Pluck, Lead, Pad };

/// Two saws a little apart, through a filter that closes after the attack.
struct Patch {
    float detune, attack, decay, release;
    float restingCutoff, struckCutoff; ///< multiples of the note's frequency
    float sub;                         ///< a plain tone under it

    // The note sounds for `held` seconds and then fades to zero over `release`, so the wave is
    // longer than the note. The cutoff falls from resting plus struck to resting: a bass note of
    // 55 Hz at brightness 1 starts at 55 * 13 = 715 Hz and settles near 165.
    Wave Play(float hz, float held, float brightness) const {
        Oscillator low, high(0.37f), under;
        Filter tone;
        return Render(held + release, [&](float t) {
            const float cutoff = hz * brightness * (restingCutoff + struckCutoff * std::exp(-t / 0.09f));
            const float saws = tone.LowPass(low.Saw(hz * (1 - detune)) + high.Saw(hz * (1 + detune)), cutoff, 1.1f);
            return (saws / 2 + sub * under.Sine(hz)) * Strike(t, attack, decay) * InverseLerp(held + release, held, t);
        });
    }
};

constexpr Patch kBass{0.002f, 0.004f, 0.7f, 0.03f, 3, 10, 0.7f};
constexpr Patch kPluck{0.003f, 0.002f, 0.11f, 0.15f, 1.5f, 7, 0};
constexpr Patch kLead{0.004f, 0.012f, 1.6f, 0.12f, 4, 4, 0.3f};
// With no struck part the filter stays still, and the slow attack alone shapes the start.
constexpr Patch kPad{0.006f, 0.3f, 9, 0.35f, 3, 0, 0};

/// The mixing desk: level, and place from left (-1) to right.
struct Channel {
    float gain, pan;
    bool echoes;
};
// One row for each `Instrument`. The pad uses only its gain, because `PlayBar` spreads its tones
// itself.
constexpr Channel kDesk[] = {{0.85f, 0, false},     {0.42f, 0.05f, false}, {0.13f, 0.35f, false}, {0.34f, 0, false},
                             {0.15f, -0.45f, true}, {0.24f, 0.1f, true},   {0.075f, 0, false}};

// Plays bars one after another into two waves that cover the whole song. It keeps a reference to
// the song, which must outlive it.
class Band {
public:
    // `right_` copies the silent `left_`, so `left_` must stay declared before it.
    explicit Band(const Song& song) : song_(song), left_(Frames(song.Seconds())), right_(left_) {}

    void PlayBar(const Song::Section& section, std::size_t bar) {
        const int chord = section.chords[bar];
        PlayLine(Instrument::Kick, section.kick, 0);
        PlayLine(Instrument::Snare, section.snare, 0);
        PlayLine(Instrument::Hat, section.hat, 0);
        // Bass and pluck are written relative to the chord and move with it, two octaves below and
        // one above. The melody is written in the key and ignores the chord.
        PlayLine(Instrument::Bass, section.bass, chord - 2 * kOctave);
        PlayLine(Instrument::Pluck, section.arpeggio, chord + kOctave);
        if (!section.melody.empty()) PlayLine(Instrument::Lead, section.melody[bar], kOctave);
        // Every second degree of the scale makes a triad, spread from left to right at -0.7, 0 and
        // 0.7.
        for (const int tone : {0, 2, 4}) {
            Place(Sound(Instrument::Pad, chord + tone, Song::kStepsPerBar), 0, Desk(Instrument::Pad).gain,
                  (tone - 2) * 0.35f);
        }
        // Moves on only after all lines are placed, since they all count their steps from here.
        barStart_ += Song::kStepsPerBar;
    }

    AudioClip::Samples Master() {
        for (Wave* side : {&left_, &right_}) {
            // Bends loud peaks smoothly towards 1 where many notes add up. This changes the waves
            // in place, so it belongs after the last bar.
            for (float& sample : *side) sample = std::tanh(sample);
        }
        return Quantise({&left_, &right_}, 0.9f);
    }

private:
    static const Channel& Desk(Instrument instrument) { return kDesk[static_cast<int>(instrument)]; }

    void PlayLine(Instrument instrument, const std::string& line, int baseDegree) {
        constexpr int kEchoSteps = 3;
        const Channel& channel = Desk(instrument);
        for (std::size_t step = 0; step < line.size(); ++step) {
            const std::size_t degree = kDegreeSigns.find(line[step]);
            // Dashes and any other sign that is no degree start nothing.
            if (degree == kDegreeSigns.npos) continue;
            // Dashes lengthen the note before them: "0---2" holds the first for 4 steps. When they
            // run to the end of the line the search finds nothing, and the line's size ends the
            // note.
            const std::size_t end = Min(line.find_first_not_of('-', step + 1), line.size());
            const Wave& wave = Sound(instrument, baseDegree + static_cast<int>(degree), static_cast<int>(end - step));
            Place(wave, step, channel.gain, channel.pan);
            if (!channel.echoes) continue;
            // Two fainter repeats, right and then left, 3 and 6 steps later. They may fall into
            // the next bar: step 14 repeats at 17 and 20.
            Place(wave, step + kEchoSteps, channel.gain * 0.33f, 0.8f);
            Place(wave, step + 2 * kEchoSteps, channel.gain * 0.16f, -0.8f);
        }
    }

    void Place(const Wave& wave, std::size_t step, float gain, float pan) {
        const float at = static_cast<float>(barStart_ + step) * song_.StepSeconds();
        // Panning only turns down the far side: at 0.35 the left gets 0.65 of the gain and the
        // right all of it.
        Mix(left_, wave, at, gain * Min(1 - pan, 1.0f), true);
        Mix(right_, wave, at, gain * Min(1 + pan, 1.0f), true);
    }

    /// Each note is made once.
    const Wave& Sound(Instrument instrument, int degree, int steps) {
        // A missing key yields an empty wave, which marks a note still to be made. References into
        // a map stay valid as others are added.
        Wave& wave = notes_[{instrument, degree, steps}];
        if (wave.empty()) wave = Make(instrument, degree, steps * song_.StepSeconds());
        return wave;
    }

    Wave Make(Instrument instrument, int degree, float held) const {
        constexpr int kMinorScale[kOctave] = {0, 2, 3, 5, 7, 8, 10};
        // Bass degrees can be negative, so this must round down. Degree -9 gives octave -2 and
        // scale step 5, or -24 + 8 = -16 semitones; rounding towards zero would index before the
        // scale.
        const int octave = static_cast<int>(std::floor(static_cast<float>(degree) / kOctave));
        const float hz = NoteHz(song_.keyNote + 12 * octave + kMinorScale[degree - octave * kOctave]);
        switch (instrument) {
        case Instrument::Kick: return Thump(0.42f, 50);
        case Instrument::Snare: {
            Wave snare = Whoosh(0.35f, 3200, 1700, 0.001f);
            Mix(snare, Thump(0.14f, 175), 0, 0.6f);
            return snare;
        }
        // The length follows the note, so dashes after a hat let it ring on.
        case Instrument::Hat: return Whoosh(0.02f + held * 0.7f, 9500, 8000, 0.001f);
        // Ends a little early, which sets it apart from the next note.
        case Instrument::Bass: return kBass.Play(hz, held * 0.85f, song_.brightness);
        case Instrument::Pluck: return kPluck.Play(hz, held, song_.brightness);
        case Instrument::Lead: return kLead.Play(hz, held * 0.92f, song_.brightness);
        default: return kPad.Play(hz, held, song_.brightness);
        }
    }

    const Song& song_;
    Wave left_, right_;
    std::map<std::tuple<Instrument, int, int>, Wave> notes_;
    std::size_t barStart_ = 0; ///< in steps
};

struct Songbook {
    Song menu, race;
    RUVO_FIELDS(menu, race)
};

ClipPtr Record(const char* name, Song Songbook::*choice) {
    const Song song = LoadAsset<Songbook>("music.json").*choice;
    // The length comes from the same `Seconds` that sizes the waves in `Band`, so the two agree.
    // The lambda takes its own copy of the song, as this one ends with the call.
    return std::make_shared<AudioClip>(name, AudioClip::Layout{2, kRate, Frames(song.Seconds())},
                                       [song] { return song.Perform(); });
}

} // namespace

void Song::Section::Validate(JsonReader& reader) const {
    // `PlayBar` picks the melody line by the chord's index.
    reader.Require(melody.empty() || melody.size() == chords.size(), "melody", "needs one line for each chord");
    std::vector<std::string> lines = melody;
    lines.insert(lines.end(), {kick, snare, hat, bass, arpeggio});
    for (const std::string& line : lines) {
        // An empty line is a silent instrument. Any other length would not fit the fixed step from
        // bar to bar.
        reader.Require(line.empty() || line.size() == kStepsPerBar, line, "is not one bar of 16 steps");
    }
}

void Song::Validate(JsonReader& reader) const {
    reader.Require(tempo >= 40 && tempo <= 240, "tempo", "must be from 40 to 240");
    // `Seconds` and `Perform` look names up with `at`, which throws for an unknown one.
    for (const std::string& name : order) reader.Require(sections.contains(name), "order", "names no section: " + name);
}

float Song::Seconds() const {
    std::size_t bars = 0;
    // A section counts once for every time it is named, with one bar for each chord.
    for (const std::string& name : order) bars += sections.at(name).chords.size();
    return static_cast<float>(bars * kStepsPerBar) * StepSeconds();
}

AudioClip::Samples Song::Perform() const {
    // One band plays the whole song, so repeated sections reuse the notes it has already made.
    Band band(*this);
    for (const std::string& name : order) {
        const Section& section = sections.at(name);
        for (std::size_t bar = 0; bar < section.chords.size(); ++bar) band.PlayBar(section, bar);
    }
    return band.Master();
}

ClipPtr MenuMusic() {
    static const ClipPtr kClip = Record("menu music", &Songbook::menu);
    return kClip;
}

ClipPtr RaceMusic() {
    static const ClipPtr kClip = Record("race music", &Songbook::race);
    return kClip;
}

} // namespace ruvo::art
