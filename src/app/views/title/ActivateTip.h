#pragma once
// `ActivateTip`: the activation dialog: the title, the item it uses ("x1") and what it
// earns, for ever or for its days; confirming runs the action and closes.
#include <functional>
#include <memory>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class ActivateTip : public TipBase {
public:
    static constexpr const char* NAME = "ActivateTip";
    static constexpr const char* kLayout = "ccs/title/ActivateTip.json";
    static constexpr int kTextTitle = 114001, kTextUses = 114004, kTextEarns = 114005, kTextForEver = 114006,
                         kTextDays = 114007;

    ActivateTip(const platform::Json& row, std::function<void()> action);
    ~ActivateTip() override;
    const char* kind() const override { return NAME; }
    static std::shared_ptr<platform::Node> open(const platform::Json& row, std::function<void()> action);
    void onConfirm();

private:
    std::function<void()> _action;
    std::shared_ptr<platform::ui::Widget> _root;
};
