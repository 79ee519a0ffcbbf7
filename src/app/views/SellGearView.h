#pragma once
// The body the sale panels of the bag's gear share (the equipment sale, the relic sale):
// the unworn objects in a list, chosen one by one or by quality, a bottom bar with how many
// are chosen and the gold they bring, and the sale request. At most 100 objects are chosen
// by hand; a quick choice by quality may pass 100, after which taps only let objects go.
//
// Choices are kept by list position; a sale empties them and lists the objects left. The
// feature's panel holds the list itself and tells this body, through the hooks below, what
// each row costs, its id and quality, how its cell is made, where the rows come from and
// which dialog comes before a sale.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/components/SaleSelection.h"
#include "app/common/PanelBaseView.h"
#include "platform/ui/Screen.h"

class BaseSellCell;
class SourceListView;

namespace platform::ui {
class Text;
class Widget;
}  // namespace platform::ui

class SellGearView : public platform::ui::Screen<PanelBaseView> {
public:
    static constexpr const char* kListBg = "bg/public_168.png";
    static constexpr const char* kBarImage = "ui/public/public_128.png";
    static constexpr const char* kGoldIcon = "#item/item001_b.png";
    static constexpr const char* kQualityImage = "ui/public/public_035_up.png";
    static constexpr const char* kQualityPressed = "ui/public/public_036_over.png";
    static constexpr const char* kSellImage = "ui/public/public_079_up.png";
    static constexpr const char* kSellPressed = "ui/public/public_080_over.png";
    static constexpr size_t kSelectLimit = 100;
    static constexpr float kItemWidth = 620, kItemHeight = 180, kListHeight = 700;

    // What one feature's sale names: its view, the request and the field that carries the
    // ids, its texts, and whether the list slides in when the panel first opens.
    struct Sale {
        const char* view;
        const char* request;
        const char* idsField;
        int title, limit, count, gold, sell, byQuality, noneOfQuality, nothing, noQuality, sold;
        bool entrance;
    };
    // The sale of a panel T, its view and texts named by T's own constants.
    template <class T>
    static Sale saleOf(const char* request, const char* idsField, bool entrance) {
        return {.view = T::VIEW,
                .request = request,
                .idsField = idsField,
                .title = T::kTextTitle,
                .limit = T::kTextLimit,
                .count = T::kTextCount,
                .gold = T::kTextGold,
                .sell = T::kTextSell,
                .byQuality = T::kTextByQuality,
                .noneOfQuality = T::kTextNoneOfQuality,
                .nothing = T::kTextNothing,
                .noQuality = T::kTextNoQuality,
                .sold = T::kTextSold,
                .entrance = entrance};
    }

    ~SellGearView() override;

    void updBtm();
    // Quick choice: the first 100 objects of exactly that quality take `selected`; none of
    // that quality while choosing hides the row's tick.
    void updListByQuality(int64_t quality, bool selected, const std::shared_ptr<platform::Node>& mark);
    // 1 sell, 2 choose by quality.
    void onCmd(int cmd);
    void success_sell(int64_t goldTotal);
    // A click on the cell at that position (from 1); `onIcon`: the touch began on its icon.
    void selectAt(int position, bool onIcon);

    // ---- what the screen holds ----
    std::vector<int64_t> selectedIDs() const;
    int64_t getSellGold() const { return _sellGold; }
    const std::shared_ptr<SourceListView>& listView() const { return _list; }
    const std::shared_ptr<platform::ui::Text>& countLabel() const { return _countLabel; }
    const std::shared_ptr<platform::ui::Text>& goldLabel() const { return _goldLabel; }

protected:
    explicit SellGearView(const Sale& sale);
    // Builds the panel; the feature's create calls it once the view is shared.
    void init() override;
    // Lists the rows the feature holds now, with the choices kept by position.
    void initListView();
    // Asks the server to sell `ids`; a success clears the choices and lists what is left.
    void sendSale(const std::vector<int64_t>& ids);
    static void flyMsg(const std::string& text);

private:
    // The feature's rows, in list order from 0.
    virtual size_t rowCount() const = 0;
    virtual int64_t priceAt(size_t index) const = 0;
    virtual int64_t idAt(size_t index) const = 0;
    virtual int64_t qualityAt(size_t index) const = 0;
    virtual std::shared_ptr<BaseSellCell> cellAt(size_t index, int position, bool selected) const = 0;
    // Takes the rows from the feature's manager and lists them; `opening`: the panel opens.
    virtual void listFromManager(bool opening) = 0;
    // The dialog before the sale of `ids` (asked only while the tip manager stands); its
    // sell button calls sendSale.
    virtual void askSale(const std::vector<int64_t>& ids) = 0;

    const Sale _sale;
    SaleSelection _selection;
    int64_t _sellGold = 0;
    bool _listEffect;
    std::shared_ptr<SourceListView> _list;
    std::shared_ptr<platform::ui::Text> _countLabel, _goldLabel;
};
