#pragma once
// "GoldMineTip": the gold mine's box. It reads the mine's progress when it is built and
// shows the gold gathered (`digAccu`, as a gold icon's count and in the rich line with the
// digs still wanting, 6 − `digRound`); its take button is on only while the box is ready
// (`digRound` 6) and, tapped, hands the dialog's callback nothing and closes. Any other
// touch, on the dialog or beside it, closes it when it ends.
//
// Opened through its tip opener "GoldMineTip" (TipManager::showGoldMineTip) with the
// callback as its reply.
#include <functional>
#include <memory>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class RichLabel;

class GoldMineTip : public TipBase {
public:
    static constexpr const char* NAME = "GoldMineTip";
    static constexpr const char* kLayout = "ccs/activity/GoldMineTip.json";
    static constexpr int kTextTitle = 148011, kTextState = 148008, kTextDesc = 148009, kTextDraw = 148010;
    static constexpr float kRichFontSize = 20, kRichWidth = 250, kRichHeight = 100;

    explicit GoldMineTip(std::function<void(const platform::Json&)> callback);
    ~GoldMineTip() override;
    const char* kind() const override { return NAME; }
    bool onTouch_(TouchType type) override;

    void onDrawClicked();
    const std::shared_ptr<RichLabel>& stateLabel() const { return _state; }

private:
    std::function<void(const platform::Json&)> _callback;
    std::shared_ptr<RichLabel> _state;
    bool _closing = false;
};
