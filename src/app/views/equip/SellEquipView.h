#pragma once
// The equipment sale, view "SellEquipView" of folder "equip" (system 320): the unworn
// pieces in the shared sale body, and the sale after a dialog that offers decomposing
// instead. Opening on an empty list says so, and the list slides in when the panel opens.
//
// Left by its return button it goes back to the screen that opened it (the equipment list
// when none is recorded); left any other way it records itself so a return comes back.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/views/SellGearView.h"

class Equip;

class SellEquipView : public SellGearView {
public:
    static constexpr const char* FOLDER = "equip";
    static constexpr const char* VIEW = "SellEquipView";
    static constexpr int kTextTitle = 102001, kTextEmpty = 102079, kTextLimit = 102080, kTextCount = 102081,
                         kTextGold = 102082, kTextSell = 102083, kTextByQuality = 102084, kTextNoneOfQuality = 102085,
                         kTextNothing = 102086, kTextOffer1 = 102087, kTextOffer2 = 102088, kTextOffer3 = 102089,
                         kTextOffer4 = 102090, kTextDecompose = 102092, kTextSellButton = 102093,
                         kTextNoQuality = 102094, kTextSold = 101100;

    SellEquipView();
    ~SellEquipView() override;
    const char* kind() const override { return "SellEquipView"; }

    // The pieces offered: `list`, or when none the manager's sale list; with `first`, an
    // empty list says so.
    void initListData(std::optional<std::vector<std::shared_ptr<Equip>>> list = std::nullopt, bool first = false);
    void closeBtnClick() override;

    // ---- what the screen holds ----
    const std::vector<std::shared_ptr<Equip>>& list() const { return _listData; }

    void onEnter() override;
    void onExit() override;

private:
    size_t rowCount() const override { return _listData.size(); }
    int64_t priceAt(size_t index) const override;
    int64_t idAt(size_t index) const override;
    int64_t qualityAt(size_t index) const override;
    std::shared_ptr<BaseSellCell> cellAt(size_t index, int position, bool selected) const override;
    void listFromManager(bool opening) override { initListData(std::nullopt, opening); }
    void askSale(const std::vector<int64_t>& ids) override;

    std::vector<std::shared_ptr<Equip>> _listData;
    bool _returnTag = false;
};
