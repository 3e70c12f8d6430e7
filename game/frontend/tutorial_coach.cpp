/*
 * Runs the tutorial as one coroutine that shows a lesson, waits for its goal and moves on. Update
 * measures the distance driven, which ends the first lesson; the aim and fire goals are read from
 * the player's enemy detector and from the targets' active state. Show is the one place that
 * switches captions and hints, so these match the current lesson.
 */
#include "game/frontend/tutorial_coach.hpp"

#include <algorithm>
#include <string>

#include "game/tanks/detect_enemy_collider.hpp"
#include "game/tanks/player_controller.hpp"

namespace {
struct LessonText {
    const char* caption;
    const char* detail;
};
// Indexed by the Lesson value, so the rows must keep the order of that enum, with one row for each
// lesson.
constexpr LessonText Texts[] = {
    {"Drag on the left side to drive", "or use WASD, the arrow keys or a gamepad's left stick"},
    {"Your turret aims by itself", "it turns to the nearest enemy in sight: watch the white ring"},
    {"Fire when the marker is on an enemy", "hold the fire button (or Space) to destroy both targets"},
    {"Well done!", "you can drive, aim and fire"},
};

void SetActive(const Ref<GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

Transform* PlayerTank() {
    PlayerController* player = PlayerController::Instance();
    return player ? player->transform() : nullptr;
}
}  // namespace

void TutorialCoach::Start() {
    // Hidden until the aim lesson, so the turret has no practice target to find while the player
    // learns to drive.
    for (const Ref<GameObject>& target : Targets) SetActive(target, false);
    StartCoroutine(Lessons());
}

void TutorialCoach::Update() {
    Transform* tank = PlayerTank();
    if (!tank) return;
    Vector3 here = tank->position();
    // Adds the length of the path, not the distance from the start: 2 units forward and 1 back
    // make 3, enough for the default DriveDistance. The first frame with a tank only records its
    // position; otherwise the jump to its starting place would count as driving.
    if (tracking) driven += (here - lastPosition).magnitude();
    lastPosition = here;
    tracking = true;
}

Coroutine TutorialCoach::Lessons() {
    Show(Lesson::Drive);
    co_await WaitUntil([this] { return driven >= DriveDistance; });
    Show(Lesson::Aim);
    for (const Ref<GameObject>& target : Targets) SetActive(target, true);
    co_await WaitUntil([this] { return TurretOnTarget(); });
    // Counts from the first moment a target is found; losing it during this wait does not restart
    // the count.
    co_await WaitForSeconds(AimSeconds);
    Show(Lesson::Fire);
    co_await WaitUntil([this] { return TargetsDown(); });
    Show(Lesson::Done);
}

void TutorialCoach::Show(Lesson next) {
    lesson = next;
    const LessonText& text = Texts[static_cast<int>(next)];
    if (Caption) Caption->text = text.caption;
    if (Detail) Detail->text = text.detail;
    // Lesson values start at 0, so Aim (1) shows "2 / 3"; Done is not a numbered step and leaves
    // the label empty.
    if (StepLabel) StepLabel->text = next == Lesson::Done ? "" : std::to_string(static_cast<int>(next) + 1) + " / 3";
    SetActive(DriveHint, next == Lesson::Drive);
    SetActive(FireHint, next == Lesson::Fire);
    SetActive(DonePanel, next == Lesson::Done);
}

bool TutorialCoach::TurretOnTarget() const {
    PlayerController* player = PlayerController::Instance();
    return player && player->detectEnemyCollider && player->detectEnemyCollider->Target().has_value();
}

bool TutorialCoach::TargetsDown() const {
    // A target that is gone counts as down, just like one switched off, and an empty list counts
    // as all down.
    return std::none_of(Targets.begin(), Targets.end(),
                        [](const Ref<GameObject>& target) { return target && target->activeSelf(); });
}
