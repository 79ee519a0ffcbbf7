#pragma once
// The older currency header: the level as "Lv." and the number, diamonds, gold and the
// energy over 100. Each change counts from the last shown value; a count runs to its own
// end beside a newer one, holds its label weakly and stops when the header leaves.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/CityFrame.h"
#include "platform/ui/Screen.h"
#include "platform/scene/Scheduler.h"

class Top1View : public platform::ui::Screen<CityFrame> {
public:
    static constexpr const char* kLayout = "ccs/top1.json";
    static constexpr int64_t kEnergyShownMax = 100;

    const char* kind() const override { return "Top1View"; }

    void updateUI(bool animate) override;
    void onExit() override;

    std::shared_ptr<platform::Node> widget(const std::string& name) const;
    size_t runningCounts() const;

private:
    void init() override;
    void show(const std::string& label, int64_t& shown, int64_t now, const std::string& prefix,
              const std::string& suffix, bool animate);

    std::vector<std::pair<std::string, std::shared_ptr<platform::Node>>> _labels;
    std::vector<platform::ScheduleId> _counts;
    int64_t _level = 0, _diamond = 0, _gold = 0, _energy = 0;
};
