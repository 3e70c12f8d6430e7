#pragma once
// The tutorial's lessons, one after another, each with its caption and hint: drive (until the tank
// has covered DriveDistance), aim (practice targets appear and the turret finds one by itself), fire
// (until every target is destroyed), then the way on to level 1.
#include <vector>

#include "engine/core/core.hpp"
#include "engine/ui/text.hpp"

class TutorialCoach : public Component {
public:
    enum class Lesson { Drive, Aim, Fire, Done };

    Ref<Text> Caption, Detail, StepLabel;
    // Shown during their lesson only.
    Ref<GameObject> DriveHint, FireHint, DonePanel;
    // The practice targets, switched on when the aim lesson begins.
    std::vector<Ref<GameObject>> Targets;
    // World units the player's tank drives before the aim lesson.
    float DriveDistance = 3.f;
    // Game seconds the turret shows its aim before the fire lesson.
    float AimSeconds = 2.f;

    Lesson Current() const { return lesson; }

    // Starts the lessons.
    void Start() override;
    // Adds up how far the player's tank has driven.
    void Update() override;

private:
    Coroutine Lessons();
    void Show(Lesson next);
    bool TurretOnTarget() const;
    bool TargetsDown() const;

    Lesson lesson = Lesson::Drive;
    float driven = 0.f;
    Vector3 lastPosition;
    bool tracking = false;
};
