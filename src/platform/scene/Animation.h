#pragma once
// A flip-book: sprite frames shown one after the other, each for its delay units times
// the delay per unit, played `loops` times. Animate plays it on a sprite; the animation
// cache keeps named ones. An animation holds its frames, so the frame cache keeps them
// while the animation lives.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/SpriteFrame.h"

namespace platform {

struct AnimationFrame {
    SpriteFramePtr spriteFrame;
    float delayUnits = 1;
};

class Animation {
public:
    static std::shared_ptr<Animation> create();
    static std::shared_ptr<Animation> createWithSpriteFrames(const std::vector<SpriteFramePtr>& frames,
                                                             float delayPerUnit = 0, unsigned loops = 1);

    // A null frame is ignored; delay units below 0 count as 0.
    void addSpriteFrame(const SpriteFramePtr& frame, float delayUnits = 1);
    // A frame over a whole image file, or a sheet frame when the name begins with "#";
    // false (and nothing added) when it is not there.
    bool addSpriteFrameWithFile(const std::string& image);

    const std::vector<AnimationFrame>& getFrames() const { return _frames; }
    float getTotalDelayUnits() const { return _totalUnits; }
    void setDelayPerUnit(float seconds);
    float getDelayPerUnit() const { return _delayPerUnit; }
    // The length of one loop in seconds.
    float getDuration() const { return _totalUnits * _delayPerUnit; }
    // At least 1.
    void setLoops(unsigned loops) { _loops = loops ? loops : 1; }
    unsigned getLoops() const { return _loops; }
    // Whether Animate puts back the sprite's own frame when it stops.
    void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }

    std::shared_ptr<Animation> clone() const;

private:
    std::vector<AnimationFrame> _frames;
    float _totalUnits = 0;
    float _delayPerUnit = 0;
    unsigned _loops = 1;
    bool _restoreOriginalFrame = false;
};

using AnimationPtr = std::shared_ptr<Animation>;

}  // namespace platform
