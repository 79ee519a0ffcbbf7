#include "platform/scene/AnimationCache.h"

namespace platform {
namespace {

std::unique_ptr<AnimationCache>& instance() {
    static std::unique_ptr<AnimationCache> s;
    return s;
}

}  // namespace

AnimationCache& AnimationCache::getInstance() {
    if (!instance()) instance().reset(new AnimationCache());
    return *instance();
}

void AnimationCache::destroyInstance() { instance().reset(); }

void AnimationCache::addAnimation(const AnimationPtr& animation, const std::string& name) {
    if (!animation) return;
    _animations[name] = animation;
}

AnimationPtr AnimationCache::getAnimation(const std::string& name) const {
    auto it = _animations.find(name);
    return it == _animations.end() ? nullptr : it->second;
}

void AnimationCache::removeAnimation(const std::string& name) { _animations.erase(name); }

}  // namespace platform
