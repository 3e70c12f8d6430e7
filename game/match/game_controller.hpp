#pragma once
// The match controller of a level scene: the match state and its entry actions, the stage sequence,
// the enemy counter, the level label, the match timer and the registry of named object pools.
// The level and both counters live in the label texts ("Lv 12", "4 / 5"), not in fields.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/core.hpp"
#include "engine/core/pool.hpp"
#include "engine/input/listener_list.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/core/stage.hpp"
#include "game/match/game_state.hpp"

class GameController : public Component {
public:
    using OnGameDoneEvent = std::function<void()>;
    using Star1WinCondition = std::function<bool()>;
    using Star2WinCondition = std::function<bool()>;
    using Star3WinCondition = std::function<bool()>;
    // The pools tanks and bullets recycle their effects and bullets through.
    using GameObjectPool = Pool<Ref<GameObject>>;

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
    Star1WinCondition star1WinCondition;
    Star2WinCondition star2WinCondition;
    Star3WinCondition star3WinCondition;

    // The running match controller, or nullptr once its scene is gone.
    static GameController* Instance() { return instance.get(); }

    GameState GetGameState() const { return gameState; }
    // Stores the state, then runs its entry action (again, if the state is unchanged).
    void SetGameState(GameState value);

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
    int CheckMonsterLeft();

    // False, keeping the earlier pool, when `name` is taken.
    bool AddPool(const std::string& name, std::shared_ptr<GameObjectPool> pool);
    // The pool registered under `name`; nullptr, with the warning "Pool not found", otherwise.
    std::shared_ptr<GameObjectPool> GetPool(const std::string& name);
    // Gives `temp` back to the named pool after `time` seconds of game time.
    void Release(const std::string& name, GameObject* temp, float time);

    // Becomes the running controller, or destroys its own object when one is already live.
    void Awake() override;
    void Update() override;

private:
    Coroutine StageSequence();
    Coroutine ReleaseLater(std::string name, Ref<GameObject> temp, float delay);
    Coroutine EndGame(Ref<GameObject> OpenMenu);
    void SaveStar();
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
    int currentStage = -1;
};
