/*
 * Draws one good of a shop and reports a click on its buy button. setData stores a copy of the
 * good, fills the parts common to both kinds of shop, then takes one of two paths: the pet-family
 * path picks a flag and returns early, the discount path swaps prices and ends in showDiscount.
 * The stored copy is what the buy click and showDiscount read later, so it is replaced before
 * anything is drawn. The awake-item check walks the team's pets on each call in the awake mode.
 */
#include "app/views/ShopCell.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/utility/lazy.h"
#include "app/views/BuyItemTipNew.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/BaseData.h"
#include "data/Pet.h"
#include "managers/AwakeItemManager.h"
#include "managers/PetManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr float kIconSize = 90;
const platform::Color4B kShortRed(226, 48, 24, 255);
const platform::Color4B kPriceColour(255, 220, 90, 255);
const platform::Color4B kLightBlue(0, 191, 255, 255);
const platform::Color4B kRed(255, 0, 0, 255);

int64_t owned(int64_t typeID) {
    const auto record = g_clientDB ? g_clientDB->getDataByID(typeID) : nullptr;
    return record ? record->getCount() : 0;
}

// The level the awakening opens at: the fifth function of the pet development.
int64_t awakeningLevel() {
    // Each failure here gives 0, which leaves no level bar in isAwakeNeeded: a pet of level 1 is
    // then checked like the others.
    if (!g_systemModelManager) return 0;
    const auto state = g_systemModelManager->getSystemState("genius");
    if (!state) return 0;
    const Json* entries = JsonField::find(*state, "entries");
    return entries && entries->is_array() && entries->size() >= 5 ? JsonField::wholeOr((*entries)[4], "level", 0) : 0;
}

// An entry that is not a whole number counts as -1, so it cannot match an id of 0 or more. A
// missing list, or one that is not an array, holds nothing.
bool lists(const Json* list, int64_t id) {
    if (!list || !list->is_array()) return false;
    for (const Json& v : *list)
        if (JsonField::whole(v).value_or(-1) == id) return true;
    return false;
}

}  // namespace

ShopCell::ShopCell() : _good(std::make_unique<Json>(Json::object())) { setName("ShopCell"); }
ShopCell::~ShopCell() = default;

void ShopCell::init() {
    setText("btnBuy", texts::get(kTextBuy));
    setText("lblOrgPrice", texts::get(kTextFormerPrice));
    onClick("btnBuy", [this] {
        // The id is read at the click, so a cell given another good reports the newer one.
        if (_onBuy) _onBuy((*_good)["id"]);
    });
}

std::optional<double> ShopCell::discountOf(const Json& good) {
    const double orig = JsonField::numberOr(good, "curValueOrig", 0);
    // A former price of 0 or below leaves here, before it could become the divisor.
    if (!(orig > 0)) return std::nullopt;
    // One decimal place, read back as a number: 45 of 60 is 7.5, not 7.4999...
    return std::round(JsonField::numberOr(good, "curValue", 0) / orig * 100.0) / 10.0;
}

// One pet is enough: the search stops at the first team pet whose next level lists the item in
// "needObj" while its "wear" list lacks it. Pets below the opening level are passed over, so with
// a level of 30 a pet of 29 is skipped and one of 30 is checked.
bool ShopCell::isAwakeNeeded(int64_t objID) {
    if (!g_petManager) return false;
    const int64_t level = awakeningLevel();
    for (const auto& record : g_petManager->getTeamPetList()) {
        auto pet = std::dynamic_pointer_cast<Pet>(record);
        if (!pet || pet->getLevel() < level) continue;
        const auto next = pet->getNextLevelVo();
        // A pet without a next level has nothing left to ask for, and a pet that does not need
        // this item leaves the question to the next one.
        if (!next || !lists(JsonField::find(*next, "needObj"), objID)) continue;
        if (!lists(JsonField::find(pet->getAwake(), "wear"), objID)) return true;
    }
    return false;
}

