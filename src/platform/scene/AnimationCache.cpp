/*
 * Keeps one shared table from names to animations, handing out the stored pointers themselves, so
 * a change made through one is seen by every holder.
 */
#include "platform/scene/AnimationCache.h"

#include "platform/core/LazyInstance.h"

namespace platform {

AnimationCache& AnimationCache::getInstance() {
    return LazyInstance<AnimationCache>::get([] { return new AnimationCache(); });
}

void AnimationCache::destroyInstance() { LazyInstance<AnimationCache>::destroy(); }

void AnimationCache::addAnimation(const AnimationPtr& animation, const std::string& name) {
    if (!animation) return;
    _animations[name] = animation;
}

AnimationPtr AnimationCache::getAnimation(const std::string& name) const {
    auto it = _animations.find(name);
    return it == _animations.end() ? nullptr : it->second;
}

// Drops only the cache's own reference; an unknown name does nothing.
void AnimationCache::removeAnimation(const std::string& name) { _animations.erase(name); }

}  // namespace platform
