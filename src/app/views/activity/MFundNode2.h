#pragma once
// The monthly fund's claim node (layout ccs/activity/MFundNode2.json): the multiple, the
// claim deadline and the bought fund's rows in ListView_1, five to a list row
// (MFundCell); past day 15 the list opens scrolled to its end. A claim asks the page to
// redraw.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class MFundCell;

class MFundNode2 : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/activity/MFundNode2.json";
    static constexpr const char* kEffect = "eft_ui_106";
    static constexpr const char* kTitlePicture = "ui/activity/activity_096.png";
    static constexpr int kTextTitle = 154002, kTextDeadline = 154010;
    static constexpr int kPerRow = 5;
    static constexpr int64_t kScrollPastDay = 15;
    static constexpr float kRowHeight = 150;

    MFundNode2();
    ~MFundNode2() override;
    const char* kind() const override { return "MFundNode2"; }

    void setData(const platform::Json& record);
    void setDelegate(std::function<void()> refresh) { _refresh = std::move(refresh); }
    void updateView() {
        if (_refresh) _refresh();
    }
    const std::vector<std::shared_ptr<MFundCell>>& rows() const { return _rows; }
    bool scrolledToEnd() const { return _scrolledToEnd; }

private:
    void init() override;

    std::function<void()> _refresh;
    std::vector<std::shared_ptr<MFundCell>> _rows;
    bool _scrolledToEnd = false;
};
