#include "app/game_app.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <random>

#include "app/autoplay_bot.hpp"
#include "app/campaign_pilot.hpp"
#include "app/game_version.hpp"
#include "app/replay_data_folder.hpp"
#include "app/replay_player.hpp"
#include "app/replay_writer.hpp"
#include "app/state_hash.hpp"
#include "content/content.hpp"
#include "content/scenes/game_wide_objects.hpp"
#include "content/ui/loading_curtain.hpp"
#include "engine/audio/sdl_mixer_backend.hpp"
#include "engine/audio/sound_mixer.hpp"
#include "engine/core/app_paths.hpp"
#include "engine/core/application.hpp"
#include "engine/core/core.hpp"
#include "engine/core/player_prefs.hpp"
#include "engine/core/printable_text.hpp"
#include "engine/core/text_resources.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/null_renderer.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sdl_renderer.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/core/game_system.hpp"
#include "game/core/game_time_scale.hpp"
#include "game/core/scene_names.hpp"
#include "game/frontend/app_open_loading_controller.hpp"
#include "game/frontend/loading_screen_controller.hpp"
#include "game/match/game_controller.hpp"
#include "game/match/match_runner.hpp"
#include "game/tanks/player_controller.hpp"
#include "services/reachability.hpp"

namespace {
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;
constexpr float kFrame = 1.f / 60.f;
// A headless run without --frames stops after ten minutes of play (a campaign: ten minutes a
// level), whatever happens.
constexpr int kHeadlessFrameCap = 60 * 60 * 10;
// Frames a headless run keeps going after the match is decided: the result menu opens and the stars
// pop in and are stored, so the end shows in a screenshot and in stored settings.
constexpr int kFramesAfterEnd = 240;

// The run's own clock, for what would otherwise read the wall clock.
AdsManager::Clock::time_point RunClock() {
    return AdsManager::Clock::time_point{} + std::chrono::duration_cast<AdsManager::Clock::duration>(
                                                 std::chrono::duration<double>(Time::realtimeAsDouble));
}

// A replay in the window takes no input from the player; closing the window still ends it.
bool NotForAReplay(const SDL_Event& e) {
    return e.type != SDL_QUIT && !(e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE);
}
}  // namespace

GameApp::GameApp(CommandLine commandLine) : cl(std::move(commandLine)) {}

GameApp::~GameApp() {
    pilot.reset();
    bot.reset();
    engine.reset();
    if (replay || recording) AdsManager::Now = [] { return AdsManager::Clock::now(); };
    PlayerPrefs::Shutdown();
    Debug::CloseLogFile();
}

int GameApp::Run() {
    if (!Begin()) return 1;
    if (cl.headless) {
        while (Running()) StepFrame(kFrame);
    } else {
        PlayInWindow();
    }
    return Finish();
}

int GameApp::Finish() {
    if (!cl.headless && frames > 0)
        Debug::Log("Played " + std::to_string(frames) + " frames; simulating and drawing took " +
                   std::to_string(workSeconds * 1000.0 / frames) + " ms a frame on average");
    if (!cl.screenshot.empty() && cl.headless) {
        if (!engine->System<RenderSystem>().SaveScreenshot(cl.screenshot)) return 1;
    }
    const nlohmann::json result = Summary();
    const int replayCode = EndReplay(result);
    if (pilot) {
        if (pilot->Cleared()) return replayCode;
        std::cerr << "tank-battle: the campaign stopped at level " << pilot->CurrentLevel() << " of " << *cl.campaign
                  << "\n";
        return cl.headless ? 1 : replayCode;
    }
    if (cl.headless) std::cout << result.dump() << std::endl;
    return std::max(SaveAndReport(), replayCode);
}

