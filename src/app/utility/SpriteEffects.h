#pragma once
// The looks a sprite can be switched to: grey for what is locked or unavailable, white to
// undo the grey (the untinted look), and dimmed white. Each replaces the node's program;
// a null node is left alone.
#include <memory>

namespace platform {
class Node;
class Armature;
}  // namespace platform

void graySprite(const std::shared_ptr<platform::Node>& sprite);
// `full`: the untinted look; otherwise colours x0.3 where the texel is not nearly clear.
void whiteSprite(const std::shared_ptr<platform::Node>& sprite, bool full);
// whiteSprite on the display of every bone.
void whiteArmature(const std::shared_ptr<platform::Armature>& armature, bool full);
