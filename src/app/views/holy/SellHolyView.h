#pragma once
// The relic sale, view "SellHolyView" of folder "holy" (system 430): the unworn relics in
// the shared sale body, and the sale after a confirmation that names their number and the
// gold they fetch.
//
// The return button goes back to the screen that opened it (the relic list when none is
// recorded); the panel records nothing of itself.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/views/SellGearView.h"

class Holy;

class SellHolyView : public SellGearView {
public:
    static constexpr const char* FOLDER = "holy";
    static constexpr const char* VIEW = "SellHolyView";
    static constexpr int kTextTitle = 103001, kTextLimit = 103059, kTextCount = 103060, kTextGold = 103061,
                         kTextSell = 103062, kTextByQuality = 103063, kTextNoneOfQuality = 103030,
                         kTextNothing = 103031, kTextConfirm = 103032, kTextNoQuality = 103033, kTextCancel = 103051,
                         kTextSellButton = 103052, kTextSold = 101100;

    SellHolyView();
    ~SellHolyView() override;
    const char* kind() const override { return "SellHolyView"; }

    // The relics offered: `list`, or when none the manager's sale list.
    void initListData(std::optional<std::vector<std::shared_ptr<Holy>>> list = std::nullopt);
    void closeBtnClick() override;

    const std::vector<std::shared_ptr<Holy>>& list() const { return _listData; }

private:
    size_t rowCount() const override { return _listData.size(); }
    int64_t priceAt(size_t index) const override;
    int64_t idAt(size_t index) const override;
    int64_t qualityAt(size_t index) const override;
    std::shared_ptr<BaseSellCell> cellAt(size_t index, int position, bool selected) const override;
    void listFromManager(bool) override { initListData(); }
    void askSale(const std::vector<int64_t>& ids) override;

    std::vector<std::shared_ptr<Holy>> _listData;
};
