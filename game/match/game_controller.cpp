/*
 * Runs one match from its first stage to its result. Init enters Start, settles the level label
 * and launches StageSequence, which switches the stages on one after another and requests Win once
 * the last is cleared. SetGameState is the gate for every result: it lets the first one through,
 * and the entry action then updates the progress, launches EndGame and, for a win, fires
 * onGameDone. The level and the enemy counts exist as label text, so reading them means parsing
 * and writing them means rebuilding the label.
 */
#include "game/match/game_controller.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

#include "engine/core/player_prefs.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/analytics/handle_fire_base.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/core/game_system.hpp"
#include "game/core/game_time_scale.hpp"
#include "game/match/i_scene_loader.hpp"
#include "game/match/popup_modifier.hpp"
#include "game/tanks/i_destroyable.hpp"
#include "game/tanks/i_player_tank.hpp"
#include "game/tanks/tank_upgrade_levels.hpp"

namespace {
// Words of `text` split at every single space, as the labels are read: two spaces in a row give
// an empty word.
std::vector<std::string_view> SplitAtSpaces(std::string_view text) {
    std::vector<std::string_view> words;
    size_t start = 0;
    while (true) {
        size_t space = text.find(' ', start);
        words.push_back(text.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start));
        if (space == std::string_view::npos) return words;
        start = space + 1;
    }
}

// Word `index` of `text` as a whole integer (an optional sign, then digits only).
bool ReadIntWord(std::string_view text, size_t index, int& value) {
    auto words = SplitAtSpaces(text);
    if (index >= words.size()) return false;
    std::string_view word = words[index];
    // from_chars accepts a minus but no plus, so one plus is dropped first. "+-5" keeps its plus
    // and is refused rather than read as -5.
    if (word.size() > 1 && word.front() == '+' && word[1] != '-') word.remove_prefix(1);
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be used up: "12a" fails although 12 was parsed, and so does a number
    // too large for int.
    return error == std::errc() && end == word.data() + word.size();
}

int WordOrZero(const Ref<Text>& label, size_t index) {
    int value = 0;
    if (!label || !ReadIntWord(label->text, index, value)) return 0;
    return value;
}

// An empty reference counts as inactive, so a destroyed monster is as good as beaten.
bool IsActive(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }

void PlaySound(SoundManager::ESound sound) {
    if (SoundManager* sm = SoundManager::Instance()) sm->Play(sound, false, false);
}
}  // namespace