int GameApp::EndReplay(const nlohmann::json& result) {
    if (recording) {
        recording->End(Time::frameCount, result);
        if (recording->WriteError().empty()) return 0;
        std::cerr << "tank-battle: the replay '" << PrintableText(cl.recordFile)
                  << "' could not be written: " << recording->WriteError() << "\n";
        return 1;
    }
    if (!replay) return 0;
    if (!replay->Finished(Time::frameCount)) {
        std::cerr << "tank-battle: the replay was stopped after frame " << Time::frameCount << " of "
                  << replay->Recording().FrameCount() << "\n";
        return 0;
    }
    const std::optional<nlohmann::json>& recorded = replay->Recording().result;
    if (!recorded) {
        std::cerr << "tank-battle: the recording has no end (the recorded run stopped after frame "
                  << replay->Recording().FrameCount() << "); it was played up to there\n";
        return 0;
    }
    if (*recorded == result) return 0;
    std::cerr << "tank-battle: the replay ended differently from its recording:\n  recorded: " << recorded->dump()
              << "\n  replayed: " << result.dump() << "\n";
    return 1;
}

int GameApp::SaveAndReport() {
    int exitCode = 0;
    if (!PlayerPrefs::Save()) {
        std::cerr << "tank-battle: this run's settings and progress could not be saved (see the log)\n";
        // A script must not take a run that lost its progress for a good one.
        if (cl.headless) exitCode = 1;
    }
    if (std::string why = Debug::LogFileError(); !why.empty()) {
        std::cerr << "tank-battle: the log file '" << PrintableText(cl.logFile) << "' could not be written: " << why
                  << "\n";
        exitCode = 1;
    }
    return exitCode;
}

bool GameApp::Begin() { return SetUpFiles() && SetUpEngine() && StartRecording() && StartPlay(); }

bool GameApp::SetUpFiles() {
    Debug::SetEchoLevel(LogLevel::Error, true);
    if (!cl.logFile.empty() && !Debug::OpenLogFile(cl.logFile)) {
        std::cerr << "tank-battle: cannot write the log file '" << PrintableText(cl.logFile)
                  << "': " << Debug::LogFileError() << "\n";
        return false;
    }
    if (!cl.replayFile.empty() && !SetUpReplay()) return false;
    if (!cl.dataDir.empty()) AppPaths::SetDataFolder(cl.dataDir);
    if (!cl.recordFile.empty()) startingFiles = ReplayDataFolder::FilesOf(AppPaths::DataFolder());
    PlayerPrefs::Load(AppPaths::DataFolder());
    if (!cl.levelsFile.empty()) GameSystem::UseLevelFile(cl.levelsFile);
    if (replay && !CheckReplayLevelFile()) return false;
    TextResources::RemoveStaleTemporaries(GameSystem::LevelFile());
    if (!cl.seed) cl.seed = cl.headless ? 1u : std::random_device{}();
    Random::InitState(*cl.seed);
    // Recordings and replays measure ad capping on the run's clock, so they play alike.
    if (replay || !cl.recordFile.empty()) AdsManager::Now = RunClock;
    return true;
}

bool GameApp::SetUpReplay() {
    std::string why;
    std::optional<Replay> read = Replay::Read(cl.replayFile, &why);
    if (!read) {
        std::cerr << "tank-battle: cannot play the replay: " << PrintableText(why) << "\n";
        return false;
    }
    const ReplayHeader& recorded = read->header;
    if (recorded.version != kGameVersion) {
        std::cerr << "tank-battle: the replay '" << PrintableText(cl.replayFile) << "' was recorded by version "
                  << PrintableText(recorded.version) << " of the game and this is version " << kGameVersion
                  << ", which may play it differently; it is not played\n";
        return false;
    }
    replayFolder = std::make_unique<ReplayDataFolder>();
    if (!replayFolder->Create(recorded.dataFiles, &why)) {
        std::cerr << "tank-battle: " << PrintableText(why) << "\n";
        return false;
    }
    cl.dataDir = replayFolder->Path().string();
    cl.level = recorded.level;
    cl.seed = recorded.seed;
    cl.offline = recorded.offline;
    cl.size = std::make_pair(recorded.screenWidth, recorded.screenHeight);
    replay = std::make_unique<ReplayPlayer>(std::move(*read));
    return true;
}

bool GameApp::CheckReplayLevelFile() const {
    const std::string recorded = replay->Recording().header.levelFileHash;
    const std::string here = Replay::LevelFileHash(GameSystem::LevelFile());
    if (here == recorded) return true;
    std::cerr << "tank-battle: the replay '" << PrintableText(cl.replayFile)
              << "' was recorded with another level file (" << PrintableText(recorded) << "; "
              << PrintableText(GameSystem::LevelFile().string()) << " is " << here
              << "); it is not played. Give the level file it was recorded with: --levels FILE\n";
    return false;
}

