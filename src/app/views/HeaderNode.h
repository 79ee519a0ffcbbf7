#pragma once
// The slim currency header above every city view whose header is not the main one: the
// player's diamonds, gold and mana, each change rolling from the last shown value. The
// header names "header1" to "header6" all show these three; an unknown or missing name
// counts as "header1".
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/CityFrame.h"
#include "platform/ui/Screen.h"
#include "platform/scene/Scheduler.h"

class HeaderNode : public platform::ui::Screen<CityFrame> {
public:
    static constexpr const char* kLayout = "ccs/top1.json";
    static constexpr float kHeaderSlide = 225;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kDiffSeconds = 2;

    struct Slot {
        std::string name;
        std::shared_ptr<platform::Node> frame;
        std::shared_ptr<platform::Node> lblValue;
        bool show = false;
        int64_t value = 0;
    };

    explicit HeaderNode(std::string headerName = "header1") : _headerName(std::move(headerName)) {}
    const char* kind() const override { return "HeaderNode"; }

    void setTopHeader(const std::string& name);
    void updateUI(bool animate) override;
    HeaderNode& moveType(const std::string& style);
    void changeHeadAttrLable(Slot& slot, int64_t old, int64_t difference, const std::string& prefix,
                             const std::string& suffix);
    void onExit() override;

    const Slot* slot(const std::string& name) const;
    // The counts running now (a slot's earlier count runs on beside a new one).
    size_t runningCounts() const;

private:
    void init() override;

    std::string _headerName;
    std::vector<Slot> _slots;
    std::multimap<std::string, platform::ScheduleId> _counts;
};
