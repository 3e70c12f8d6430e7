#pragma once
// One run of the game: sets up the log, the data folder, stored settings, randomness, drawing,
// input and sound from the command line, builds the content, plays, and reports.
#include <memory>
#include <nlohmann/json.hpp>

#include "app/command_line.hpp"

class Engine;
class AutoplayBot;

class GameApp {
public:
    explicit GameApp(CommandLine commandLine);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Plays until the window closes, the match ends (headless) or the frame limit; returns the exit code.
    int Run();

private:
    bool SetUpFiles();
    bool SetUpEngine();
    bool StartPlay();
    void PlayHeadless();
    void PlayInWindow();
    void StepFrame(float realDeltaTime);
    void CountShots();
    bool MatchOver() const;
    nlohmann::json Summary() const;

    CommandLine cl;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<AutoplayBot> bot;
    int frames = 0;
    int framesAfterEnd = 0;
    int shotsFired = 0;
    bool shotsCounted = false;
    // Seconds the window's frames spent simulating and drawing (not waiting for the next frame).
    double windowWorkSeconds = 0;
};
