#pragma once
// Kills a writer at a chosen moment, as a crash or a power cut would: a child process repeats a save
// until it is killed with SIGKILL, which nothing can catch, so whatever the save was doing stops
// there. The tests then look only at what is left on disk.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

namespace test_files {
// Runs `save(pass)` for pass 0, 1, 2, ... in a child process; once pass 0 is done, waits `delay`
// and kills the child. True when the child was killed in the middle of its saves (not when it
// failed or stopped on its own before).
inline bool KillWhileSaving(const std::function<void(int pass)>& save, std::chrono::microseconds delay) {
    int ready[2];
    if (pipe(ready) != 0) return false;
    pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        close(ready[0]);
        for (int pass = 0;; ++pass) {
            save(pass);
            if (pass == 0 && (write(ready[1], "r", 1) != 1 || close(ready[1]) != 0)) _exit(3);
        }
    }
    close(ready[1]);
    char byte = 0;
    const bool started = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    if (started) std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    return started && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}
}  // namespace test_files
