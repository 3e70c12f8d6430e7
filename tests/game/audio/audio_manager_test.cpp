/*
 * Exercises the manager that owns one audio source per sound record, from its creation to pausing
 * and muting. Each test starts its own engine and builds the manager through one helper, which
 * fills in the records before the component comes to life. The results are read from the sources
 * in its Playlist, from the engine's current mixer and from captured log lines. It also checks
 * that the manager outlives a scene change and that a later one gives way to the first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_mixer.hpp"
#include "engine/core/core.hpp"
#include "game/audio/audio_manager.hpp"

namespace {
// 500 samples at 1000 per second make half a second of a constant, quiet signal, long enough to be
// still playing when a test looks at it.
std::shared_ptr<const AudioClip> Clip(const std::string& name) {
    return std::make_shared<const AudioClip>(name, 1000, std::vector<float>(500, 0.2f));
}

// Three records, the middle one looping, each sending to its own bus.
std::vector<Sound> ThreeSounds() {
    std::vector<Sound> sounds(3);
    const char* names[] = {"theme", "horn", "step"};
    for (int i = 0; i < 3; ++i) {
        sounds[i].name = names[i];
        sounds[i].clip = Clip(names[i]);
        sounds[i].loop = i == 1;
        sounds[i].mixerGroup = std::make_shared<AudioMixerGroup>(AudioMixerGroup{names[i]});
    }
    return sounds;
}

// An AudioManager built the way a scene builds it: records first, then creation.
AudioManager* MakeManager(const std::string& object = "Audio") {
    // Holds back the component's start until the function returns. Without it the manager would
    // start inside AddComponent, with `sounds` still empty, and would make no sources.
    LifecycleBatch batch;
    auto* m = GameObject::Create(object)->AddComponent<AudioManager>();
    m->sounds = ThreeSounds();
    return m;
}

TEST(AudioManagerTest, MakesOneIdleSourcePerRecordInOrderAndStaysAcrossScenes) {
    Engine engine;
    // An empty scene is enough: loading it clears away the old scene's ordinary objects, and the
    // manager has to survive that.
    SceneManager::RegisterScene("GameMenu", [] {});
    AudioManager* m = MakeManager();
    EXPECT_EQ(AudioManager::instance, m);
    ASSERT_EQ(m->Playlist.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        AudioSource* s = m->Playlist[i].get();
        EXPECT_EQ(m->sounds[i].source, s);
        EXPECT_EQ(s->clip, m->sounds[i].clip);
        EXPECT_EQ(s->loop, m->sounds[i].loop);
        EXPECT_FALSE(s->playOnAwake);
        EXPECT_EQ(s->outputAudioMixerGroup, m->sounds[i].mixerGroup);
        EXPECT_EQ(s->gameObject(), m->gameObject());
    }
    engine.Step();
    EXPECT_TRUE(SoundMixer::Current().Voices().empty());
    SceneManager::LoadScene("GameMenu");
    engine.Step();
    EXPECT_TRUE(AudioManager::instance);
}

TEST(AudioManagerTest, ALaterManagerRemovesItsOwnObject) {
    Engine engine;
    AudioManager* first = MakeManager();
    // A Ref turns false once its object is destroyed, so it can still be tested after the step,
    // where a raw pointer could not.
    Ref<GameObject> second = MakeManager("Audio 2")->gameObject();
    engine.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(AudioManager::instance, first);
}

TEST(AudioManagerTest, PausingSetsFullVolumeAndLeavesEverySourcePlaying) {
    Engine engine;
    AudioManager* m = MakeManager();
    for (auto& s : m->Playlist) s->Play();
    // "theme" is already playing, and the voice count stays at three, so playing it again does not
    // add a second voice.
    m->Play("theme");
    EXPECT_EQ(SoundMixer::Current().Voices().size(), 3u);
    // A value other than 1 is set before each call, so that a reading of 1 afterwards must come
    // from the call itself.
    SoundMixer::Current().SetListenerVolume(0.3f);
    m->PauseAll();
    EXPECT_FLOAT_EQ(SoundMixer::Current().ListenerVolume(), 1.f);
    SoundMixer::Current().SetListenerVolume(0.3f);
    m->Pause("theme");
    EXPECT_FLOAT_EQ(SoundMixer::Current().ListenerVolume(), 1.f);
    for (auto& s : m->Playlist) EXPECT_TRUE(s->isPlaying());
}

TEST(AudioManagerTest, MuteSwitchesTheSourcesAndLogsTheSceneOncePerSourceOnlyInLevels) {
    struct Case {
        const char* scene;
        int lines;
    };
    for (Case c : {Case{"Lv 3", 3}, Case{"GameMenu", 0}}) {
        Engine engine;
        AudioManager* m = nullptr;
        // The manager is made while the named scene loads, because the log lines depend on the
        // scene it runs in.
        SceneManager::RegisterScene(c.scene, [&] { m = MakeManager(); });
        engine.Scenes().LoadNow(c.scene);
        // Capturing starts after loading, so lines written while the scene is built do not count.
        LogCapture log;
        m->Mute(true);
        for (auto& s : m->Playlist) EXPECT_FALSE(s->enabled());
        m->Mute(false);
        for (auto& s : m->Playlist) EXPECT_TRUE(s->enabled());
        // Both Mute calls log once per source: three sources and two calls give 6 lines in the
        // level, and none in the menu. The next check rules out lines that lack the scene's name.
        EXPECT_EQ(log.Count(c.scene), 2 * c.lines) << c.scene;
        EXPECT_EQ(static_cast<int>(log.Entries().size()), 2 * c.lines) << c.scene;
    }
}
}  // namespace
