#pragma once
// One run of the game: sets up the log, the data folder, stored settings, randomness, drawing,
// input and sound from the command line, builds the content, plays, and reports.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/command_line.hpp"
#include "engine/core/ref.hpp"

class Engine;
class AutoplayBot;
class CampaignPilot;
class PlayerController;
class ReplayDataFolder;
class ReplayPlayer;
class ReplayWriter;

class GameApp {
public:
    explicit GameApp(CommandLine commandLine);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Plays until the window closes or the frame limit, or, headless, until the run has got where
    // it was going: the match decided (--level), the first screen after the start-up, or the end of
    // the campaign. Returns the exit code.
    int Run();

    // The pieces of Run, for a test or a browser page that drives the frames itself: Begin sets
    // everything up and starts the first scene (false, with a message, when it cannot); StepFrame
    // runs one frame while Running says another is due; Finish reports and returns the exit code.
    bool Begin();
    void StepFrame(float realDeltaTime);
    bool Running() const;
    int Finish();
    Engine& GetEngine() { return *engine; }

private:
    bool SetUpFiles();
    // A replay's level, seed, screen and data folder replace the command line's.
    bool SetUpReplay();
    bool CheckReplayLevelFile() const;
    bool SetUpEngine();
    bool StartRecording();
    // Whether the level of the command line opens through the loading curtain or is built at once.
    bool OpensThroughCurtain() const;
    bool StartPlay();
    // One engine frame, fed from the replay when one plays and written to the recording when one is kept.
    void Advance(float realDeltaTime);
    // Closes the recording, or compares the replayed end with the recorded one; the run's exit code.
    int EndReplay(const nlohmann::json& result);
    // Saves the settings and reports what could not be saved or logged; the run's exit code.
    int SaveAndReport();
    void PlayInWindow();
    bool Arrived() const;
    bool MatchOver() const;
    void WatchPlayer();
    nlohmann::json Summary() const;

    CommandLine cl;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<AutoplayBot> bot;
    std::unique_ptr<CampaignPilot> pilot;
    std::unique_ptr<ReplayPlayer> replay;
    std::unique_ptr<ReplayDataFolder> replayFolder;
    std::unique_ptr<ReplayWriter> recording;
    // The data folder's settings files as the run found them, for the recording.
    std::map<std::string, std::string> startingFiles;
    Ref<PlayerController> watchedPlayer;
    int frames = 0;
    int framesAfterEnd = 0;
    int shotsFired = 0;
    // Seconds the frames spent simulating and drawing (not waiting for the next frame).
    double workSeconds = 0;
};
