#pragma once
// Base of every pickup kind, in two roles told apart only by the tag of the object carrying it:
// on an object tagged "Projectile" it is the pickup lying in the arena (it pulses, never expires,
// and gives its effect to the first tank that drives onto it); on any other object (a tank) it is
// the effect component, which counts Duration down and lifts its effect when the time is up.
// A tank carries at most one effect component of each kind: a repeat pickup restarts it.
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/core.hpp"
#include "engine/core/tween/sequence.hpp"
#include "engine/input/listener_list.hpp"
#include "game/arena/arena_sound.hpp"
#include "game/tanks/tank.hpp"

class Projectile : public Component {
public:
    using OnResetDuration = std::function<void()>;

    // Seconds the effect lasts.
    float MaxDuration = 5.f;
    // Seconds left; read and written through Duration.
    float duration = 0.f;
    // On a pickup: the effect component on the tank it gave its effect to.
    Ref<Projectile> Receiver;
    // Raised when a pickup restarts an effect component that was already on the tank.
    ListenerList<> ResetDuration;
    // The pickup's pulse.
    std::shared_ptr<Sequence> seq;
    // What a pickup says it gave, rising from the tank that took it ("" for nothing), and in which colour.
    std::string Caption;
    Color CaptionColor = Color::white();

    float Duration() const { return duration; }
    // An effect component disables itself (lifting its effect) once the value is 0 or less;
    // a pickup never expires.
    void SetDuration(float value);
    bool IsPickup() const;

    // Gives this pickup's effect to `target`; called on the pickup itself, on trigger contact.
    virtual void Effect(Tank* target) = 0;

    // Duration starts full; a pickup also starts pulsing.
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnDisable() override;
    // A tank (any tag containing "Tank") entering a pickup's trigger takes its effect.
    void OnTriggerEnter2D(Collider2D* other) override;

protected:
    // Copies into Receiver what the effect component needs from the pickup.
    virtual void DataSave() {}

    // The shared first steps of an effect: the buff sound, then the tank's effect component of
    // exactly class `Kind` restarted (off, on, ResetDuration, Duration = MaxDuration), or a new one
    // added; it becomes Receiver. DataSave is left to the caller.
    template <class Kind>
    Kind* GiveEffectComponent(Tank* target);
    // Ends the pickup: a short pop where it lay, and its object removed at the end of the frame.
    void Consume();

private:
    void Restart(Projectile* running);
};

template <class Kind>
Kind* Projectile::GiveEffectComponent(Tank* target) {
    ArenaSound::Play(SoundManager::ESound::GainBuff, false);
    GameObject* tank = target->gameObject();
    for (const auto& component : tank->components()) {
        const Component& held = *component;
        if (typeid(held) != typeid(Kind)) continue;
        auto* running = static_cast<Kind*>(component.get());
        Restart(running);
        return running;
    }
    Kind* added = tank->AddComponent<Kind>();
    Receiver = added;
    return added;
}
