#pragma once
// The one persistent loading screen: a two-panel curtain that closes over the screen (freezing the
// game), a scene load behind it, and the curtain opening again. For levels it picks a hand-built
// "Lv N" scene or the arena scene "test" built from the level file. It also keeps the level lists
// the match reads, the objects to destroy before each load, the time-scale hand-off of the
// tap-to-start overlay, a short toast, and a watch that blocks play while the device is offline.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/core.hpp"
#include "engine/core/tween/sequence.hpp"
#include "engine/input/listener_list.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/core/i_destroy_on_load_list.hpp"
#include "game/match/i_scene_loader.hpp"

class LoadingScreenController : public Component, public ISceneLoader, public IDestroyOnLoadList {
public:
    using subscribeTimeScale = std::function<bool()>;
    using AfterLoad = std::function<void()>;

    Ref<RectTransform> TopRect;
    Ref<RectTransform> BottomRect;
    Ref<RectTransform> CanvasRect;
    float TopBasePos = 0.f;
    float BottomBasePos = 0.f;
    float TopTargetPos = 0.f;
    float BottomTargetPos = 0.f;
    bool isLoadDone = false;
    Ref<Text> popUpText;
    Ref<CanvasGroup> cvgroup;
    std::vector<int> SpecialLevel;
    std::vector<int> LevelWithRaidBossMusic;
    Ref<GameObject> BlockPanel;
    std::vector<Ref<GameObject>> DestroyOnLoad;
    bool isScreenLoading = false;
    float index = 0.f;
    std::vector<subscribeTimeScale> subTimeScale;
    // Seconds of unscaled time each curtain movement takes.
    float x = 0.7f;
    ListenerList<> afterLoad;
    bool isShowing = false;
    std::shared_ptr<Sequence> seq;

    // The live loading screen, or nullptr when none was created.
    static LoadingScreenController* Instance() { return instance.get(); }

    // Closes the curtain, switches to `sceneName`, runs `OnLoadComplete` (may be empty) and opens.
    // Ignored while a transition runs; an unregistered scene logs a line and replays the running
    // level instead (or changes nothing when no match runs). True when a transition started.
    bool LoadScene(const std::string& sceneName, std::function<void()> OnLoadComplete = {}) override;
    // Closes the curtain and starts `Level`: its hand-built scene when it is a special level whose
    // scene exists, else the arena built from its record. The curtain opens once the match has
    // started. Ignored while a transition runs; a level with no record logs an error and changes
    // nothing. True when a transition started.
    bool LoadLevel(int Level) override;
    // True when `level` is in LevelWithRaidBossMusic.
    bool HasRaidBossMusic(int level) const override;
    // Appends `item` to DestroyOnLoad.
    void AddDestroyOnLoad(GameObject* item) override { DestroyOnLoad.emplace_back(item); }
    // Predicates are asked in order and never removed.
    void SubscribeTimeScale(subscribeTimeScale predicate);
    // The last predicate decides: true ends the curtain's freeze (other reasons may still hold).
    bool CheckTimeScale();
    // Shows `content` for `duration` seconds of unscaled time (plus the fades), replacing any toast.
    void PopUpText(const std::string& content, float duration);

    // Survives scene changes; a second loading screen destroys its own object.
    void Awake() override;
    // Reads the open panel layout and starts the connectivity watch.
    void Start() override;

private:
    static inline Ref<LoadingScreenController> instance;

    void Close(std::function<void()> callback);
    void Open(std::function<void()> callback = {});
    void DestroyQueued();
    // A waiting tap-to-start overlay raises the time scale itself; a level without one (or whose
    // overlay already let play begin) runs at the chosen speed once the curtain has opened.
    void StartMatchSpeed();
    // A match that nobody can tap to start plays from the frame after it was built, as a level built
    // at once does, while the curtain opens over it.
    static void LetAnUnwatchedMatchRun();
    // Switches to `sceneName` at the end of this frame and runs `whenLoaded` right after the switch,
    // before any object of the new scene has started.
    void LoadSceneThen(const std::string& sceneName, std::function<void()> whenLoaded);
    // Switches to `sceneName`, runs `OnLoadComplete` (may be empty) and opens the curtain, then `onOpened`.
    void OpenOn(const std::string& sceneName, std::function<void()> OnLoadComplete, std::function<void()> onOpened);
    // Builds `level` into the freshly loaded arena scene and opens the curtain once it has started.
    void BuildLevel(int level);
    Coroutine ConnectivityWatch();
    Coroutine ConnectivityCheck();
};
