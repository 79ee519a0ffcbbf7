#pragma once
// Animations kept by name, so a flip-book built once (the emoji of chat texts, for
// instance) is reused by every later sprite that plays it.
#include <map>
#include <memory>
#include <string>

#include "platform/scene/Animation.h"

namespace platform {

class AnimationCache {
public:
    static AnimationCache& getInstance();
    static void destroyInstance();

    // Replaces an animation of the same name.
    void addAnimation(const AnimationPtr& animation, const std::string& name);
    // Nothing when no animation has the name.
    AnimationPtr getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);
    size_t getAnimationCount() const { return _animations.size(); }

private:
    AnimationCache() = default;
    std::map<std::string, AnimationPtr> _animations;
};

}  // namespace platform
