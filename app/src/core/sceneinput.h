// The per-input picture block of a scene, also held by each input record as `video`.
#pragma once

namespace kelm {

struct SceneInput
{
};

} // namespace kelm
