#pragma once
// Writes music as text: "A2 - . E3" plays A2 for two steps, rests a step, then plays E3.
#include <string_view>

#include "engine/audio/clip_builder.hpp"

class NotePattern {
public:
    // Frequency of a note name in equal temperament: "A4" is 440 Hz; sharps "C#3", flats "Bb2",
    // octaves 0-9. 0 for anything else.
    static float Frequency(std::string_view note);

    // Mixes `pattern` into `builder` with `tone` from `start`, one blank-separated token per step of
    // `stepSeconds`: a note name starts a note, "-" holds the previous one a step longer, "." rests,
    // "|" (a bar line) takes no time. Each note sounds for `legato` of its steps. Logs a warning for
    // each token it cannot read and treats it as a rest. Returns the time just after the last step.
    static float Render(ClipBuilder& builder, Tone tone, float start, float stepSeconds, std::string_view pattern,
                        float legato = 0.9f);
};
