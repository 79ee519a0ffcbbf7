/*
 * Lets the player pick a count and hands it to the caller's callback, together with the stones or
 * experience it costs where the type has such a cost. The constructor prepares the common
 * controls, then the type selects one setup method. After that each button becomes a command for
 * cmd, which moves _number and calls checkUpdata; that works out the cost again and updateNumberUI
 * writes it. Confirm does not calculate: it sends what the last calculation left in needStone or
 * totalExp. For equipment, the limit and stone figures gathered in setOneKeyRefine must exist
 * before the stones are shared out.
 */
#include "app/tips/OneKeyTip.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "config/Captions.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/BaseData.h"
#include "data/BattlePet.h"
#include "data/Equip.h"
#include "data/Item.h"
#include "data/Pet.h"
#include "app/utility/lazy.h"
#include "managers/BattlePetManager.h"
#include "managers/ItemManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;

namespace {


// No item manager and no such item both count as owning 0.
int64_t owned(int64_t typeID) {
    auto item = g_itemManager ? g_itemManager->getMyItemByTypeID(typeID) : nullptr;
    return item ? item->getCount() : 0;
}

// Only a Text gets the outline; a null node or one of another class is passed over, so callers
// need not test what part returned.
void outline(const std::shared_ptr<platform::Node>& node, platform::Color4B colour, int width) {
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(node)) label->enableOutline(colour, width);
}

constexpr platform::Color4B kBlack{0, 0, 0, 255};

// The id comes from the record's base row; without a record or a row it is 0.
int64_t typeIDOf(const std::shared_ptr<BaseData>& record) {
    const Json* row = record ? record->getBase() : nullptr;
    return row ? platform::JsonField::wholeOr(*row, "ID", 0) : 0;
}

}  // namespace

OneKeyTip::OneKeyTip(int type, std::shared_ptr<BaseData> data, Callback callback, int64_t maxCount)
    : _showType(type), _showdata(std::move(data)), _func(std::move(callback)) {
    // A positive maxCount from the caller wins; otherwise the count is bounded by how many items
    // of the record's own type are owned.
    _maxCnt = maxCount > 0 ? maxCount : owned(typeIDOf(_showdata));
    auto root = loadContent(kLayout);
    // Without the layout no button is wired and no setup method runs.
    if (!root) return;
    root->setLocalZOrder(1);
    // Set before the switch below, because the setup methods calculate the first cost from
    // _number.
    _number = 1;
    setText("lb_title", texts::get(105063));
    outline(part("lb_title"), kBlack, 2);
    outline(part("lb_num"), kBlack, 2);
    c_Base::createNodeFromNode_ccs(root, "c_Icon");
    outline(part("itemName"), kBlack, 2);
    // These are the same three types for which updateNumberUI writes a cost.
    show("refineNode", type == 1 || type == 3 || type == 5);

    for (const auto& [name, label] : {std::pair{"btn_confirm", 144013}, std::pair{"bnt_cancel", 144012}})
        if (auto button = part<platform::ui::Button>(name)) {
            button->setTitleText(texts::get(label));
            if (auto title = button->getTitleRenderer()) title->enableOutline({126, 52, 0, 255}, 2);
        }
    // The second argument is the command cmd understands: subj and crej step by one, subjj and
    // crejj by ten.
    getBtn("btn_confirm", "confirm");
    getBtn("bnt_cancel", "cancel");
    getBtn("btn_s", "subj");
    getBtn("btn_ss", "subjj");
    getBtn("btn_j", "crej");
    getBtn("btn_jj", "crejj");
    if (auto close = part<platform::ui::Widget>("btn_close"))
        close->addClickEventListener([this](platform::ui::Widget*) { hide(); });

    switch (type) {
        case 1: setOneKeyRefine(); break;
        case 2: setDoubleBuy(); break;
        case 3: setLevelUp(); break;
        case 4: setUse(); break;
        case 5: setBattlePetLevelUp(); break;
        // Any other type only shows the number, and cmd prepares no arguments for it, so its
        // confirm just closes the tip.
        default: setOtherShop(); break;
    }
}

