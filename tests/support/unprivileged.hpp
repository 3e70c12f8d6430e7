#pragma once
// Runs a check in a child process that file permissions apply to: as root, the child drops to the
// user "nobody" first (root reads and writes through any mode bits). The check's result is the
// child's exit status: 0 for success. Folders the child must enter need to be open to others.
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace test_files {
constexpr uid_t kNobody = 65534;

inline int RunUnprivileged(const std::function<int()>& check) {
    pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(120);
        _exit(check());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}
}  // namespace test_files
