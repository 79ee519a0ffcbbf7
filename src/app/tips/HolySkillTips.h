#pragma once
// The skill list of a relic ("HolySkillTips"): its refine level and one row per skill of
// the relic, in the order of their refine levels, red once the relic's refine level has
// reached the skill's, white before. A touch anywhere on it closes it.
#include <memory>

#include "app/tips/TipBase.h"

class Holy;

class HolySkillTips : public TipBase {
public:
    static constexpr const char* NAME = "HolySkillTips";
    static constexpr const char* kLayout = "ccs/fashions/MachaSkInfView.json";
    static constexpr const char* kCellLayout = "ccs/fashions/SkInfCell.json";
    static constexpr int kTextTitle = 103002, kTextLevel = 103064, kTextSkill = 103065;
    static constexpr float kLabelWidth = 450;

    // The opener under NAME: the record is the relic.
    static void installOpener();
    explicit HolySkillTips(std::shared_ptr<Holy> relic);
    const char* kind() const override { return "HolySkillTips"; }
    bool onTouch_(TouchType type) override;

    // The rows' labels, top first.
    std::vector<std::shared_ptr<platform::Node>> rows() const;

private:
    void init() override;

    std::shared_ptr<Holy> _relic;
};
