#pragma once
// What the summon popups and the camp choice ask of the view that opened them (the
// summoning tab): to forget its open popup, to draw a senior pet of a camp, and to keep
// the senior popup that the camp choice opened for it.
#include <memory>

namespace platform {
class Node;
}

class CallTipDelegate {
public:
    virtual ~CallTipDelegate() = default;
    virtual void resetData() = 0;
    virtual void requestSenior(int campID) = 0;
    virtual void setCallTip(const std::shared_ptr<platform::Node>& tip) = 0;
};
