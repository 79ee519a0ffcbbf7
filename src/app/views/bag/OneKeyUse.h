#pragma once
// The one-key dialog (layout ccs/bag/OneKeyUse.json): opens up to 50 boxes with one
// "OpenBox" request, as many as the first store their rewards need has room for, and
// reveals the drops one row each: the count line counts down, every row calls the step
// callback (the bag refreshes there), and rows from the third on slide the list up. The
// request mask stands from the reply to the last row; the done button and the closing
// line follow it. The mask is held only while the dialog stands: leaving mid-reveal
// stops the reveal and lowers it. The stop button stays hidden: every reveal runs out.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class BaseData;
class OneKeyUseCell1;

namespace platform::ui {
class ListView;
}  // namespace platform::ui

class OneKeyUse : public TipBase {
public:
    static constexpr const char* NAME = "OneKeyUse";
    static constexpr const char* kLayout = "ccs/bag/OneKeyUse.json";
    static constexpr int kTextTitle = 105007, kTextStop = 105047, kTextDone = 105048, kTextEnd = 105049,
                         kTextLeft = 105050;
    static constexpr float kFirstStep = 0.06f, kLaterStep = 0.3f, kSlideSeconds = 0.25f, kSlide = 260;
    using Step = std::function<void()>;

    // options {choose?, count?}: the chosen reward id (0 for none) and how many to open
    // (the owned count when absent).
    OneKeyUse(std::shared_ptr<BaseData> record, const platform::Json& options, Step step);
    ~OneKeyUse() override;
    const char* kind() const override { return NAME; }
    static std::shared_ptr<platform::Node> open(std::shared_ptr<BaseData> record, const platform::Json& options,
                                                Step step);
    void onEnter() override;
    void onExit() override;

    void onReply(const platform::Json& reply);

    int64_t number() const { return _number; }
    int64_t choose() const { return _choose; }
    bool masked() const { return _masked; }
    bool done() const { return _done; }
    const std::vector<std::shared_ptr<OneKeyUseCell1>>& rows() const { return _rows; }
    const std::shared_ptr<platform::ui::ListView>& list() const { return _list; }

private:
    void send();
    void reveal();
    void finish();
    void lowerMask();

    std::shared_ptr<BaseData> _record;
    Step _step;
    int64_t _id = 0;
    int64_t _choose = 0;
    int64_t _number = 0;
    std::unique_ptr<platform::Json> _drops;
    size_t _next = 0;
    bool _sent = false;
    bool _masked = false;
    bool _done = false;
    std::shared_ptr<platform::ui::ListView> _list;
    std::vector<std::shared_ptr<OneKeyUseCell1>> _rows;
};
