#pragma once
// The pet sale, view "SellHeroView" of folder "genius": the pets that may be sold (neither
// in the team nor allies), chosen one by one or by quality, a bottom bar with how many are
// chosen and the gold they bring, and the sale. At most 100 pets are chosen at a time; a
// chosen pet may always be let go.
//
// Choices are kept by list position; a sale empties them and lists the pets left.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/components/SaleSelection.h"
#include "app/common/PanelBaseView.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class Pet;
class SourceListView;

namespace platform::ui {
class Button;
class Text;
class Widget;
}  // namespace platform::ui

class SellHeroView : public platform::ui::Screen<PanelBaseView> {
public:
    static constexpr const char* FOLDER = "genius";
    static constexpr const char* VIEW = "SellHeroView";
    static constexpr const char* kListBg = "bg/public_168.png";
    static constexpr const char* kBarImage = "ui/public/public_128.png";
    static constexpr const char* kGoldIcon = "#item/item001_b.png";
    static constexpr const char* kQualityImage = "ui/public/public_035_up.png";
    static constexpr const char* kQualityPressed = "ui/public/public_036_over.png";
    static constexpr const char* kSellImage = "ui/public/public_079_up.png";
    static constexpr const char* kSellPressed = "ui/public/public_080_over.png";
    static constexpr size_t kSelectLimit = 100;
    static constexpr float kItemWidth = 620, kItemHeight = 180;
    static constexpr int kTextTitle = 101026, kTextCount = 101252, kTextGold = 101253, kTextByQuality = 101255,
                         kTextSell = 101254, kTextLimit = 101251, kTextNoQuality = 101112, kTextNoneOfQuality = 101109,
                         kTextNothing = 101110, kTextConfirm = 101111, kTextSold = 101100;

    SellHeroView();
    ~SellHeroView() override;
    const char* kind() const override { return "SellHeroView"; }

    // The pets offered: `list`, or when none the pet manager's sale list; sorted.
    void initListData(std::optional<std::vector<std::shared_ptr<Pet>>> list = std::nullopt);
    void updBtm();
    // Walking the list from the top, the first 100 pets of that quality take `flag`.
    void updListByQuality(int64_t quality, bool flag);
    bool isExistSpriteByQuality(int64_t quality) const;
    // Whether position (from 1) may be chosen: it is chosen already, or fewer than 100 are.
    bool canSelect(int position) const;
    void refreshItem();
    // 1 sell, 2 choose by quality.
    void onCmd(int cmd);
    void success_sell(int64_t goldTotal);
    void tipCb(const std::vector<bool>& states, int option);
    // A click on the cell at that position (from 1); `onIcon`: the touch began on its picture.
    void selectAt(int position, bool onIcon);
    void closeBtnClick() override;

    // ---- what the screen holds ----
    const std::vector<std::shared_ptr<Pet>>& list() const { return _listData; }
    std::vector<int64_t> selectedIDs() const;
    int64_t getSellGold() const { return _sellGold; }
    const std::shared_ptr<SourceListView>& listView() const { return _list; }
    const std::shared_ptr<platform::ui::Text>& countLabel() const { return _countLabel; }
    const std::shared_ptr<platform::ui::Text>& goldLabel() const { return _goldLabel; }

    platform::Json wayBackRecord() const override;

private:
    void init() override;
    void initListView();

    std::vector<std::shared_ptr<Pet>> _listData;
    SaleSelection _selection;
    int64_t _sellGold = 0;
    bool listEffect = true;
    std::shared_ptr<SourceListView> _list;
    std::shared_ptr<platform::ui::Text> _countLabel, _goldLabel;
};
