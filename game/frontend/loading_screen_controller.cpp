/*
 * Runs each transition as a chain of callbacks: Close slides the panels in under a freeze, the
 * scene is switched behind them, and Open slides them out. isScreenLoading is raised before Close
 * and lowered when Open has finished, and both load methods refuse to start in between. Special
 * levels and plain scenes go through OpenOn, while an arena level waits in BuildLevel until its
 * builder reports completion. The Curtain freeze set by Close outlives the slide and is released
 * separately, by LetAnUnwatchedMatchRun, StartMatchSpeed or CheckTimeScale.
 */
#include "game/frontend/loading_screen_controller.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/player_prefs.hpp"
#include "engine/core/tween/tweens.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/core/game_system.hpp"
#include "game/core/game_time_scale.hpp"
#include "game/core/object_names.hpp"
#include "game/core/scene_names.hpp"
#include "game/frontend/tap_any_where_to_start.hpp"
#include "game/level/level_deserialize.hpp"
#include "game/match/game_controller.hpp"
#include "game/match/match_runner.hpp"
#include "services/reachability.hpp"

namespace {
void PlaySound(SoundManager::ESound sound) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->Play(sound, false, false);
}

std::shared_ptr<Tweener<Vector2>> SlideY(RectTransform* rect, float y, float duration) {
    // SetUpdate(true) runs the slide on unscaled time; otherwise the freeze set by Close would
    // stop the curtain halfway.
    return DOAnchorPos(rect, {rect->anchoredPosition().x, y}, duration)->SetEase(Ease::OutCubic)->SetUpdate(true);
}
}  // namespace

