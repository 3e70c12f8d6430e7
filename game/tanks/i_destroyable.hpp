#pragma once
// An object the stage sequence clears when a stage starts.
class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    virtual void Destroy() = 0;
};
