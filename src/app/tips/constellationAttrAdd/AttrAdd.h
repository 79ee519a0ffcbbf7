#pragma once
// "AttrAdd": the attribute bonus tip. It lists up to eight bonuses {effectType,
// effectValue, isPercent}, one line each: the attribute's name and "+" with the amount, a
// percentage (hundredths of a per cent) as its whole per cents. The star chart opens it
// with the lit stars' bonuses, the expedition with its buffs'. A tap anywhere closes it.
#include <memory>
#include <string>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class AttrAdd : public TipBase {
public:
    static constexpr const char* NAME = "AttrAdd";
    static constexpr const char* kLayout = "ccs/tips/constellationAttrAdd/AttrAdd.json";
    static constexpr int kLines = 8;

    explicit AttrAdd(const platform::Json& entries);
    ~AttrAdd() override;
    const char* kind() const override { return NAME; }

    void updateView();
    bool onTouch_(TouchType type) override;

    // The amount as the tip writes it: "+" and the whole per cents of a percentage, else
    // the amount itself.
    static std::string amountText(const platform::Json& entry);

private:
    std::unique_ptr<platform::Json> _entries;
    std::shared_ptr<platform::ui::Widget> _root;
};
