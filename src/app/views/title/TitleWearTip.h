#pragma once
// `TitleWearTip`: the title dialog: the title's image and bonuses. In action mode its one
// button takes off (status 1), wears (2), activates (0) or, opened from a league reward
// (status 4), only closes; in information mode (the go flag) the go button leads to where
// the title is earned, unless that place is closed. A tap elsewhere closes it.
#include <functional>
#include <memory>
#include <optional>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class TitleWearTip : public TipBase {
public:
    static constexpr const char* NAME = "TitleWearTip";
    static constexpr const char* kLayout = "ccs/title/TitleWearTip.json";
    static constexpr int kTextTakeOff = 114015, kTextWear = 114016, kTextActivate = 114017, kTextClose = 114018;
    static constexpr int kTextForEver = 114013, kTextDays = 114014, kTextNoSource = 114003;
    static constexpr int kLeagueStatus = 4, kLeagueZ = 200;

    TitleWearTip(const platform::Json& row, std::optional<int> status, std::function<void()> action, bool go);
    ~TitleWearTip() override;
    const char* kind() const override { return NAME; }

    // Opens the dialog on the tips layer.
    static std::shared_ptr<platform::Node> open(const platform::Json& row, std::optional<int> status,
                                                std::function<void()> action, bool go);
    void onAction();
    void onGo();
    bool onTouch_(TouchType type) override;
    void onEnter() override;
    // The depth among the tips the dialog takes once on the layer (0 keeps the layer's).
    void raiseTo(int z) { _raise = z; }

private:
    std::unique_ptr<platform::Json> _row;
    std::function<void()> _action;
    std::shared_ptr<platform::ui::Widget> _root;
    int _raise = 0;
};