int OneKeyTip::quality() const {
    const Json* row = _showdata ? _showdata->getBase() : nullptr;
    return row ? static_cast<int>(platform::JsonField::wholeOr(*row, "quality", 0)) : 0;
}

// Battle pets and equipment keep their refine level in different getters; any other record counts
// as level 0.
int64_t OneKeyTip::refineLevel() const {
    if (auto battlePet = std::dynamic_pointer_cast<BattlePet>(_showdata)) return battlePet->getRefineLevel();
    auto equip = std::dynamic_pointer_cast<Equip>(_showdata);
    return equip ? equip->getRefine() : 0;
}

// The icon needs only the record, the name also its base row. With qualityColour false the name
// keeps the colour it already has.
void OneKeyTip::showIcon(int mode, bool qualityColour) {
    if (auto* icon = c_Base::viewOf<c_Icon>(_node.get()); icon && _showdata) icon->setItem(_showdata, mode);
    const Json* row = _showdata ? _showdata->getBase() : nullptr;
    auto name = part<platform::ui::Text>("itemName");
    if (!name || !row) return;
    name->setString(platform::JsonField::textOr(*row, "name", ""));
    if (qualityColour)
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(UIHelper::Quality(quality())), 255));
}

void OneKeyTip::getBtn(const std::string& name, const std::string& command) {
    auto button = part<platform::ui::Widget>(name.c_str());
    if (!button) return;
    // Holding for 0.7 s steps at 0.2, 0.4 and 0.6 s, 30 in all, and the release adds none. A tap
    // shorter than 0.2 s never repeats, so its click makes the single step of ten.
    if (command == "subjj" || command == "crejj") {
        // A held ten-step repeats every 0.2 s, the first 0.2 s after the press; once it
        // has repeated, its release adds nothing more.
        button->addTouchEventListener([this, command](platform::ui::Widget*, platform::ui::Widget::TouchEventType type) {
            using Type = platform::ui::Widget::TouchEventType;
            if (type == Type::BEGAN) {
                // A hold that ends in a cancel brings no click to clear the flag; without this
                // reset the next short tap would be swallowed.
                _repeated = false;
                schedule(
                    [this, command](float) {
                        _repeated = true;
                        cmd(command);
                    },
                    kRepeat, -1, kRepeat, kRepeatKey);
            } else if (type == Type::ENDED || type == Type::CANCELED) {
                // A cancelled touch must stop the timer too, as it repeats without end and would
                // go on counting after the finger has left the button.
                unschedule(kRepeatKey);
            }
        });
        button->addClickEventListener([this, command](platform::ui::Widget*) {
            // This click is the release of a hold that has already stepped.
            if (_repeated) {
                _repeated = false;
                return;
            }
            cmd(command);
        });
        return;
    }
    button->addClickEventListener([this, command](platform::ui::Widget*) { cmd(command); });
}

void OneKeyTip::cmd(const std::string& command) {
    if (command == "confirm") {
        // The callback or hide may drop the last other reference to the tip. This pointer keeps it
        // alive until the end of the branch, and the copied callback stays valid even if _func
        // changes. The tip must therefore be owned by a shared_ptr.
        auto self = shared_from_this();
        Callback call = _func;
        Json arguments;
        switch (_showType) {
            // Two parallel arrays of four, ids and counts: entry i of the second is how many
            // stones of id i to spend. Stones not needed are sent with a count of 0.
            case 1: {
                Json ids = Json::array(), counts = Json::array();
                for (size_t i = 0; i < 4; ++i) {
                    ids.push_back(itemID[i]);
                    counts.push_back(needStone[i]);
                }
                arguments = Json::array({ids, counts});
                break;
            }
            case 2:
            case 4: arguments = Json::array({_number}); break;
            case 3: arguments = Json::array({_number, totalExp}); break;
            // The count and the experience sit one place later than for type 3, behind a null:
            // count 5 costing 1200 gives [null, 5, 1200].
            case 5: arguments = Json::array({nullptr, _number, totalExp}); break;
            default: break;
        }
        // Arguments still null mean a type without a case above, and the callback is not called.
        if (call && !arguments.is_null()) call(arguments);
        hide();
        return;
    }
    if (command == "cancel") {
        hide();
        return;
    }
    int64_t step = 0;
    if (command == "subj") step = -1;
    if (command == "subjj") step = -10;
    if (command == "crej") step = 1;
    if (command == "crejj") step = 10;
    // An unknown command changes nothing.
    if (step == 0) return;
    // The step is applied first and then bounded: with a maximum of 37, ten more than 31 gives 37,
    // and ten less than 8 gives 1.
    _number += step;
    if (_number <= 1)
        _number = 1;
    else if (_number > _maxCnt)
        _number = _maxCnt;
    checkUpdata();
}

