#pragma once
// What a laser record reads from a placed laser emitter component: whether its beam goes live at
// once. The arena's laser orbs implement it.
class ILaserEmitter {
public:
    virtual ~ILaserEmitter() = default;
    virtual bool IsStartImediately() const = 0;
};
