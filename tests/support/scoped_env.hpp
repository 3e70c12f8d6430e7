#pragma once
// Sets (or, with nullptr, unsets) an environment variable for one scope and puts back what was
// there, so the tests after it in the same process see the environment they were started with.
#include <cstdlib>
#include <optional>
#include <string>

class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) before = old;
        Set(value);
    }
    ~ScopedEnv() { Set(before ? before->c_str() : nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    void Set(const char* value) {
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }

private:
    const char* name;
    std::optional<std::string> before;
};