// Only refining has stones to work out again here; the experience of types 3 and 5 is summed in
// updateNumberUI. A battle pet gets its stone counts from its manager, equipment from the
// calculation in this class.
void OneKeyTip::checkUpdata() {
    if (auto battlePet = std::dynamic_pointer_cast<BattlePet>(_showdata); battlePet && _showType == 1) {
        // Cleared first, so that slots the manager returns no count for, or all of them without a
        // manager, stay at 0.
        needStone = {};
        if (g_battlePetManager) {
            const auto counts = g_battlePetManager->getRefineStones(*battlePet, _number);
            for (size_t i = 0; i < counts.size(); ++i) needStone[i] = counts[i];
        }
        updateNumberUI();
        return;
    }
    if (_showType == 1) {
        needStone = {};
        // The target is the last level paid for, not the level reached: from refine level 5 with
        // _number 3 it is 7, and paying levels 5, 6 and 7 reaches 8. The call may lower _number,
        // so the labels are written after it.
        CalculatRefineStoneForlv(_number + refineLevel() - 1, quality());
    }
    updateNumberUI();
}

void OneKeyTip::updateNumberUI() {
    if (std::dynamic_pointer_cast<BattlePet>(_showdata) && _showType == 1) {
        // The grade label shows the level reached, present level plus _number. Each counter reads
        // needed/owned, as in "12/30".
        setText("lblgrade", texts::get(101160, _number + refineLevel()));
        for (size_t i = 0; i < 3; ++i)
            setText(("lblCount" + std::to_string(i + 1)).c_str(),
                    std::to_string(needStone[i]) + "/" + std::to_string(haveStone[i]));
    } else if (_showType == 1) {
        setText("lblgrade", texts::get(101142, _number + refineLevel()));
        for (size_t i = 0; i < 4; ++i)
            setText(("lblCount" + std::to_string(i + 1)).c_str(),
                    std::to_string(needStone[i]) + "/" + std::to_string(haveStone[i]));
    } else if (_showType == 3 || _showType == 5) {
        updateExpAndGold();
    }
    // Written last and for every type, from _number as the calculation may have cut it.
    setText("lb_num", std::to_string(_number));
}

// Besides writing the labels this sets totalExp, which confirm sends, so it has to run after each
// change of _number.
void OneKeyTip::updateExpAndGold() {
    // A battle pet counts from its own level and present exp through its own table, and
    // pays gold for that exp.
    if (auto battlePet = std::dynamic_pointer_cast<BattlePet>(_showdata); battlePet && _showType == 5) {
        totalExp = std::max<int64_t>(0, battlePet->getLevelUpNeedExp(battlePet->getLevel() + _number));
        const double gold = g_battlePetManager ? g_battlePetManager->getAddExpCostGold(static_cast<double>(totalExp)) : 0;
        setText("lblCount1", lazy::intToString(static_cast<double>(totalExp)));
        setText("lblCount3", lazy::intToString(gold));
        return;
    }
    auto pet = std::dynamic_pointer_cast<Pet>(_showdata);
    const int64_t level = pet ? pet->getLevel() : 0;
    int64_t total = 0;
    // Sums the cost of each level passed: from level 10 with _number 3 the levels 10, 11 and 12
    // are added. A record that is no Pet counts from level 0.
    for (int64_t i = level; i < level + _number; ++i) total += g_clientDB ? g_clientDB->getNeedExp(i, quality()) : 0;
    totalExp = total;
    // From a million on, the label is given whole ten-thousands, so 2345678 is passed as 234.
    // totalExp keeps the exact sum.
    setText("lblCount1", total >= 1000000 && g_clientDB ? g_clientDB->getTextByID(200088, total / 10000)
                                                        : std::to_string(total));
}

