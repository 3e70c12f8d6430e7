/*
 * Puts a recording back end under a SoundMixer and compares the exact list of calls it receives.
 * The mixer owns the back end, so the calls go into vectors owned by the test, which can still be
 * read after the back end has been replaced. Order matters in these lists: a voice is started
 * before it is paused or given a new volume.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_mixer.hpp"
#include "tests/engine/audio/test_clip.hpp"

namespace {
// Records what the mixer tells its back end, one line per call.
class RecordingBackend final : public AudioBackend {
public:
    // Keeps a reference, so the vector must outlive the mixer; the tests declare it first.
    explicit RecordingBackend(std::vector<std::string>& out) : calls(out) {}
    void Start(int id, const std::shared_ptr<const AudioClip>& clip, float pitch, bool loop, float volume) override {
        calls.push_back("start " + std::to_string(id) + " " + clip->name() + " pitch " + Num(pitch) +
                        (loop ? " loop" : "") + " vol " + Num(volume));
    }
    void SetPaused(int id, bool paused) override {
        calls.push_back((paused ? "pause " : "resume ") + std::to_string(id));
    }
    void SetVolume(int id, float volume) override { calls.push_back("vol " + std::to_string(id) + " " + Num(volume)); }
    void Stop(int id) override { calls.push_back("stop " + std::to_string(id)); }

private:
    // Hundredths as a whole number, so 0.5 becomes "50" and no float formatting gets into the
    // expected text.
    static std::string Num(float v) { return std::to_string(static_cast<int>(v * 100 + 0.5f)); }
    std::vector<std::string>& calls;
};

TEST(AudioBackendWiringTest, TheBackEndHearsEveryStateChangeOfTheMixer) {
    std::vector<std::string> calls;
    SoundMixer mixer;
    mixer.UseBackend(std::make_unique<RecordingBackend>(calls));
    mixer.AddGroup({.name = "hit", .variations = {TestClip("hit", 0.25f)}, .volume = 0.5f});
    mixer.AddGroup({.name = "music", .variations = {TestClip("loop", 1.f)}, .loop = true});

    mixer.MuteAll();
    // Muted sounds still start, at volume 0, so that unmuting can bring them in with "vol 1 50"
    // and "vol 2 100".
    mixer.PlaySound("hit");
    mixer.PlaySound("music");
    mixer.UnmuteAll();
    mixer.PauseGroup("music");
    // The group is already paused, so this second call must send nothing.
    mixer.PauseGroup("music");
    // 0.3 s is past the end of the 0.25 s hit, which is stopped; the paused loop stays.
    mixer.Advance(0.3f);
    mixer.UnpauseAll();

    EXPECT_EQ(calls, (std::vector<std::string>{"start 1 hit pitch 100 vol 0", "start 2 loop pitch 100 loop vol 0",
                                               "vol 1 50", "vol 2 100", "pause 2", "stop 1", "resume 2"}));
}

TEST(AudioBackendWiringTest, ANewBackEndTakesOverTheVoicesStillPlaying) {
    std::vector<std::string> first, second;
    SoundMixer mixer;
    mixer.UseBackend(std::make_unique<RecordingBackend>(first));
    mixer.AddGroup({.name = "music", .variations = {TestClip("loop", 1.f)}, .loop = true});
    mixer.PlaySound("music");
    mixer.PauseAll();
    // The old back end is told to stop the voice, then the new one gets a start followed by a
    // pause, because the voice was paused when it changed hands.
    mixer.UseBackend(std::make_unique<RecordingBackend>(second));
    EXPECT_EQ(first.back(), "stop 1");
    EXPECT_EQ(second, (std::vector<std::string>{"start 1 loop pitch 100 loop vol 100", "pause 1"}));
}
}  // namespace
