#pragma once
// The single pet shop, view "PetShopView" of folder "shop" (system 1410), and the base of
// the awake, battle-pet and tabbed shops. In the titled frame "layerBG": the currency bar,
// six goods cells "nodeItem1" to "nodeItem6" and the refresh bar. A shop's record comes
// from the shop manager when it was asked for today, else from "PetShopQuery"; its goods
// fill the cells in the order of their ids read as numbers, so a good keeps its cell
// between showings. A good paid in the shop's own currency is bought at once, another
// after the one-unit confirmation; too little currency opens its obtain-way panel, and a
// pet that the pet bag cannot take stops the purchase. A refresh with none left offers
// the next VIP level's allowance (at the highest level a floating message). The frame's
// return goes back to the screen that opened the shop, or home. The single
// pet shop sends its requests without a shop type: the server's pet shop. Left other
// than by its return, the view records itself as the screen to come back to; it is the
// tutorial's "views.shop.PetShopView" while on the stage.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class BasePanelView;
class ShopBtm;
class ShopCell;
class ShopTop;

class PetShopView : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* FOLDER = "shop";
    static constexpr const char* VIEW = "PetShopView";
    static constexpr const char* kLayout = "ccs/shop/PetShopView.json";
    static constexpr const char* kGuideName = "views.shop.PetShopView";
    static constexpr const char* kBackground = "bg/public_168.png";
    static constexpr const char* kMarkDialog = "AwakeItemMark";
    static constexpr int kCells = 6;
    static constexpr int kTextPetShop = 126003, kTextAwakeShop = 126001, kTextBattlePetShop = 126002,
                         kTextNoRefreshTop = 126014, kTextVipOffer = 126015, kTextBoughtPrefix = 126016,
                         kTextFragment = 126017, kTextOfferTitle = 112018, kTextLater = 112020, kTextTopUp = 112021,
                         kTextMark = 203922;
    static constexpr float kSlideSeconds = 0.3f, kSlideDistance = 640;

    // What differs between the single shops.
    struct Kind {
        int64_t type;
        const char* view;       // the name the view records for returning
        int title;
        const char* vipColumn;  // the VIP allowance of refreshes
        bool namesType;         // requests carry {shopType}
        bool markButton;        // the awake-item mark button
    };
    static constexpr Kind kPet{1, "PetShopView", kTextPetShop, "petShopRefreshCount", false, false};

    explicit PetShopView(const Kind& kind = kPet);
    ~PetShopView() override;
    const char* kind() const override { return VIEW; }
    void onEnter() override;
    void onExit() override;
    platform::Json wayBackRecord() const override;
    void receive(const platform::Json&) {}

    // Shows the record of `type` when it was asked for today, else asks for it.
    void openShop(int64_t type);
    // Fills the cells and bars from the stored record of the current type; with `slide`
    // the cells slide in from alternating sides. A type without a record changes nothing.
    void showRecord(bool slide = true);
    void buy(const platform::Json& id);
    void refresh();

    int64_t shopType() const { return _type; }
    const std::array<std::shared_ptr<ShopCell>, kCells>& cells() const { return _cells; }
    const std::shared_ptr<ShopTop>& top() const { return _top; }
    const std::shared_ptr<ShopBtm>& btm() const { return _btm; }
    const std::shared_ptr<BasePanelView>& frame() const { return _frame; }

    // The goods of a record in the order of their ids read as numbers, each with its id.
    static platform::Json orderedGoods(const platform::Json& record);

protected:
    void init() override;
    // The request's arguments for the current type.
    platform::Json requestOf() const;
    // After a record is shown: the bars' extras of the tabbed view.
    virtual void decorate() {}
    void showMarkButton(bool shown);

    Kind _kind;
    int64_t _type;

private:
    void purchase(const platform::Json& good);
    void offerVip();

    std::shared_ptr<BasePanelView> _frame;
    std::shared_ptr<ShopTop> _top;
    std::shared_ptr<ShopBtm> _btm;
    std::array<std::shared_ptr<ShopCell>, kCells> _cells;
};
