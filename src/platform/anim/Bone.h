#pragma once
// One bone of an armature: a node under the armature that shows the bone's sprite frame
// (a placeholder when the frame is not loaded), or nothing when the bone names no frame.
//
// The bone's name is kept apart from the node's name: layouts find their widgets by a deep
// search, and a bone called like a widget must not shadow it.
#include <memory>
#include <string>

#include "platform/scene/Node.h"

namespace platform {

class Sprite;

class Bone : public Node {
public:
    // `frame` empty: the bone draws nothing.
    static std::shared_ptr<Bone> create(const std::string& boneName, const std::string& frame);

    explicit Bone(std::string boneName);
    const char* kind() const override { return "Bone"; }

    const std::string& getBoneName() const { return _boneName; }
    // What the bone shows; null when it shows nothing.
    const std::shared_ptr<Sprite>& getDisplay() const { return _display; }

private:
    std::string _boneName;
    std::shared_ptr<Sprite> _display;
};

}  // namespace platform
