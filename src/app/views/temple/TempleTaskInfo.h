#pragma once
// The temple's task panel over the temple view: the current task's question and the answer
// for whether the player owns a pet of the task's kind, the gold and believers the task
// pays at the temple's level, the pet's name; the help button starts the task's action and
// closes the panel, the close button closes it.
#include <memory>

#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class TempleView;

class TempleTaskInfo : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/templeTaskLayer.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr float kExplainGap = 3;
    static constexpr int kTextHelp = 199813;

    explicit TempleTaskInfo(TempleView& view);
    ~TempleTaskInfo() override;
    const char* kind() const override { return "TempleTaskInfo"; }

    // The help button: the action of the task's type, then the panel closes.
    void onHelp();

private:
    void init() override;

    TempleView* _view;
    int _taskType = 0;
};