void OneKeyTip::setUse() {
    showIcon(c_Icon::ShowNoName, true);
    setText("itemCount", std::to_string(owned(typeIDOf(_showdata))));
}

// The explanation line carries the owned count of ITEM_MP, so the separate itemCount label is
// hidden.
void OneKeyTip::setDoubleBuy() {
    showIcon(c_Icon::ShowNoName, false);
    setText("lb_explain", texts::caption(105014) + std::to_string(owned(ITEM_MP)));
    show("itemCount", false);
    auto note = platform::Label::createWithSystemFont(texts::get(105065), "Arial", 20);
    note->setTextColor({240, 221, 188, 255});
    note->enableOutline({105, 84, 57, 255}, 2);
    note->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    note->setPosition(293, 145);
    if (_node) _node->addChild(note);
}

namespace {

// Cost label and image i stand beside the cost title, shifted right.
void placeCost(const std::shared_ptr<platform::Node>& node, float y, float shift) {
    if (!node) return;
    // The shift is added to the present position, so a second call on the same node would move it
    // again; the setup runs once per tip.
    node->setPosition(node->getPositionX() + shift, y);
}

}  // namespace

void OneKeyTip::setLevelUp() {
    showIcon(c_Icon::ShowNoName, true);
    setText("lb_explain", texts::caption(200060));
    auto pet = std::dynamic_pointer_cast<Pet>(_showdata);
    setText("itemCount", std::to_string(pet ? pet->getLevel() : 0));
    setText("lb_consume", texts::caption(105058));
    auto consume = part("lb_consume");
    // The caption moves by the same shift as the counter and picture below, which keeps their
    // spacing, and lends them its height.
    if (consume) consume->setPositionX(consume->getPositionX() + kCostShift);
    const float y = consume ? consume->getPositionY() : 0;
    // Experience is the only cost shown here, so just the first of the four counters stays.
    for (int i = 2; i <= 4; ++i) {
        show("lblCount" + std::to_string(i), false);
        show("imgIcon" + std::to_string(i), false);
    }
    auto label = part("lblCount1");
    auto image = part("imgIcon1");
    placeCost(label, y, kCostShift);
    placeCost(image, y, kCostShift);
    if (image) {
        image->setVisible(true);
        image->setScale(1);
        if (auto picture = std::dynamic_pointer_cast<platform::ui::ImageView>(image))
            picture->loadTexture("ui/public/public_006.png");
    }
    if (auto text = std::dynamic_pointer_cast<platform::ui::Text>(label)) {
        text->setVisible(true);
        text->setTextColor({255, 255, 255, 255});
        text->enableOutline(kBlack, 2);
    }
    for (const char* hidden : {"imgarrow", "lblgrade"})
        show(hidden, false);
    // Also fills totalExp, so confirming without touching the number sends the cost of one level.
    updateExpAndGold();
}

void OneKeyTip::setBattlePetLevelUp() {
    showIcon(c_Icon::ShowNoName, true);
    setText("lb_explain", texts::caption(200060));
    auto pet = std::dynamic_pointer_cast<Pet>(_showdata);
    auto battlePet = std::dynamic_pointer_cast<BattlePet>(_showdata);
    // Both kinds of record are accepted; one that is neither shows level 0.
    setText("itemCount", std::to_string(battlePet ? battlePet->getLevel() : pet ? pet->getLevel() : 0));
    if (battlePet) setText("lb_title", texts::get(101158));
    // The cost caption has its own line and the two counters the row under it, as the
    // refine count shows them: on the caption's line the first icon covered the caption.
    setText("lb_consume", texts::get(105064));
    for (int i = 1; i <= 4; ++i) {
        auto label = part("lblCount" + std::to_string(i));
        auto image = part("imgIcon" + std::to_string(i));
        // Slots 1 and 3 stay because updateExpAndGold writes the experience into lblCount1 and a
        // battle pet's gold into lblCount3.
        const bool shown = i % 2 == 1;
        if (label) label->setVisible(shown);
        if (image) image->setVisible(shown);
        if (!shown) continue;
        if (auto text = std::dynamic_pointer_cast<platform::ui::Text>(label)) {
            text->setTextColor({240, 221, 188, 255});
            text->enableOutline({105, 84, 57, 255}, 2);
        }
        if (auto picture = std::dynamic_pointer_cast<platform::ui::ImageView>(image))
            picture->loadTexture(i == 1 ? "ui/public/public_061.png" : "#item/item001_b.png");
    }
    for (const char* hidden : {"imgarrow", "lblgrade"})
        show(hidden, false);
    updateExpAndGold();
}

