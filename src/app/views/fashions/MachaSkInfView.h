#pragma once
// The talent list of an outfit (layout ccs/fashions/MachaSkInfView.json, centred on the
// tips layer; the relic and battle pet skill lists share it), opened with the outfit entry: the outfit's level and one SkInfCell per
// talent by the level that unlocks it, unlocked ones marked. The continue sign fades out
// and in while the tip is open; a touch released anywhere on it closes it, as does its
// close button.
#include <memory>
#include <string>
#include <vector>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class SkInfCell;

class MachaSkInfView : public TipBase {
public:
    static constexpr const char* NAME = "MachaSkInfView";
    static constexpr const char* kLayout = "ccs/fashions/MachaSkInfView.json";
    static constexpr const char* kContinue = "ui/public/click_continue.png";
    static constexpr int kTextTitle = 113002, kTextLevel = 113025;

    explicit MachaSkInfView(const platform::Json& entry);
    ~MachaSkInfView() override;
    const char* kind() const override { return "MachaSkInfView"; }

    bool onTouch_(TouchType type) override;
    const std::vector<std::shared_ptr<SkInfCell>>& cells() const { return _cells; }

private:
    std::vector<std::shared_ptr<SkInfCell>> _cells;
};
