#include "engine/render/ArenaFrame.h"

QMatrix4x4 ArenaCamera::ViewProjection(float aspect) const
{
    QMatrix4x4 projection;
    projection.perspective(fieldOfView, aspectOverride > 0 ? aspectOverride : aspect, 0.05f, 100.f);
    // The scene is left-handed (x to the right seen from the camera looking along +z), so the
    // view is mirrored once here; the renderer culls nothing by winding.
    QMatrix4x4 mirror;
    mirror.scale(-1, 1, 1);
    QMatrix4x4 view;
    view.lookAt(position, target, up);
    return projection * mirror * view;
}
