#pragma once
// The temple: its background and layout, its level, rank, believers against the current
// level's mark and the level's name; the task and believer buttons open the task panel.
// For its children it starts the action of a task type, sends the task completion
// ("SubmitMission" {mission}) once the action is done and shows the award the reply
// brings, after which it shows its level, rank and believers again. Nothing in the game
// opens it: whoever shows it makes it with the temple model.
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class TempleManager;

class TempleView : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayoutOverBackdrop = "ccs/templeLayer.json";
    static constexpr const char* kBackground = "ui/temple/temple_003.png";
    static constexpr int kTextTask = 199811, kTextBelievers = 199812;

    explicit TempleView(std::shared_ptr<TempleManager> temple);
    ~TempleView() override;
    const char* kind() const override { return "TempleView"; }

    // The level, rank, believers and name again from the model.
    void refresh();
    void openTaskInfo();
    // The action layer of a task type; its end sends the completion.
    void startAction(int taskType);
    void submitMission();
    void showAward(const platform::Json& reply);

    const std::shared_ptr<TempleManager>& temple() const { return _temple; }

private:
    void init() override;

    std::shared_ptr<TempleManager> _temple;
};