void ShopCell::setData(const Json& good, int mode) {
    if (!good.is_object()) return;
    *_good = good;
    const int64_t objID = JsonField::wholeOr(good, "objID", 0);
    const int64_t objNum = JsonField::wholeOr(good, "objNum", 1);
    const int64_t curType = JsonField::wholeOr(good, "curType", 0);
    const int64_t curValue = JsonField::wholeOr(good, "curValue", 0);
    const bool bought = JsonField::wholeOr(good, "buy", 0) != 0;

    if (auto holder = part("nodeIcon")) c_Icon::fillHolder(*holder, objID, kIconSize);
    if (auto coin = part<platform::ui::ImageView>("imgCoin")) coin->loadTexture(BuyItemTipNew::currencyIcon(curType));
    setText("lblPrice", std::to_string(curValue));
    // Without a database row the name is emptied rather than left from the previous good, and the
    // colour falls back to quality 1.
    const auto row = g_clientDB ? g_clientDB->getBaseDataByID(objID).first : std::nullopt;
    setText("lblName", row ? texts::name(row->value("name", Json())) : std::string());
    if (auto name = part<platform::ui::Text>("lblName")) {
        const Json quality = row ? row->value("quality", Json(1)) : Json(1);
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(UIHelper::Quality::fromJson(quality)), 255));
    }
    setText("lblCount", "x" + lazy::intToString(double(objNum)));

    auto button = part<platform::ui::Button>("btnBuy");
    if (button) {
        // Both states are written on each call, so a cell that held a bought good can be clicked
        // again once it gets an unbought one.
        button->setEnabled(!bought);
        button->setBright(!bought);
    }
    if (mode != kDiscountMode) {
        bool marked = false, needed = false;
        std::string flag = kFlagPlain;
        if (mode == kAwakeMode) {
            marked = g_awakeItemManager && g_awakeItemManager->isItemMarked(objID);
            needed = isAwakeNeeded(objID);
            // A mark wins over a need: an item that is both shows the marked picture.
            if (marked) flag = kFlagMarked;
            else if (needed) flag = kFlagNeeded;
        }
        if (auto image = part<platform::ui::ImageView>("imgFlag")) image->loadTexture(flag);
        // The "rmd" field can show the flag by itself, in any pet-family mode; with neither mark
        // nor need the picture is then the plain one.
        show("imgFlag", marked || needed || JsonField::wholeOr(good, "rmd", 0) != 0);
        setText("btnBuy", texts::get(bought ? kTextBought : kTextBuy));
        return;
    }

    // The discount shop: the former price struck through beside the price paid.
    show("imgFlag", false);
    show("lblOrgPrice");
    show("imgLine");
    show("btnBuy", !bought);
    show("imgSold", bought);
    // Only a holding below the price turns it red: 50 held against a price of 50 keeps the normal
    // colour, 49 does not.
    if (auto paid = part<platform::ui::Text>("lblCurPrice"))
        paid->setTextColor(owned(curType) < curValue ? kShortRed : kPriceColour);
    if (!bought) {
        show("imgCoin_1");
        show("lblCurPrice");
        if (auto coin = part<platform::ui::ImageView>("imgCoin_1"))
            coin->loadTexture(BuyItemTipNew::currencyIcon(curType));
        // This overwrites the current price written to the same label above, so the order of the
        // two writes matters.
        setText("lblPrice", std::to_string(JsonField::wholeOr(good, "curValueOrig", 0)));
        setText("lblCurPrice", lazy::intToString(double(curValue)));
        setText("btnBuy", "");
    }
    showDiscount();
}

void ShopCell::showDiscount() {
    const auto r = discountOf(*_good);
    // A result of 10 means no visible reduction and hides the label. Rounding can reach it too:
    // 999 of 1000 is 99.9, rounded to 100, which gives 10.
    show("lblDiscount", r && *r < 10);
    if (!r || *r >= 10) return;
    // 7 takes the whole-number text, 7.5 the other; a price of 0 gives 0, which also takes the
    // other because it is below 1.
    const bool whole = *r >= 1 && std::floor(*r) == *r;
    setText("lblDiscount", texts::get(whole ? kTextWholeDiscount : kTextDiscount, lazy::intToString(*r)));
    // The bound itself is red: 6 is red, 6.1 is light blue.
    if (auto label = part<platform::ui::Text>("lblDiscount")) label->setTextColor(*r > 6 ? kLightBlue : kRed);
}