bool GameApp::SetUpEngine() {
    engine = std::make_unique<Engine>();
    auto& render = engine->System<RenderSystem>();
    auto& input = engine->System<InputSystem>();
    auto& mixer = engine->System<SoundMixer>();
    mixer.SetForcedMute(cl.mute);
    const int width = cl.size ? cl.size->first : kWindowWidth, height = cl.size ? cl.size->second : kWindowHeight;
    if (cl.headless) {
        input.SetPollSdlEvents(false);
        render.SetScreenSize(width, height);
        // Only a screenshot needs a picture; other headless runs draw into nothing. A run played in
        // the window replays on a picture that stands in for it.
        if (replay && replay->Recording().header.window) {
            std::unique_ptr<SdlRenderer> standIn = SdlRenderer::CreateOffscreen(width, height);
            if (standIn) standIn->StandInForWindow();
            render.SetRenderer(std::move(standIn));
        } else if (!cl.screenshot.empty()) {
            render.SetRenderer(SdlRenderer::CreateOffscreen(width, height));
        } else {
            render.SetRenderer(std::make_unique<NullRenderer>(width, height));
        }
    } else {
        if (replay && !replay->Recording().header.window) {
            std::cerr << "tank-battle: the replay '" << PrintableText(cl.replayFile)
                      << "' was recorded headless; play it back with --headless\n";
            return false;
        }
        auto window = SdlRenderer::OpenWindow("Tank Battle", width, height);
        if (!window) {
            std::cerr << "tank-battle: cannot open a window (" << SDL_GetError() << "); try --headless\n";
            return false;
        }
        if (replay) input.AddSdlEventFilter(NotForAReplay);
        SdlRenderer* r = window.get();
        input.AddSdlEventFilter([r](const SDL_Event& e) {
            return e.type == SDL_KEYDOWN && r->HandleFullscreenKey(e.key.keysym.sym, e.key.keysym.mod);
        });
        render.SetRenderer(std::move(window));
        mixer.UseBackend(std::make_unique<SdlMixerBackend>());
    }
    input.SetScreenSize({static_cast<float>(render.screenWidth()), static_cast<float>(render.screenHeight())});
    RegisterContent();
    return true;
}

bool GameApp::StartRecording() {
    if (cl.recordFile.empty()) return true;
    const auto& render = engine->System<RenderSystem>();
    const ReplayHeader header{kGameVersion,
                              Replay::LevelFileHash(GameSystem::LevelFile()),
                              cl.level,
                              cl.level && OpensThroughCurtain(),
                              !cl.headless,
                              *cl.seed,
                              cl.offline,
                              std::move(startingFiles),
                              render.screenWidth(),
                              render.screenHeight()};
    recording = std::make_unique<ReplayWriter>();
    std::string why;
    if (!recording->Open(cl.recordFile, header, &why)) {
        std::cerr << "tank-battle: " << PrintableText(why) << "\n";
        return false;
    }
    ReplayWriter* writer = recording.get();
    engine->System<InputSystem>().OnApply.AddListener(
        [writer](const InputEvent& e) { writer->Event(Time::frameCount, e); });
    return true;
}

// A level given on the command line opens through the loading curtain like any other; without one
// the run opens on the start-up screen. Headless, a data level is built at once instead: bot runs and
// level ratings keep the frame timing their levels were tuned with. A replay opens its level the way
// the recorded run did, so a run recorded in the window replays headless.
bool GameApp::OpensThroughCurtain() const {
    if (replay) return replay->Recording().header.throughCurtain;
    const std::vector<int>& handBuilt = LoadingCurtain::HandBuiltLevels;
    return !cl.headless || std::find(handBuilt.begin(), handBuilt.end(), *cl.level) != handBuilt.end();
}

