/*
 * Makes the camera's view from the stored arena and floor top, then compares screen size and
 * camera size every frame to see whether it must be made again.
 */
#include "content/scenes/arena_framing.hpp"

#include "content/scenes/arena_camera_fit.hpp"
#include "engine/render/camera.hpp"

void ArenaFraming::Refit() {
    auto* camera = GetComponent<Camera>();
    if (!camera) return;
    // Recorded even while the screen has no size, so LateUpdate waits for a change rather than
    // refitting every frame.
    framedWidth = camera->pixelWidth();
    framedHeight = camera->pixelHeight();
    const float aspect = framedHeight > 0 && framedWidth > 0 ? camera->aspect() : ArenaCameraFit::ReferenceAspect;
    const ArenaCameraFit::View view = ArenaCameraFit::Frame(arena, floorTop, aspect);
    const Vector3 at = transform()->position();
    transform()->SetPosition({view.centre.x, view.centre.y, at.z});
    // Both get the same value; a later difference means something else rescaled the camera.
    camera->orthographicSize = framedSize = view.orthographicSize;
}

void ArenaFraming::LateUpdate() {
    auto* camera = GetComponent<Camera>();
    if (camera && (camera->pixelWidth() != framedWidth || camera->pixelHeight() != framedHeight ||
                   camera->orthographicSize != framedSize))
        Refit();
}
