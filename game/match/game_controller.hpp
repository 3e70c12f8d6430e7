#pragma once
// The match controller of a level scene: the match state and its entry actions, the stage sequence,
// the enemy counter, the level label, the match timer and the registry of named object pools.
// The level and both counters live in the label texts ("Lv 12", "4 / 5"), not in fields.
// The end of a match (result menus, stars, pause, game speeds, leaving) is game_controller_end.cpp.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/core.hpp"
#include "engine/input/listener_list.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/core/game_state.hpp"
#include "game/core/i_match_events.hpp"
#include "game/core/i_pool_registry.hpp"
#include "game/core/stage.hpp"

class GameController : public Component, public IPoolRegistry, public IMatchEvents {
public:
    using OnGameDoneEvent = std::function<void()>;
    using Star1WinCondition = std::function<bool()>;
    using Star2WinCondition = std::function<bool()>;
    using Star3WinCondition = std::function<bool()>;
    // The pools tanks and bullets recycle their effects and bullets through.
    using GameObjectPool = IPoolRegistry::GameObjectPool;

    ListenerList<> onGameDone;
    bool IgnoreTankLevelChange = false;
    std::vector<Stage> stage;
    std::map<std::string, std::shared_ptr<GameObjectPool>> PoolController;
    Ref<GameObject> Player;
    Ref<GameObject> MobileController;
    Ref<GameObject> TapToStart;
    Ref<Text> level;
    Ref<Text> numberOfMonsterLeft;
    SpritePtr x1, x2;
    Ref<GameObject> PauseMenu, LoseMenu, WinMenu;
    Ref<GameObject> PopUpMenu;
    // Game seconds between the end of one stage and the start of the next.
    float TimeBetweenSpawn = 3.f;
    std::vector<Ref<Button>> WinButtons;
    float time = 0.f;
    Ref<GameObject> LevelGO, SpeedUpBtn, GameUI;
    bool isInit = false;
    bool isPaused = false;
    bool flag = false;
    Ref<GameObject> Star1, Star2, Star3;
    // A win earns one star whatever the health left, two from 40 % of the bar, three from 70 %.
    Star1WinCondition star1WinCondition = [] { return PlayerHealthFraction() >= 0.f; };
    Star2WinCondition star2WinCondition = [] { return PlayerHealthFraction() >= 0.4f; };
    Star3WinCondition star3WinCondition = [] { return PlayerHealthFraction() >= 0.7f; };

    // The running match controller, or nullptr once its scene is gone.
    static GameController* Instance() { return instance.get(); }

    GameState GetGameState() const { return gameState; }
    // Stores the state, then runs its entry action (again, if the state is unchanged). Once the
    // match is won or lost, a later Win or Lose is ignored; Start begins a new match.
    void SetGameState(GameState value) override;
    // The level after `level`; the highest level number has none after it and stays itself.
    static int LevelAfter(int level);

    // The chosen game speed, shared by every match of the run.
    static float BaseTimeScale() { return baseTimeScale; }
    // Stores the speed, shows its face on the speed button (x1 or x2; any other speed keeps the
    // face) and sets the global time scale to it.
    static void SetBaseTimeScale(float value);
    // The player's health bar amount over its maximum; not a number without a player's tank.
    static float PlayerHealthFraction();

    // Toggles the pause menu, freezing the game behind it and showing the banner; resuming goes back
    // to the chosen speed. Pausing is refused once the match is won or lost.
    void Pause();
    // Switches between the two game speeds, reports the change and stores the new speed.
    void SpeedUp();
    // Leaves for the level picker (closing the menus through the PreStart state).
    void ChooseLevel();
    void BackToMenu();
    // Plays this level again.
    void Replay();
    // Plays the next level, or goes to the level picker after the last one.
    void NextLevel();
    // Hides the in-game UI and the controls, or shows them again, by turns.
    void TurnOffUI();
    // Asks the ad manager for an interstitial, capping applied.
    void AdsInter();
    // Opens the platform's store-review prompt.
    void RateUs();
    // Each replaces the rule for that star.
    void SubscribeStar1(Star1WinCondition condition) { star1WinCondition = std::move(condition); }
    void SubscribeStar2(Star2WinCondition condition) { star2WinCondition = std::move(condition); }
    void SubscribeStar3(Star3WinCondition condition) { star3WinCondition = std::move(condition); }
    // Stars this match earned (0 until it is won); readable as soon as the match is won, before the
    // stars have popped in.
    int StarsEarned() const { return starsEarned; }

    // The number after "Lv " in the level label; 0 when the label does not read that way.
    int Level() const;
    void SetLevel(int value);
    // Word 0 and word 2 of the counter label "{left} / {maximum}"; writing one keeps the other.
    int NumberOfMonsterLeft() const;
    void SetNumberOfMonsterLeft(int value);
    int MaximumNumberOfMonster() const;
    void SetMaximumNumberOfMonster(int value);

    // The stage being played; nullptr before the first stage starts.
    Stage* CurrentStage();

    // Starts the match; the first stage is switched on before this returns.
    void Init();
    // Recounts the enemies left (current stage's active ones plus every later stage's), shows and
    // returns the count; before the first stage has started every stage counts in full.
    int CheckMonsterLeft() override;
    GameObject* PlayerObject() const override { return Player.get(); }

    bool HasPool(const std::string& name) const override { return PoolController.count(name) > 0; }
    // False, keeping the earlier pool, when `name` is taken.
    bool AddPool(const std::string& name, std::shared_ptr<GameObjectPool> pool) override;
    // The pool registered under `name`; nullptr, with the warning "Pool not found", otherwise.
    std::shared_ptr<GameObjectPool> GetPool(const std::string& name) override;
    // Gives `temp` back to the named pool after `time` seconds of game time.
    void Release(const std::string& name, GameObject* temp, float time) override;

    // Becomes the running controller, or destroys its own object when one is already live.
    void Awake() override;
    void Update() override;
    // A match gone with its scene holds the game neither paused nor ended.
    void OnDestroy() override;
    // The app going to the background opens the pause menu (when pausing is allowed); coming back
    // leaves it open for the player to resume.
    void OnApplicationPause(bool pauseStatus) override;

private:
    Coroutine StageSequence();
    Coroutine ReleaseLater(std::string name, Ref<GameObject> temp, float delay);
    Coroutine EndGame(Ref<GameObject> OpenMenu);
    void SaveStar();
    void TurnOffAllMenu();
    void EnterWin();
    void EnterLose();
    void EnterStart();
    void EnterPreStart();
    void SetPlayerTankLevel();
    void PlayLevelMusic();
    void WriteCounter(int left, int maximum);

    static inline Ref<GameController> instance;
    // The zero state, as before any match has started.
    GameState gameState = GameState::Lose;
    static inline float baseTimeScale = 1.f;
    int starsEarned = 0;
    int currentStage = -1;
    // Won or lost, until the next Start.
    bool decided = false;
};