void OneKeyTip::setOtherShop() {
    _number = 1;
    updateNumberUI();
}

void OneKeyTip::setBattlePetRefine() {
    auto battlePet = std::dynamic_pointer_cast<BattlePet>(_showdata);
    // The icon is set from the id kindOf gives, not from the record as in showIcon, so the name
    // and its colour are filled in here as well.
    if (auto* icon = c_Base::viewOf<c_Icon>(_node.get()); icon && battlePet)
        icon->setItemId(BattlePetManager::kindOf(*battlePet), c_Icon::ShowNoName);
    if (auto name = part<platform::ui::Text>("itemName"); name && battlePet && battlePet->getBase()) {
        name->setString(platform::JsonField::textOr(*battlePet->getBase(), "name", ""));
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(UIHelper::Quality(quality())), 255));
    }
    setText("lb_title", texts::get(101159));
    setText("lb_explain", texts::get(101147));
    setText("itemCount", texts::get(101160, refineLevel()));
    outline(part("lblgrade"), {108, 88, 61, 255}, 2);
    setText("lb_consume", texts::get(105064));
    // Three counters, spread wider than the four of the layout so that "12/12" fits.
    auto firstIcon = part("imgIcon1");
    auto firstCount = part("lblCount1");
    // The first icon and counter are the origin for the others. Their own shift is 0, so they stay
    // put while the loop reads their position again for each slot.
    for (size_t i = 0; i < 4; ++i) {
        const bool shown = i < BattlePetManager::kRefineStones.size();
        const float shift = kStoneCounterStep * static_cast<float>(i);
        if (auto icon = part("imgIcon" + std::to_string(i + 1)); icon && firstIcon)
            icon->setPosition(firstIcon->getPositionX() + shift, firstIcon->getPositionY());
        if (auto count = part("lblCount" + std::to_string(i + 1)); count && firstCount)
            count->setPosition(firstCount->getPositionX() + shift, firstCount->getPositionY());
        // A slot beyond kRefineStones gets id 0 and count 0, and its counter is hidden; confirm
        // still sends all four slots.
        itemID[i] = shown ? BattlePetManager::kRefineStones[i] : 0;
        haveStone[i] = shown ? owned(itemID[i]) : 0;
        show("lblCount" + std::to_string(i + 1), shown);
        auto image = part("imgIcon" + std::to_string(i + 1));
        if (image) image->setVisible(shown);
        // Picture numbers run against the slots: slot 0 shows refine4, slot 1 refine3, slot 2
        // refine2.
        if (auto picture = std::dynamic_pointer_cast<platform::ui::ImageView>(image); picture && shown)
            picture->loadTexture("#item/item_animal_refine" + std::to_string(4 - i) + "_b.png");
    }
    // Goes through checkUpdata, not straight to updateNumberUI, because needStone has to be worked
    // out before it is shown.
    checkUpdata();
}

