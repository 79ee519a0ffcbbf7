#pragma once
// The three reward tiers of an expedition group, tier 1 at the top, with the stars the
// current group holds so far and the camps it spans.
#include <cstdint>
#include <memory>
#include <string>

#include "app/tips/TipBase.h"

class RichLabel;

class ExpeditionRewardPreview : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/expedition/ExpeditionRewardPreview.json";
    static constexpr float kIconGap = 120, kIconScale = 0.8f;
    static constexpr int kTextTitle = 120047, kTextOwn = 120048, kTextCamps = 120052;
    static constexpr int kTextTiers[] = {120049, 120050, 120051};

    explicit ExpeditionRewardPreview(int64_t group);
    const char* kind() const override { return "ExpeditionRewardPreview"; }

    // The icons of tier 1 to 3.
    size_t iconsOfTier(int tier) const;
    std::string campsLine() const { return _camps; }
    std::string textOf(const std::string& name) const;

private:
    std::string _camps;
    std::shared_ptr<RichLabel> _desc;
};
