#pragma once
// Something the start-up screen waits for before the game goes on: a service client that reports
// whether it is ready.
class ISleeper {
public:
    virtual ~ISleeper() = default;
    // Asked once a cycle while the start-up waits; may turn false again.
    virtual bool ReadyToWakeUp() const = 0;
};