// Finds how far the equipment can be refined with what is owned, then shows the cost of one level.
// The order matters: addExp and haveStone feed the pool, the pool gives limitlv, and
// CalculatRefineStoneForlv reads all three.
void OneKeyTip::setOneKeyRefine() {
    if (std::dynamic_pointer_cast<BattlePet>(_showdata)) {
        setBattlePetRefine();
        return;
    }
    showIcon(c_Icon::ShowNoName, true);
    const int64_t r = refineLevel();
    setText("lb_explain", texts::get(102011));
    setText("itemCount", texts::get(101142, r));
    setText("lblgrade", texts::get(101142, r + 1));
    outline(part("lblgrade"), {108, 88, 61, 255}, 2);
    auto equip = std::dynamic_pointer_cast<Equip>(_showdata);
    // The pool is all experience that can be spent: what the equipment already holds plus that of
    // every owned stone of the four kinds.
    double pool = equip ? static_cast<double>(equip->getExp()) : 0;
    for (size_t i = 0; i < 4; ++i) {
        // The four stone ids lie 5 apart: kFirstStone, then +5, +10 and +15.
        itemID[i] = kFirstStone + 5 * static_cast<int64_t>(i);
        addExp[i] = g_clientDB ? g_clientDB->getPurifyStoneExp(itemID[i]) : 0;
        haveStone[i] = owned(itemID[i]);
        pool += static_cast<double>(haveStone[i]) * addExp[i];
    }
    const Json* row = _showdata ? _showdata->getBase() : nullptr;
    // The row's own limit comes first, then the number of rows in the refine table; without a row
    // the limit is 0.
    const int64_t limit =
        row ? platform::JsonField::wholeOr(*row, "refineLevelLimit",
                                           g_clientDB ? static_cast<int64_t>(g_clientDB->table("equiprefinelv").size()) : 0)
            : 0;
    limitlv = limit;
    // Pays level by level until the pool runs short. At level 5 with costs 100, 200 and 400 and a
    // pool of 350, two levels leave 50, so limitlv becomes 7. If the pool covers everything,
    // limitlv stays at the record's limit.
    for (int64_t lv = r; lv < limit; ++lv) {
        const double need = g_clientDB ? static_cast<double>(g_clientDB->getExpForRefine(lv, quality())) : 0;
        if (need > pool) {
            limitlv = lv;
            break;
        }
        pool -= need;
    }
    // The target is r because _number is 1, the same sum as _number + refineLevel() - 1 in
    // checkUpdata.
    CalculatRefineStoneForlv(r, quality());
    updateNumberUI();
}

// The last level is included, and a last level below the present one gives 0.
int64_t OneKeyTip::CalculatExpForlv(int64_t last, int q) const {
    int64_t sum = 0;
    for (int64_t lv = refineLevel(); lv <= last; ++lv) sum += g_clientDB ? g_clientDB->getExpForRefine(lv, q) : 0;
    return sum;
}

void OneKeyTip::CalculatRefineStoneForlv(int64_t target, int q) {
    const int64_t r = refineLevel();
    int64_t need = 0;
    // More levels were asked for than can be reached, so _number is cut back and the cost ends at
    // the level before limitlv. At refine level 5 with limitlv 7, asking for 4 gives target 8;
    // _number becomes 2 and levels 5 and 6 are paid.
    if (limitlv <= target) {
        _number = std::max<int64_t>(1, limitlv - r);
        need = CalculatExpForlv(limitlv - 1, q);
    } else {
        need = CalculatExpForlv(target, q);
    }
    auto equip = std::dynamic_pointer_cast<Equip>(_showdata);
    // Experience already in the equipment is taken off first. If it covers the need, rest is not
    // positive and no stone is spent.
    double rest = static_cast<double>(need - (equip ? equip->getExp() : 0));
    needStone = {};
    // Stones are spent in slot order, each kind used up before the next is touched. With 3 stones
    // of 10 and 4 of 50 against a rest of 125, the first kind pays 30 and the remaining 95 take 2
    // of the second.
    for (size_t i = 0; i < 4 && rest > 0; ++i) {
        // A stone without experience (its item row is missing) can pay nothing: it is
        // never spent, and the others pay.
        if (addExp[i] <= 0) continue;
        const double all = static_cast<double>(haveStone[i]) * addExp[i];
        if (all < rest) {
            needStone[i] = haveStone[i];
            rest -= all;
        } else {
            // Rounded up, as a stone cannot be split: 95 / 50 gives 2. This kind covers the rest
            // in full, so the result cannot exceed the owned count, and later slots stay at 0.
            needStone[i] = static_cast<int64_t>(std::ceil(rest / addExp[i]));
            break;
        }
    }
}