bool GameApp::StartPlay() {
    if (cl.offline) Reachability::ForceOffline(true);
    if (cl.level) {
        CreateGameWideObjects();
        // One frame without time, so the curtain has read its layout before it first closes.
        Advance(0.f);
        LoadingScreenController* loading = LoadingScreenController::Instance();
        if (!loading || !(OpensThroughCurtain() ? loading->LoadLevel(*cl.level) : StartDataLevel(*cl.level))) {
            std::cerr << "tank-battle: level " << *cl.level << " cannot be played (see the log)\n";
            return false;
        }
    } else {
        engine->Scenes().LoadNow(SceneNames::StartUp);
    }
    if (cl.campaign)
        pilot = std::make_unique<CampaignPilot>(
            *cl.campaign, [](const nlohmann::json& line) { std::cout << line.dump() << std::endl; });
    return true;
}

void GameApp::StepFrame(float realDeltaTime) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    if (pilot) pilot->BeforeFrame();
    if (bot) bot->BeforeFrame();
    Advance(realDeltaTime);
    WatchPlayer();
    ++frames;
    if (cl.headless && !cl.frames && !pilot && cl.level && MatchOver()) ++framesAfterEnd;
    workSeconds += std::chrono::duration<double>(Clock::now() - start).count();
}

void GameApp::Advance(float realDeltaTime) {
    const int frame = Time::frameCount + 1;
    if (replay) realDeltaTime = replay->BeforeFrame(frame, engine->System<InputSystem>());
    if (recording) recording->BeginFrame(frame, realDeltaTime);
    engine->Step(realDeltaTime);
}

// Each level brings its own tank: the shot notification (once per bullet it puts out) is watched
// anew, and the bot starts afresh on it. It starts once the match clock runs, or once a tap-to-start
// overlay waits for the touch the bot's steering gives it; not while the curtain still hides a match
// built behind it, so a level opened through the curtain plays as one opened at once.
void GameApp::WatchPlayer() {
    PlayerController* player = PlayerController::Instance();
    if (!player || player == watchedPlayer.get() || !player->tank) return;
    GameController* match = GameController::Instance();
    if (match && match->isInit && match->time == 0.f && !GameTimeScale::IsFrozenBy(FreezeReason::TapToStart)) return;
    watchedPlayer = player;
    player->tank->SubOnShootSuccess([this](Tank*) { ++shotsFired; });
    if (cl.autoplay || cl.campaign) bot = std::make_unique<AutoplayBot>();
}

// The start-up has handed over to the next scene and the curtain has opened on it.
bool GameApp::Arrived() const {
    LoadingScreenController* loading = LoadingScreenController::Instance();
    return AppOpenLoadingController::EveryoneWokeUp() && loading && !loading->isScreenLoading &&
           SceneManager::ActiveSceneName() != SceneNames::StartUp;
}

bool GameApp::MatchOver() const {
    GameController* gc = GameController::Instance();
    return gc && (gc->isInit && (gc->GetGameState() == GameState::Win || gc->GetGameState() == GameState::Lose));
}

bool GameApp::Running() const {
    if (engine->QuitRequested()) return false;
    if (replay) return !replay->Finished(Time::frameCount);
    if (!cl.headless) return !cl.frames || frames < *cl.frames;
    if (frames >= cl.frames.value_or(kHeadlessFrameCap * (cl.campaign ? *cl.campaign : 1))) return false;
    if (cl.frames || frames == 0) return true;
    return !(pilot ? pilot->Finished() : cl.level ? framesAfterEnd >= kFramesAfterEnd : Arrived());
}

void GameApp::PlayInWindow() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (Running()) {
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        StepFrame(std::min(dt, 0.1f));
        auto spent = Clock::now() - now;
        float target =
            Application::targetFrameRate > 0 ? 1.f / static_cast<float>(Application::targetFrameRate) : kFrame;
        auto budget = std::chrono::duration<float>(target);
        if (spent < budget)
            SDL_Delay(static_cast<Uint32>(std::chrono::duration<float, std::milli>(budget - spent).count()));
    }
}

nlohmann::json GameApp::Summary() const {
    if (!cl.level) return {{"scene", SceneManager::ActiveSceneName()}, {"frames", frames}, {"stateHash", StateHash()}};
    nlohmann::json j = MatchSummary();
    j["frames"] = frames;
    if (GameController* gc = GameController::Instance()) {
        j["enemiesKilled"] = gc->MaximumNumberOfMonster() - gc->NumberOfMonsterLeft();
        j["stars"] = gc->StarsEarned();
    }
    j["shotsFired"] = shotsFired;
    j["stateHash"] = StateHash();
    return j;
}