void GameController::Awake() {
    // A second controller leaves before registering, so the pools and match events stay with the
    // live one.
    if (instance && instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    IPoolRegistry::Register(this, this);
    IMatchEvents::Register(this, this);
}

void GameController::OnDestroy() {
    // A duplicate discarded by Awake also ends up here, and it must not lift a freeze that the
    // live match holds.
    if (instance.get() != this) return;
    GameTimeScale::Release(FreezeReason::PauseMenu);
    GameTimeScale::Release(FreezeReason::EndSequence);
}

void GameController::OnApplicationPause(bool pauseStatus) {
    // Pause is a toggle, so without the isPaused test, going to the background from the pause menu
    // would resume the game.
    if (pauseStatus && !isPaused) Pause();
}

void GameController::Update() {
    if (isInit) time += Time::deltaTime;
}

void GameController::SetGameState(GameState value) {
    bool ending = value == GameState::Win || value == GameState::Lose;
    // A match that is won or lost stays so: the player's tank dying in the pause after the last
    // kill (a beam, a bomb, a bullet in flight) must not turn the loss into a win, nor a stray
    // second end run the end sequence again.
    if (ending && decided) return;
    if (ending) decided = true;
    if (value == GameState::Start) decided = false;
    gameState = value;
    switch (value) {
        case GameState::Start: EnterStart(); break;
        case GameState::Win: EnterWin(); break;
        case GameState::Lose: EnterLose(); break;
        case GameState::PreStart: EnterPreStart(); break;
    }
}

void GameController::EnterStart() {
    if (MobileController) MobileController->SetActive(true);
    if (SoundManager* sm = SoundManager::Instance()) sm->PauseAll();
}

void GameController::EnterWin() {
    int lv = Level();
    HandleFireBase* analytics = HandleFireBase::Instance();
    if (analytics) analytics->LogEventComplete(lv, static_cast<int>(time));
    // Progress moves only on a win at or past the stored level: with 5 stored, winning 5 stores 6,
    // while winning 3 again stores nothing. The failure count is reported here, before the reset
    // below clears it.
    if (lv >= PlayerPrefs::GetInt("CurrentLevel", 1)) {
        if (GameSystem::level_fail != 0 && analytics) analytics->LogEventFail(lv, GameSystem::level_fail);
        PlayerPrefs::SetInt("CurrentLevel", LevelAfter(lv));
    }
    GameSystem::level_fail = 0;
    PlaySound(SoundManager::ESound::Win);
    StartCoroutine(EndGame(WinMenu));
    onGameDone.Invoke();
}

void GameController::EnterLose() {
    PlaySound(SoundManager::ESound::Lose);
    // Losing a level other than the stored one leaves the failure count alone.
    if (PlayerPrefs::GetInt("CurrentLevel", 0) == Level()) ++GameSystem::level_fail;
    StartCoroutine(EndGame(LoseMenu));
}

void GameController::EnterPreStart() {
    for (const Ref<GameObject>& menu : {PauseMenu, LoseMenu, WinMenu})
        if (menu)
            if (auto* popup = menu->GetComponent<PopupModifier>()) popup->SelfDisable();
}

int GameController::Level() const { return WordOrZero(level, 1); }

void GameController::SetLevel(int value) {
    if (level) level->text = "Lv " + std::to_string(value);
}

int GameController::NumberOfMonsterLeft() const { return WordOrZero(numberOfMonsterLeft, 0); }

void GameController::SetNumberOfMonsterLeft(int value) { WriteCounter(value, MaximumNumberOfMonster()); }

int GameController::MaximumNumberOfMonster() const { return WordOrZero(numberOfMonsterLeft, 2); }

void GameController::SetMaximumNumberOfMonster(int value) { WriteCounter(NumberOfMonsterLeft(), value); }

// Callers read the half they keep before the label is overwritten: setting the maximum to 7 on "4
// / 5" gives "4 / 7".
void GameController::WriteCounter(int left, int maximum) {
    if (numberOfMonsterLeft) numberOfMonsterLeft->text = std::to_string(left) + " / " + std::to_string(maximum);
}

Stage* GameController::CurrentStage() {
    // The index is -1 until the first stage has been switched on. The pointer returned refers into
    // `stage`, so it does not survive a change to that vector.
    if (currentStage < 0 || currentStage >= static_cast<int>(stage.size())) return nullptr;
    return &stage[static_cast<size_t>(currentStage)];
}

// Adding one to the largest int would overflow, which is undefined behaviour.
int GameController::LevelAfter(int level) { return level < std::numeric_limits<int>::max() ? level + 1 : level; }

void GameController::Init() {
    // Start comes first because it clears the earlier result and pauses all sounds; run later, it
    // would silence the level music started below.
    SetGameState(GameState::Start);
    // For this label value the level is the second word of the scene name instead: "Level 7" would
    // give 7.
    if (Level() == 1000) {
        int fromScene = 0;
        if (!ReadIntWord(SceneManager::ActiveSceneName(), 1, fromScene))
            Debug::LogWarning("The scene name \"" + SceneManager::ActiveSceneName() + "\" carries no level number");
        SetLevel(fromScene);
    }
    if (!IgnoreTankLevelChange) SetPlayerTankLevel();
    // Rewriting the label from its parsed value normalises it, so an unreadable text becomes "Lv
    // 0".
    SetLevel(Level());
    PlayLevelMusic();
    if (TapToStart) TapToStart->SetActive(true);
    if (HandleFireBase* analytics = HandleFireBase::Instance()) analytics->LogEventStart(Level());
    Debug::Log("send data " + std::to_string(Level()));
    // The stars and the locked win buttons are set up before the stages start: a level without
    // stages is won inside the next call, and its win must find them ready.
    onGameDone.AddListener([this] { SaveStar(); });
    for (const Ref<Button>& button : WinButtons)
        if (button) button->SetInteractable(false);
    StartCoroutine(StageSequence());
    SetMaximumNumberOfMonster(0);
    int total = 0;
    for (const Stage& st : stage) total += static_cast<int>(st.monsters.size());
    SetMaximumNumberOfMonster(total);
    SetNumberOfMonsterLeft(MaximumNumberOfMonster());
    time = 0.f;
    // A level without stages is already won here and EndGame has shown the banner, which must stay
    // up.
    if (!decided)
        if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
    isInit = true;
}

void GameController::SetPlayerTankLevel() {
    int lv = Level();
    // Level 1 below EliteUpgradeLevel, 2 from there on, and 3 from BossUpgradeLevel.
    int tankLevel = lv >= TankUpgradeLevels::BossUpgradeLevel ? 3 : lv < TankUpgradeLevels::EliteUpgradeLevel ? 1 : 2;
    if (IPlayerTank* tank = FindObjectOfType<IPlayerTank>()) tank->SetTankLevel(tankLevel);
}

void GameController::PlayLevelMusic() {
    const ISceneLoader* loading = ISceneLoader::Instance();
    bool raidBoss = loading && loading->HasRaidBossMusic(Level());
    PlaySound(raidBoss ? SoundManager::ESound::RaidBoss : SoundManager::ESound::OnPlayMusic);
}

Coroutine GameController::StageSequence() {
    // The loop works by index and checks the size again after each wait, because `stage` may
    // change while the coroutine is suspended.
    for (size_t i = 0; i < stage.size(); ++i) {
        for (const Ref<GameObject>& monster : stage[i].monsters)
            if (monster) monster->SetActive(true);
        for (const Ref<GameObject>& item : stage[i].projectile)
            if (item) item->SetActive(true);
        for (const Ref<GameObject>& item : stage[i].DestroyOnRoundStart)
            if (item)
                if (auto* destroyable = item->GetComponent<IDestroyable>()) destroyable->Destroy();
        // Moved on after the stage is switched on, so a recount triggered by the steps above still
        // counts this stage's monsters in full, as a later stage.
        currentStage = static_cast<int>(i);
        co_await WaitUntil([this, i] {
            // A stage with no monsters passes at once, and the size test ends the wait if the
            // stage itself has gone.
            return i >= stage.size() || std::none_of(stage[i].monsters.begin(), stage[i].monsters.end(), IsActive);
        });
        // The pause follows the last stage too, so the win comes TimeBetweenSpawn after the final
        // kill, and a loss in that gap stands.
        co_await WaitForSeconds(TimeBetweenSpawn);
    }
    SetGameState(GameState::Win);
}

int GameController::CheckMonsterLeft() {
    const Stage* current = CurrentStage();
    int left = 0;
    for (const Stage& st : stage) {
        // Stages are ordered by StageNumber, not by index. With one of three monsters still active
        // in the current stage and four in the next, the count is 1 + 4 = 5; earlier stages add
        // nothing.
        if (current && st.StageNumber == current->StageNumber)
            left += static_cast<int>(std::count_if(st.monsters.begin(), st.monsters.end(), IsActive));
        else if (!current || st.StageNumber > current->StageNumber) left += static_cast<int>(st.monsters.size());
    }
    WriteCounter(left, MaximumNumberOfMonster());
    return left;
}

bool GameController::AddPool(const std::string& name, std::shared_ptr<GameObjectPool> pool) {
    return PoolController.emplace(name, std::move(pool)).second;
}

std::shared_ptr<GameController::GameObjectPool> GameController::GetPool(const std::string& name) {
    auto it = PoolController.find(name);
    if (it != PoolController.end()) return it->second;
    Debug::LogWarning("Pool not found");
    return nullptr;
}

void GameController::Release(const std::string& name, GameObject* temp, float delay) {
    StartCoroutine(ReleaseLater(name, temp, delay));
}

// The name is taken by value because the coroutine outlives the call, and a reference to the
// caller's string could dangle after the wait.
Coroutine GameController::ReleaseLater(std::string name, Ref<GameObject> temp, float delay) {
    co_await WaitForSeconds(delay);
    // The pool is looked up after the delay, so what counts is the registry at that moment; an
    // unknown name ends in the warning.
    if (auto pool = GetPool(name)) pool->Release(temp);
}
