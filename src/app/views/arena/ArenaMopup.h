#pragma once
// The mass challenge: five reward fights against one lower player at a go. Opening sends
// "ArenaMopup"; the results then come in one row at a time behind the request mask, and
// the close and done buttons open once the last one shows. A refused request, or a reply
// without results, opens them at once; leaving mid-reveal lowers the mask it raised.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class ArenaMopupCell;

namespace platform::ui {
class ScrollView;
}  // namespace platform::ui

class ArenaMopup : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/tips/arena/ArenaMopup.json";
    static constexpr int kTextTitle = 118005, kTextDone = 118100;
    static constexpr int64_t kFights = 5;
    static constexpr float kStep = 0.1f, kSlide = 0.25f;

    ArenaMopup(std::function<void()> callback, int64_t opponentID);
    ~ArenaMopup() override;
    const char* kind() const override { return "ArenaMopup"; }

    void onExit() override;

    // The sweep's reply: its results are revealed one by one.
    void onReply(const platform::Json& reply);
    void onClose();
    bool buttonsEnabled() const { return _enabled; }
    bool isRevealing() const { return _masked; }
    const std::vector<std::shared_ptr<ArenaMopupCell>>& cells() const { return _cells; }

private:
    void reveal(size_t index);
    void enableButtons();
    void lowerMask();

    std::function<void()> _callback;
    std::unique_ptr<platform::Json> _awards;
    std::shared_ptr<platform::ui::ScrollView> _list;
    std::vector<std::shared_ptr<ArenaMopupCell>> _cells;
    bool _enabled = false, _masked = false;
};
