#pragma once
// What the progress actions fill: a node that shows a percentage (0 to 100), such as the
// bar of a progress timer. The node implements this next to being a Node.
namespace platform {

class ProgressTarget {
public:
    virtual ~ProgressTarget() = default;
    virtual void setPercentage(float percentage) = 0;
};

}  // namespace platform
