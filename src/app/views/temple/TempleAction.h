#pragma once
// The layer of a temple task's action, made with the task type: the shake action for type
// 1, the swipe action for type 2. When the action finishes, the layer tells its owner once
// (the temple view sends the completion) and removes itself.
#include <functional>
#include <memory>

#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class TempleAction : public platform::ui::Screen<platform::Node> {
public:
    static constexpr int kShake = 1, kSwipe = 2;

    TempleAction(int taskType, std::function<void()> finished);
    ~TempleAction() override;
    const char* kind() const override { return "TempleAction"; }

    int taskType() const { return _type; }
    const std::shared_ptr<platform::Node>& action() const { return _action; }

private:
    void finish();

    int _type;
    std::function<void()> _finished;
    std::shared_ptr<platform::Node> _action;
    bool _done = false;
};
