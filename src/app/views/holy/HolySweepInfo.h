#pragma once
// The five-robbery result, "HolySweepInfo": sends RobHoly with the opener's fields itself,
// then reveals one HolySweepCell per robbery, the first after 0.11 s and each later one
// 0.35 s after the one before, under the request mask. Closing hands the opener the
// fragment the robberies won (the last one, whichever row took it), or nothing.
//
// A tip that leaves the stage mid-reveal lowers the mask it raised and reveals no more.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

namespace platform::ui {
class ListView;
class Widget;
}  // namespace platform::ui

namespace holy {

class HolySweepCell;

class HolySweepInfo : public TipBase {
public:
    static constexpr const char* NAME = "HolySweepInfo";
    static constexpr const char* kLayout = "ccs/autofightinfo.json";
    static constexpr int kTextTitle = 103039, kTextWaiting = 117024, kTextContinue = 117025;
    static constexpr float kFirstStep = 0.11f, kLaterStep = 0.35f, kSlideSeconds = 0.25f;

    HolySweepInfo(const platform::Json& request, std::function<void(const platform::Json&)> onClose);
    const char* kind() const override { return NAME; }

    void onEnter() override;
    void onExit() override;
    void onReply(const platform::Json& reply);
    void close();

    bool isRevealing() const { return _masked; }
    int rowCount() const { return static_cast<int>(_cells.size()); }
    const std::vector<std::shared_ptr<HolySweepCell>>& cells() const { return _cells; }
    std::optional<int64_t> wonFragment() const { return _won; }

private:
    void revealNext();
    void endReveal();
    void lowerMask();

    std::shared_ptr<platform::Json> _request;
    std::shared_ptr<platform::Json> _entries;
    std::function<void(const platform::Json&)> _onClose;
    std::shared_ptr<platform::ui::ListView> _list;
    std::vector<std::shared_ptr<HolySweepCell>> _cells;
    size_t _next = 0;
    std::optional<int64_t> _won;
    bool _sent = false;
    bool _masked = false;
    bool _closed = false;
};

}  // namespace holy