void LoadingScreenController::Awake() {
    DontDestroyOnLoad(gameObject());
    if (instance && instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    // Registration follows the duplicate check, so a second loading screen never takes over these
    // roles.
    ISceneLoader::Register(this, this);
    IDestroyOnLoadList::Register(this, this);
    // This first predicate counts only until another is subscribed, because CheckTimeScale keeps
    // the last answer.
    SubscribeTimeScale([this] { return isLoadDone; });
}

void LoadingScreenController::Start() {
    CanvasRect = gameObject()->GetComponent<RectTransform>();
    // Half the canvas height plus one unit is the travel of a panel. With a height of 1000 it is
    // 501, so a top panel resting at 500 closes at -1 and a bottom panel at -500 closes at 76,
    // thanks to its extra 75. The rest positions must be read while the curtain is open.
    if (CanvasRect) index = CanvasRect->size().y * 0.5f + 1.f;
    if (TopRect) TopBasePos = TopRect->anchoredPosition().y;
    if (BottomRect) BottomBasePos = BottomRect->anchoredPosition().y;
    TopTargetPos = TopBasePos - index;
    BottomTargetPos = BottomBasePos + index + 75.f;
    StartCoroutine(ConnectivityWatch());
}

void LoadingScreenController::Close(std::function<void()> callback) {
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
    if (SoundManager* sounds = SoundManager::Instance()) sounds->Pause(SoundManager::ESound::OnPlayMusic);
    GameTimeScale::Freeze(FreezeReason::Curtain);
    // The top panel carries the callback here. Without one, an unscaled delay of the same length
    // stands in, so the scene switch still happens.
    if (TopRect) SlideY(TopRect.get(), TopTargetPos, x)->OnComplete(std::move(callback));
    else Tweens::DelayedCall(x, std::move(callback), true)->SetOwner(this);
    if (BottomRect) SlideY(BottomRect.get(), BottomTargetPos, x);
    PlaySound(SoundManager::ESound::Close);
}

void LoadingScreenController::Open(std::function<void()> callback) {
    auto opened = [self = Ref<LoadingScreenController>(this), callback = std::move(callback)] {
        if (!self) return;
        // The callback runs while isScreenLoading is still true, so a load requested from it is
        // refused. Listeners of afterLoad run after the flag is cleared and may start one.
        if (callback) callback();
        self->isScreenLoading = false;
        self->afterLoad.Invoke();
        // The banner hidden by Close returns only outside a match.
        if (!GameController::Instance())
            if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
    };
    if (TopRect) SlideY(TopRect.get(), TopBasePos, x);
    // In opening, the bottom panel reports the end, with the same delay as a fallback.
    if (BottomRect) SlideY(BottomRect.get(), BottomBasePos, x)->OnComplete(std::move(opened));
    else Tweens::DelayedCall(x, std::move(opened), true)->SetOwner(this);
    PlaySound(SoundManager::ESound::Open);
}

void LoadingScreenController::DestroyQueued() {
    while (!DestroyOnLoad.empty()) {
        // Each entry leaves the list before its object is destroyed, so the loop always shrinks
        // and also picks up entries added meanwhile. Empty references are dropped.
        Ref<GameObject> item = DestroyOnLoad.front();
        DestroyOnLoad.erase(DestroyOnLoad.begin());
        if (item) Destroy(item.get());
    }
}

bool LoadingScreenController::LoadScene(const std::string& sceneName, std::function<void()> OnLoadComplete) {
    if (isScreenLoading) return false;
    if (!SceneManager::HasScene(sceneName)) {
        GameController* match = GameController::Instance();
        if (!match) {
            Debug::LogError("The scene \"" + sceneName + "\" is not there yet; staying where we are");
            return false;
        }
        Debug::LogWarning("The scene \"" + sceneName + "\" is not there yet; level " + std::to_string(match->Level()) +
                          " is played again");
        // isScreenLoading is still false at this point, so LoadLevel's own guard lets the replay
        // through.
        return LoadLevel(match->Level());
    }
    // Raised before the slide begins, so a second tap during the 0.7 s of closing is refused.
    isScreenLoading = true;
    DestroyQueued();
    Close([self = Ref<LoadingScreenController>(this), sceneName, OnLoadComplete = std::move(OnLoadComplete)] {
        if (self) self->OpenOn(sceneName, OnLoadComplete, {});
    });
    return true;
}

void LoadingScreenController::LoadSceneThen(const std::string& sceneName, std::function<void()> whenLoaded) {
    // Not polled a frame later: by then the new scene's objects have started, and a match begun after
    // its tanks started gives them the stats of tank level 1 whatever the level.
    SceneManager::LoadSceneAsync(sceneName)->completed.push_back(
        [self = Ref<LoadingScreenController>(this), whenLoaded = std::move(whenLoaded)] {
            if (self) whenLoaded();
        });
}

void LoadingScreenController::OpenOn(const std::string& sceneName, std::function<void()> OnLoadComplete,
                                     std::function<void()> onOpened) {
    // Capturing plain this relies on LoadSceneThen, which calls whenLoaded only while this object
    // exists.
    LoadSceneThen(sceneName, [this, OnLoadComplete = std::move(OnLoadComplete), onOpened = std::move(onOpened)] {
        if (OnLoadComplete) OnLoadComplete();
        Open(onOpened);
    });
}

bool LoadingScreenController::LoadLevel(int Level) {
    if (isScreenLoading) return false;
    const std::string handBuilt = SceneNames::HandBuiltLevel(Level);
    // A listed level whose scene is not registered falls through to the arena path below.
    if (std::count(SpecialLevel.begin(), SpecialLevel.end(), Level) > 0) {
        if (SceneManager::HasScene(handBuilt)) {
            Debug::Log("Load level " + std::to_string(Level));
            isScreenLoading = true;
            DestroyQueued();
            Close([self = Ref<LoadingScreenController>(this), handBuilt] {
                if (!self) return;
                auto startMatch = [] {
                    GameObject* holder = GameObject::Find(ObjectNames::GameController);
                    GameController* match = holder ? holder->GetComponent<GameController>() : nullptr;
                    if (match) {
                        // Init comes before the release check, which needs a live match. Both run
                        // right after the scene switch, ahead of the new objects' Start.
                        match->Init();
                        LetAnUnwatchedMatchRun();
                    } else
                        Debug::LogError(std::string("The level scene has no \"") + ObjectNames::GameController +
                                        "\" to start the match with");
                };
                // startMatch runs behind the closed curtain; the last argument waits until the
                // panels are open again.
                self->OpenOn(handBuilt, startMatch, [self] {
                    if (self) self->StartMatchSpeed();
                });
            });
            return true;
        }
        Debug::LogWarning("The scene \"" + handBuilt + "\" is not there; the level is built from the level file");
    }
    // The record and the arena are checked before any state changes, so a refusal leaves the
    // curtain open and the queued objects alive.
    if (!FindLevelRecord(Level)) return false;
    if (!SceneManager::HasScene(SceneNames::Arena)) {
        Debug::LogError(std::string("The arena scene \"") + SceneNames::Arena + "\" is not registered");
        return false;
    }
    Debug::Log("Load scene " + std::to_string(Level));
    isScreenLoading = true;
    DestroyQueued();
    Close([self = Ref<LoadingScreenController>(this), Level] {
        // OpenOn would open the curtain straight after the switch; the arena still has to be
        // built, so BuildLevel opens it instead.
        if (self) self->LoadSceneThen(SceneNames::Arena, [self, Level] { self->BuildLevel(Level); });
    });
    return true;
}

void LoadingScreenController::BuildLevel(int level) {
    GameObject* holder = GameObject::Find(ObjectNames::LevelDeserialize);
    auto* builder = holder ? holder->GetComponent<LevelDeserialize>() : nullptr;
    if (!builder) {
        Debug::LogError(std::string("The arena scene has no \"") + ObjectNames::LevelDeserialize +
                        "\" to build the level with");
        // Opening even without a builder clears isScreenLoading, so another load can be requested.
        Open();
        return;
    }
    // Added before Init, so a build that completes inside that call is still heard.
    builder->OnInitComplete.AddListener([self = Ref<LoadingScreenController>(this)] {
        if (!self) return;
        LetAnUnwatchedMatchRun();
        self->Open([self] { self->StartMatchSpeed(); });
    });
    builder->Init(GameSystem::GetScene(level));
}

void LoadingScreenController::LetAnUnwatchedMatchRun() {
    // Releases only the curtain's hold, and only when a match exists that starts without a tap.
    if (GameController::Instance() && TapAnyWhereToStart::StartsAtOnce()) GameTimeScale::Release(FreezeReason::Curtain);
}

void LoadingScreenController::StartMatchSpeed() {
    // While the overlay is present, the freeze is left for it to end; outside a match there is no
    // speed to set.
    if (FindObjectOfType<TapAnyWhereToStart>() || !GameController::Instance()) return;
    // The base speed is set while the freeze still holds, so play resumes at that speed from its
    // first moment.
    GameController::SetBaseTimeScale(GameController::BaseTimeScale());
    GameTimeScale::Release(FreezeReason::Curtain);
}

bool LoadingScreenController::HasRaidBossMusic(int level) const {
    return std::count(LevelWithRaidBossMusic.begin(), LevelWithRaidBossMusic.end(), level) > 0;
}

void LoadingScreenController::SubscribeTimeScale(subscribeTimeScale predicate) {
    subTimeScale.push_back(std::move(predicate));
}

bool LoadingScreenController::CheckTimeScale() {
    bool answer = false;
    // Every predicate is called but each answer overwrites the one before: true then false gives
    // false. With no predicates the answer is false.
    for (const subscribeTimeScale& predicate : subTimeScale) answer = predicate();
    if (!answer) return false;
    GameTimeScale::Release(FreezeReason::Curtain);
    return true;
}

void LoadingScreenController::PopUpText(const std::string& content, float duration) {
    Debug::Log("playi");
    // The running fade is killed first, or two sequences would drive the same alpha.
    if (isShowing && seq) seq->Kill(false);
    isShowing = true;
    if (popUpText) popUpText->text = content;
    if (!cvgroup) return;
    seq = Tweens::NewSequence();
    // The fades add 0.6 s, so a duration of 1 keeps the toast up for 1.6 s in all. Unscaled time
    // lets it play while the game is frozen.
    seq->Append(DOFade(cvgroup.get(), 1.f, 0.3f))
        ->AppendInterval(duration)
        ->Append(DOFade(cvgroup.get(), 0.f, 0.3f))
        ->SetUpdate(true)
        ->SetOwner(this)
        ->OnComplete([self = Ref<LoadingScreenController>(this)] {
            if (self) self->isShowing = false;
        });
}

Coroutine LoadingScreenController::ConnectivityWatch() {
    // Read once, when Start launches the watch; at 0 the watch ends and is not launched again by
    // this object.
    if (PlayerPrefs::GetInt("tut", 0) == 0) co_return;
    // The check is awaited, not started beside the last one: an offline check runs until the
    // network returns, and only one may toast at a time.
    while (true) {
        co_await ConnectivityCheck();
        co_await WaitForSecondsRealtime(3.f);
    }
}

Coroutine LoadingScreenController::ConnectivityCheck() {
    // A device that is online at the start of a check leaves here, so the "Connected" toast
    // follows only a check that began offline.
    if (Reachability::IsReachable()) co_return;
    while (true) {
        if (Reachability::IsReachable()) {
            PopUpText("Internet Connected!", 1.f);
            if (BlockPanel) BlockPanel->SetActive(false);
            co_return;
        }
        PopUpText("No Internet!", 1.f);
        if (BlockPanel) BlockPanel->SetActive(true);
        // The wait is in real time, so it also ends while the game is frozen. The next toast comes
        // after 1 s and replaces the previous one before its 1.6 s are over.
        co_await WaitForSecondsRealtime(1.f);
    }
}
