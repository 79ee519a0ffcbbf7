#pragma once
// The equipment sale, view "SellEquipView" of folder "equip" (system 320): the unworn
// pieces, chosen one by one or by quality, a bottom bar with how many are chosen and the
// gold they bring, and the sale after a dialog that offers decomposing instead. At most 100
// pieces are chosen by hand; a quick choice by quality may pass 100, after which taps only
// let pieces go.
//
// Choices are kept by list position; a sale empties them and lists the pieces left.
// Left by its return button it goes back to the screen that opened it (the equipment list
// when none is recorded); left any other way it records itself so a return comes back.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/common/PanelBaseView.h"
#include "platform/core/Json.h"
#include "platform/ui/ScopedNode.h"

class Equip;
class SourceListView;

namespace platform::ui {
class Text;
class Widget;
}  // namespace platform::ui

class SellEquipView : public platform::ScopedNode<PanelBaseView> {
public:
    static constexpr const char* FOLDER = "equip";
    static constexpr const char* VIEW = "SellEquipView";
    static constexpr const char* kListBg = "bg/public_168.png";
    static constexpr const char* kBarImage = "ui/public/public_128.png";
    static constexpr const char* kGoldIcon = "#item/item001_b.png";
    static constexpr const char* kQualityImage = "ui/public/public_035_up.png";
    static constexpr const char* kQualityPressed = "ui/public/public_036_over.png";
    static constexpr const char* kSellImage = "ui/public/public_079_up.png";
    static constexpr const char* kSellPressed = "ui/public/public_080_over.png";
    static constexpr size_t kSelectLimit = 100;
    static constexpr float kItemWidth = 620, kItemHeight = 180, kListHeight = 700;
    static constexpr int kTextTitle = 102001, kTextEmpty = 102079, kTextLimit = 102080, kTextCount = 102081,
                         kTextGold = 102082, kTextSell = 102083, kTextByQuality = 102084, kTextNoneOfQuality = 102085,
                         kTextNothing = 102086, kTextOffer1 = 102087, kTextOffer2 = 102088, kTextOffer3 = 102089,
                         kTextOffer4 = 102090, kTextDecompose = 102092, kTextSellButton = 102093,
                         kTextNoQuality = 102094, kTextSold = 101100;

    static std::shared_ptr<SellEquipView> create();
    SellEquipView();
    ~SellEquipView() override;
    const char* kind() const override { return "SellEquipView"; }

    // The pieces offered: `list`, or when none the manager's sale list; with `first`, an
    // empty list says so.
    void initListData(std::optional<std::vector<std::shared_ptr<Equip>>> list = std::nullopt, bool first = false);
    void updBtm();
    // Quick choice: the first 100 pieces of exactly that quality take `selected`; none of
    // that quality while choosing hides the row's tick.
    void updListByQuality(int64_t quality, bool selected, const std::shared_ptr<platform::Node>& mark);
    // 1 sell, 2 choose by quality.
    void onCmd(int cmd);
    void success_sell(int64_t goldTotal);
    // A click on the cell at that position (from 1); `onIcon`: the touch began on its icon.
    void selectAt(int position, bool onIcon);
    void closeBtnClick() override;

    // ---- what the screen holds ----
    const std::vector<std::shared_ptr<Equip>>& list() const { return _listData; }
    std::vector<int64_t> selectedIDs() const;
    int64_t getSellGold() const { return _sellGold; }
    const std::shared_ptr<SourceListView>& listView() const { return _list; }
    const std::shared_ptr<platform::ui::Text>& countLabel() const { return _countLabel; }
    const std::shared_ptr<platform::ui::Text>& goldLabel() const { return _goldLabel; }

    void onEnter() override;
    void onExit() override;

private:
    void init();
    void initListView();
    void refreshItem();
    void onListClick(platform::Vec2 point, platform::ui::Widget* sender);
    bool canSelect(int position) const;

    std::vector<std::shared_ptr<Equip>> _listData;
    std::map<int, bool> _selectList;
    int64_t _sellGold = 0;
    bool _listEffect = true;
    bool _returnTag = false;
    std::shared_ptr<SourceListView> _list;
    std::shared_ptr<platform::ui::Text> _countLabel, _goldLabel;
};
