/*
 * Turns a line of note names into tones mixed into a clip builder. Render walks the tokens with a
 * running clock and keeps one note pending, because a later hold can still lengthen it. That note
 * reaches the builder only when the next note, a rest, an unreadable token or the end of the
 * pattern flushes it. Frequency decides what counts as a note, with 0 meaning none.
 */
#include "engine/audio/note_pattern.hpp"

#include <cmath>
#include <string>

#include "engine/core/debug.hpp"

float NotePattern::Frequency(std::string_view note) {
    if (note.size() < 2 || note.size() > 3) return 0.f;
    static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    char letter = note[0];
    if (letter < 'A' || letter > 'G') return 0.f;
    int semitone = kSemitoneOfLetter[letter - 'A'];
    size_t pos = 1;
    if (note.size() == 3) {
        if (note[1] == '#') ++semitone;
        else if (note[1] == 'b') --semitone;
        else return 0.f;
        pos = 2;
    }
    char octave = note[pos];
    if (octave < '0' || octave > '9') return 0.f;
    // A4 gives (4 + 1) * 12 + 9 = 69, the reference pitch, so the exponent below is 0. Flats may
    // cross the octave: "Cb4" gives 59, just like "B3".
    int midi = (octave - '0' + 1) * 12 + semitone;
    return 440.f * std::pow(2.f, static_cast<float>(midi - 69) / 12.f);
}

float NotePattern::Render(ClipBuilder& builder, Tone tone, float start, float stepSeconds, std::string_view pattern,
                          float legato) {
    float time = start;
    float noteStart = 0.f;
    float noteHz = 0.f;
    int noteSteps = 0;
    auto flush = [&] {
        if (noteSteps > 0) {
            tone.startHz = noteHz;
            // Two steps of 0.25 s at legato 0.9 hold the note for 0.45 s.
            builder.Add(tone, noteStart, stepSeconds * static_cast<float>(noteSteps) * legato);
        }
        noteSteps = 0;
    };

    size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] == ' ') {
            ++i;
            continue;
        }
        size_t end = pattern.find(' ', i);
        if (end == std::string_view::npos) end = pattern.size();
        std::string_view token = pattern.substr(i, end - i);
        i = end;

        if (token == "|") continue;
        if (token == "-") {
            // With no note pending, a hold just lets a silent step pass.
            if (noteSteps > 0) ++noteSteps;
        } else if (token == ".") {
            flush();
        } else if (float hz = Frequency(token); hz > 0.f) {
            flush();
            noteStart = time;
            noteHz = hz;
            noteSteps = 1;
        } else {
            Debug::LogWarning("Unknown note '" + std::string(token) + "' in a note pattern");
            flush();
        }
        time += stepSeconds;
    }
    flush();
    return time;
}
