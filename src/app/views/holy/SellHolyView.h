#pragma once
// The relic sale, view "SellHolyView" of folder "holy" (system 430): the unworn relics,
// chosen one by one or by quality, a bottom bar with how many are chosen and the gold they
// bring, and the sale after a confirmation. At most 100 relics are chosen by hand; a quick
// choice by quality may pass 100, after which taps only let relics go.
//
// Choices are kept by list position; a sale empties them and lists the relics left. The
// return button goes back to the screen that opened it (the relic list when none is
// recorded); the panel records nothing of itself.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/common/PanelBaseView.h"
#include "platform/core/Json.h"
#include "platform/ui/ScopedNode.h"

class Holy;
class SourceListView;

namespace platform::ui {
class Text;
class Widget;
}  // namespace platform::ui

class SellHolyView : public platform::ScopedNode<PanelBaseView> {
public:
    static constexpr const char* FOLDER = "holy";
    static constexpr const char* VIEW = "SellHolyView";
    static constexpr const char* kListBg = "bg/public_168.png";
    static constexpr const char* kBarImage = "ui/public/public_128.png";
    static constexpr const char* kGoldIcon = "#item/item001_b.png";
    static constexpr const char* kQualityImage = "ui/public/public_035_up.png";
    static constexpr const char* kQualityPressed = "ui/public/public_036_over.png";
    static constexpr const char* kSellImage = "ui/public/public_079_up.png";
    static constexpr const char* kSellPressed = "ui/public/public_080_over.png";
    static constexpr size_t kSelectLimit = 100;
    static constexpr float kItemWidth = 620, kItemHeight = 180, kListHeight = 700;
    static constexpr int kTextTitle = 103001, kTextLimit = 103059, kTextCount = 103060, kTextGold = 103061,
                         kTextSell = 103062, kTextByQuality = 103063, kTextNoneOfQuality = 103030,
                         kTextNothing = 103031, kTextConfirm = 103032, kTextNoQuality = 103033, kTextCancel = 103051,
                         kTextSellButton = 103052, kTextSold = 101100;

    static std::shared_ptr<SellHolyView> create();
    SellHolyView();
    ~SellHolyView() override;
    const char* kind() const override { return "SellHolyView"; }

    // The relics offered: `list`, or when none the manager's sale list.
    void initListData(std::optional<std::vector<std::shared_ptr<Holy>>> list = std::nullopt);
    void updBtm();
    void updListByQuality(int64_t quality, bool selected, const std::shared_ptr<platform::Node>& mark);
    // 1 sell, 2 choose by quality.
    void onCmd(int cmd);
    void success_sell(int64_t goldTotal);
    void selectAt(int position, bool onIcon);
    void closeBtnClick() override;

    const std::vector<std::shared_ptr<Holy>>& list() const { return _listData; }
    std::vector<int64_t> selectedIDs() const;
    int64_t getSellGold() const { return _sellGold; }
    const std::shared_ptr<SourceListView>& listView() const { return _list; }
    const std::shared_ptr<platform::ui::Text>& countLabel() const { return _countLabel; }
    const std::shared_ptr<platform::ui::Text>& goldLabel() const { return _goldLabel; }

private:
    void init();
    void initListView();
    void refreshItem();
    void onListClick(platform::Vec2 point, platform::ui::Widget* sender);
    bool canSelect(int position) const;

    std::vector<std::shared_ptr<Holy>> _listData;
    std::map<int, bool> _selectList;
    int64_t _sellGold = 0;
    std::shared_ptr<SourceListView> _list;
    std::shared_ptr<platform::ui::Text> _countLabel, _goldLabel;
};
