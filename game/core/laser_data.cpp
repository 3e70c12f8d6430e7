/*
 * Fills a laser record either from ready-made parts or by reading a placed object and its
 * children.
 */
#include "game/core/laser_data.hpp"

#include <utility>

#include "engine/core/game_object.hpp"
#include "game/core/i_laser_emitter.hpp"

LaserData::LaserData(std::optional<MyTransform> basePosition, std::optional<MyTransform> top,
                     std::optional<MyTransform> bot, bool isStartImediately)
    : BasePosition(std::move(basePosition)),
      Top(std::move(top)),
      Bot(std::move(bot)),
      IsStartImediately(isStartImediately) {}

LaserData::LaserData(const GameObject* emitter) {
    // A null emitter gives the default record: no placements and a false start flag.
    if (!emitter) return;
    const Transform* t = emitter->transform();
    BasePosition = MyTransform(t);
    // The count is tested before each child is fetched, so an emitter with one child gets Top and
    // leaves Bot absent.
    if (t->childCount() > 0) Top = MyTransform(t->GetChild(0));
    if (t->childCount() > 1) Bot = MyTransform(t->GetChild(1));
    if (const auto* orb = emitter->GetComponent<ILaserEmitter>()) IsStartImediately = orb->IsStartImediately();
}
