#include "game/match/extend_star.hpp"

#include "engine/core/tween/tweening.hpp"

void ExtendStar::SubscribeOnExpandComplete(OnExpandComplete callback) {
    onExpandComplete.AddListener(std::move(callback));
}

void ExtendStar::OnEnable() {
    // A pop-in cut short by a disable has left the scale part-grown: keep the target it had.
    if (popIn && popIn->IsActive()) popIn->Kill();
    else targetScale = transform()->localScale();
    transform()->SetLocalScale(Vector3::zero());
    popIn = DOScale(transform(), targetScale, expandDuration)
                ->SetEase(Ease::OutBounce)
                ->SetUpdate(true)
                ->OnComplete([this] { onExpandComplete.Invoke(); });
}
