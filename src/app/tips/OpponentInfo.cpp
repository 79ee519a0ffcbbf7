/*
 * Turns the reply about another player, or a robot's table row, into pets, equipment, relics and
 * battle pets, then draws them as a strip of slots above paged portraits. The constructor runs in
 * a fixed order: battle pets, then the robot or player data, then the nodes, then page 1, because
 * each step reads what the one before stored. Strip taps and page swipes both end in showPage,
 * which sets the current page and brings strip, item slots and page view in line with it. Pages
 * and slots count from 1, while the vectors and the page view count from 0.
 */
#include "app/tips/OpponentInfo.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_TeamIcon.h"
#include "app/layer/BattlePetOpInfo.h"
#include "app/layer/l_TeamLayerIcon.h"
#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/BattlePet.h"
#include "data/Equip.h"
#include "data/Holy.h"
#include "data/Pet.h"
#include "managers/BattlePetManager.h"
#include "managers/GAudioManager.h"
#include "managers/PetManager.h"
#include "managers/TipManager.h"
#include "managers/TitleManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/PageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// A record without a base row gives 0, which matches no item slot, since itemFor asks for types 1
// to 4.
int64_t rowType(const BaseData& record) {
    return record.getBase() ? JsonField::wholeOr(*record.getBase(), "type", 0) : 0;
}

// Entry `k` (1-based) of a list of a row, when the list has one.
std::optional<int64_t> entry(const Json& row, const char* list, int64_t k) {
    // The test for k below 1 has to come before the cast to an unsigned index. With a list of
    // three values, k = 3 reads index 2 and k = 4 gives nothing.
    const Json* values = JsonField::find(row, list);
    if (!values || !values->is_array() || k < 1 || static_cast<size_t>(k) > values->size()) return std::nullopt;
    return JsonField::whole((*values)[static_cast<size_t>(k - 1)]);
}

}  // namespace

OpponentInfo::OpponentInfo(const Json& reply) {
    auto root = loadContent(kLayout);
    const Json* base = JsonField::find(reply, "baseInfo");
    _opponent = JsonField::wholeOr(base, "roleID", 0);
    const int64_t level = JsonField::wholeOr(base, "lvl", 0);
    // A level equal to animal_level already counts. Without the manager the battle pets stay
    // hidden.
    _showBattlePets = g_battlePetManager && level >= g_battlePetManager->animal_level;

    // Battle pets come from the reply for robots and players alike.
    if (const Json* list = JsonField::find(reply, "battlePet"); list && (list->is_array() || list->is_object()))
        for (const Json& record : *list) {
            if (!record.is_object() || !g_battlePetManager) continue;
            auto pet = g_battlePetManager->createBattlePet(JsonField::wholeOr(record, "base_id", 0), record);
            if (!pet) continue;
            // All created battle pets are kept, not just the fighting one, because allyOf later
            // searches them for the ally of each team pet.
            _battlePets.push_back(pet);
            // If several records carry the fighting formation, the first in the reply's order
            // wins.
            if (pet->getFormation() == kFightingFormation && !_fighting) _fighting = pet;
        }
    std::optional<Json> robot;
    // The id range is tested first, so the table isn't asked for ids of 0 or from 100000 up. A low
    // id without a row is treated as a player and filled from the reply.
    if (_opponent > 0 && _opponent < kRobotIds && g_clientDB) robot = g_clientDB->getBaseVoById("robot", Json(_opponent));
    _robot = robot.has_value();
    if (_robot)
        fillFromRobot(*robot);
    else
        fillFromReply(reply);
    // The nodes are built after the fill because the number of slots and pages depends on _pets
    // and _fighting. If the layout didn't load, the data is still there for the getters.
    if (root) build(reply);
    showPage(1);
}

// Defined here and not in the header, where BattlePetOpInfo is just declared: the unique_ptr needs
// the complete type to delete it.
OpponentInfo::~OpponentInfo() = default;

void OpponentInfo::fillFromReply(const Json& reply) {
    // The record pointer refers into the reply, so a Fighter must not outlive this call.
    struct Fighter {
        int64_t formation, id;
        const Json* record;
    };
    std::vector<Fighter> fighters;
    if (const Json* pets = JsonField::find(reply, "pet"); pets && pets->is_object())
        for (auto it = pets->begin(); it != pets->end(); ++it) {
            const int64_t formation = JsonField::wholeOr(it.value(), "formation", 0);
            auto id = JsonField::wholeFromText(it.key());
            // Formation 0 means the pet is not in the team. A record whose key is no whole number
            // is dropped too, as the key is the id its items refer to.
            if (formation != 0 && id) fighters.push_back({formation, *id, &it.value()});
        }
    // The reply's pets have no order: by formation, then by record id.
    std::sort(fighters.begin(), fighters.end(),
              [](const Fighter& a, const Fighter& b) { return std::tie(a.formation, a.id) < std::tie(b.formation, b.id); });
    // The cap keeps pet pages within slots 1 to 10. An eleventh pet would share its slot number
    // with the battle pet.
    if (fighters.size() > static_cast<size_t>(kTeamSlots)) {
        platform::Log::warning("opponent {}: {} fighting pets, the first {} shown", _opponent, fighters.size(), kTeamSlots);
        fighters.resize(kTeamSlots);
    }
    for (const Fighter& f : fighters) {
        auto pet = std::make_shared<Pet>(JsonField::wholeOr(*f.record, "id", 0));
        // The field `id` picks the pet's type, while the key of the record becomes its own id.
        // itemFor and allyOf compare owners with this second id.
        pet->setID(f.id);
        pet->setData(*f.record);
        _pets.push_back(pet);
    }
    // Shared walk over equipment and relics: a missing or non-object list leaves the map empty,
    // and entries with a non-numeric key or a non-object value are passed over.
    auto keyed = [](const Json* records, auto make) {
        if (!records || !records->is_object()) return;
        for (auto it = records->begin(); it != records->end(); ++it)
            if (auto key = JsonField::wholeFromText(it.key()); key && it.value().is_object()) make(*key, it.value());
    };
    keyed(JsonField::find(reply, "equip"), [this](int64_t key, const Json& record) {
        auto piece = std::make_shared<Equip>(JsonField::wholeOr(record, "id", 0));
        piece->setData(key, record);
        _equips[key] = piece;
    });
    keyed(JsonField::find(reply, "holy"), [this](int64_t key, const Json& record) {
        auto relic = std::make_shared<Holy>(JsonField::wholeOr(record, "id", 0));
        relic->setData(key, record);
        _holies[key] = relic;
    });
}

void OpponentInfo::fillFromRobot(const Json& row) {
    // Empty stations are skipped, so the pets close up: with stations 2 and 5 filled, they become
    // pages 1 and 2. The level is still read at the station's own position, entries 2 and 5 of
    // `petLevel`, and is 1 when the list is too short.
    for (int position = 1; position <= 20 && _pets.size() < static_cast<size_t>(kTeamSlots); ++position) {
        const auto type = JsonField::whole(row.value("station" + std::to_string(position), Json()));
        if (!type || *type == 0) continue;
        auto pet = std::make_shared<Pet>(*type);
        // A robot's pet has no record id, so its type id stands in, and allyOf compares against
        // that.
        pet->setID(*type);
        pet->setLevel(entry(row, "petLevel", position).value_or(1));
        _pets.push_back(pet);
    }
    // Key k of either list is entry k of it, enhanced to entry k of `equipLevel`; a key
    // past the end of its list or of `equipLevel` is an empty slot.
    auto piece = [&](int64_t k, int64_t enhance) {
        // The owner is the robot itself and not one of its pets, which is why itemFor finds a
        // robot's pieces by key range instead of by owner.
        return Json{{"owner", _opponent}, {"refine", 0}, {"exp", 0}, {"enhance", enhance}};
    };
    // Four pieces for each of ten pets make keys 1 to 40. A skipped entry leaves a gap in the map
    // and doesn't shift the later keys, so the ranges in itemFor stay right.
    for (int64_t k = 1; k <= 4 * kTeamSlots; ++k) {
        const auto type = entry(row, "equip", k), enhance = entry(row, "equipLevel", k);
        if (!type || *type <= 0 || !enhance) continue;
        auto made = std::make_shared<Equip>(*type);
        made->setData(k, piece(k, *enhance));
        _equips[k] = made;
    }
    for (int64_t k = 1; k <= 2 * kTeamSlots; ++k) {
        const auto type = entry(row, "holy", k), enhance = entry(row, "equipLevel", k);
        if (!type || *type <= 0 || !enhance) continue;
        auto made = std::make_shared<Holy>(*type);
        made->setData(k, piece(k, *enhance));
        _holies[k] = made;
    }
}

std::shared_ptr<BaseData> OpponentInfo::itemFor(int page, int slot) const {
    if (page < 1 || page > petPages() || slot < 1 || slot > 6) return nullptr;
    const auto& pet = _pets[static_cast<size_t>(page - 1)];
    // Slots 5 and 6 become relic types 1 and 2, while slots 1 to 4 are the equipment types
    // themselves.
    const bool relic = slot > 4;
    const int64_t type = relic ? slot - 4 : slot;
    if (_robot) {
        // A robot's pet i wears the equipment of keys 4i-3 to 4i and the relics of 2i-1, 2i.
        const int64_t first = relic ? 2 * page - 1 : 4 * page - 3, last = relic ? 2 * page : 4 * page;
        // The key range says whose item it is and the row's type says which slot it fills, so the
        // order inside the range doesn't matter. Page 3, slot 6 looks for relic type 2 under keys
        // 5 and 6; page 3, slot 2 looks for equipment type 2 under keys 9 to 12.
        for (int64_t k = first; k <= last; ++k) {
            if (relic) {
                auto it = _holies.find(k);
                if (it != _holies.end() && rowType(*it->second) == type) return it->second;
            } else {
                auto it = _equips.find(k);
                if (it != _equips.end() && rowType(*it->second) == type) return it->second;
            }
        }
        return nullptr;
    }
    // For a player the owner id decides. The maps are sorted by key, so of two matching items the
    // one with the lower key is returned.
    if (relic) {
        for (const auto& [key, holy] : _holies)
            if (holy->getOwner() == pet->getID() && rowType(*holy) == type) return holy;
    } else {
        for (const auto& [key, equip] : _equips)
            if (equip->getOwner() == pet->getID() && rowType(*equip) == type) return equip;
    }
    return nullptr;
}

std::shared_ptr<BattlePet> OpponentInfo::allyOf(int page) const {
    if (page < 1 || page > petPages()) return nullptr;
    const int64_t id = _pets[static_cast<size_t>(page - 1)]->getID();
    for (const auto& pet : _battlePets)
        if (pet->getToPetID() == id) return pet;
    return nullptr;
}

std::optional<float> OpponentInfo::stripOffsetFor(int slot, float offset) {
    // The offset is 0 at the left end and negative once scrolled. `first` is the leftmost slot not
    // cut off: 0 gives 1, -105 gives 2, and -52.5 also gives 2, because slot 1 is then half
    // hidden.
    const int first = 1 - static_cast<int>(std::floor(offset / kSlotStep));
    if (slot < first) return -kSlotStep * static_cast<float>(slot - 1);
    // Four slots from `first` on count as shown. A slot further right is moved to the far end of a
    // window 4.5 steps wide: slot 5 from offset 0 gives -52.5, after which slots 2 to 5 count as
    // shown and a second call returns nothing.
    if (slot >= first + 4) return -kSlotStep * (static_cast<float>(slot) - 4.5f);
    return std::nullopt;
}

void OpponentInfo::build(const Json& reply) {
    const Json* base = JsonField::find(reply, "baseInfo");
    std::string name = JsonField::textOr(base, "name", "");
    // A robot's name comes from its row; the reply's name remains if the row has none.
    if (_robot && g_clientDB)
        if (auto row = g_clientDB->getBaseVoById("robot", Json(_opponent))) name = JsonField::textOr(*row, "name", name);
    setText("lblName", name);

    // The title's picture, only for a player whose title has a row.
    auto title = part<platform::ui::ImageView>("imgTitle");
    std::optional<Json> titleRow;
    if (const int64_t id = JsonField::wholeOr(base, "title", 0); id > 0 && !_robot && g_titleManager)
        titleRow = g_titleManager->getTitleInfoById(id);
    const std::string code = titleRow ? JsonField::textOr(*titleRow, "code", "") : std::string();
    if (title) {
        title->setVisible(!code.empty());
        if (!code.empty()) title->loadTexture("ui/title/" + code + ".png");
    }

    if (auto close = part<platform::ui::Button>("btnClose")) {
        lazy::scaleBtn(close, 1.1f, 1);
        close->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    }

    // The strip: ten team slots and the battle pet's, 105 points apart.
    if (auto panel = part("slotPanel")) {
        _strip = platform::ui::ScrollView::create();
        _strip->setName("slotStrip");
        _strip->setDirection(platform::ui::ScrollView::Direction::HORIZONTAL);
        _strip->setClippingEnabled(true);
        _strip->setContentSize(panel->getContentSize());
        const int slots = stripSlots();
        const float height = panel->getContentSize().height;
        // The inner width is 1055 for ten slots and 1160 for eleven, but at least the panel's own
        // width.
        _strip->setInnerContainerSize({std::max(panel->getContentSize().width, kSlotStep * static_cast<float>(slots) + 5), height});
        for (int slot = 1; slot <= slots; ++slot) {
            auto icon = c_Base::createNode_ccs("l_TeamLayerIcon");
            if (!icon) continue;
            icon->setPosition(platform::Vec2(55 + kSlotStep * static_cast<float>(slot - 1), height / 2));
            _strip->getInnerContainer()->addChild(icon);
            if (auto* view = c_Base::viewOf<l_TeamLayerIcon>(icon.get())) {
                l_TeamLayerIcon::Given given = l_TeamLayerIcon::Empty{};
                // The loop reaches slot 11 when hasBattlePetSlot holds, so _fighting is not null
                // here. Slots past the last pet keep the Empty value.
                if (slot == kBattlePetSlot)
                    given = std::static_pointer_cast<BaseData>(_fighting);
                else if (slot <= petPages())
                    given = std::static_pointer_cast<BaseData>(_pets[static_cast<size_t>(slot - 1)]);
                view->setPetInfo(slot, given, true);
                view->setSelectButton(whileAlive([this](int index) { onSlotTap(index); }));
            }
        }
        panel->addChild(_strip);
    }

    // The pages: each pet's portrait on its stand, then the battle pet's.
    if (auto panel = part("pagePanel")) {
        _pages = platform::ui::PageView::create();
        _pages->setName("pageView");
        _pages->setContentSize(panel->getContentSize());
        const platform::Size size = panel->getContentSize();
        auto page = [&size]() {
            auto layout = platform::ui::Layout::create();
            layout->setContentSize(size);
            return layout;
        };
        for (const auto& pet : _pets) {
            auto layout = page();
            auto stand = platform::Sprite::create(kStand);
            stand->setPosition(platform::Vec2(size.width / 2, 60));
            layout->addChild(stand);
            const std::string code1 = pet->getBase() ? JsonField::textOr(*pet->getBase(), "code1", "") : std::string();
            if (!code1.empty()) {
                auto portrait = platform::Sprite::create("pet/comCard/" + code1 + "_c.png");
                portrait->setScale(kPortraitScale);
                portrait->setPosition(platform::Vec2(size.width / 2, size.height / 2 + 10));
                layout->addChild(portrait);
            }
            _pages->addPage(layout);
        }
        // The battle pet's page: its panel stands over the pages while that page shows.
        if (hasBattlePetSlot()) {
            // This blank page gives the battle pet a place to swipe to. The panel hangs on the
            // tip's own node above the pages, so it doesn't move with them and showItems has to
            // switch it on and off.
            _pages->addPage(page());
            _battlePetPanel = std::make_unique<BattlePetOpInfo>();
            if (const auto& node = _battlePetPanel->node()) {
                _battlePetPanel->setData(_fighting);
                node->setName("battlePetPanel");
                node->setPosition(platform::Vec2(kPanelAt, kPanelAt));
                node->setVisible(false);
                _node->addChild(node, 1);
            }
        }
        _pages->addEventListener(whileAlive([this](platform::ui::PageView* view, platform::ui::PageView::EventType) {
            const int landed = view->getCurrentPageIndex() + 1;
            // After a swipe the page view already stands on the new page, so showPage updates the
            // rest without scrolling it again.
            if (!_turning && landed != _page) showPage(landed);
        }));
        panel->addChild(_pages);
    }
}

void OpponentInfo::showPage(int page) {
    // Page 1 is let through even when there are no pages, so the constructor's call still sets up
    // an empty team.
    if (page < 1 || page > std::max(1, pageCount())) return;
    _page = page;
    const int slot = shownSlot();
    // The event carries the strip slot and not the page: with three pets, page 4 is the battle pet
    // and is sent as 11.
    platform::Director::getInstance().getEventDispatcher().dispatchCustomEvent(kClickEvent, std::any(Json{{"id", slot}}));
    scrollStripTo(slot);
    showItems();
    if (_pages && _pages->getCurrentPageIndex() != page - 1) {
        // The page view reports the turn it is asked for: that is no swipe.
        _turning = true;
        _pages->scrollToPage(page - 1);
        _turning = false;
    }
}

void OpponentInfo::scrollStripTo(int slot) {
    if (!_strip) return;
    auto container = _strip->getInnerContainer();
    const platform::Vec2 at = container->getPosition();
    if (auto offset = stripOffsetFor(slot, at.x)) {
        // The furthest the strip may scroll left, 0 if everything fits. The clamp is needed
        // because stripOffsetFor doesn't know the width of the strip.
        const float lowest = std::min(0.f, _strip->getContentSize().width - _strip->getInnerContainerSize().width);
        // A move still running from an earlier page change is ended first, or both would set the
        // position.
        container->stopAllActions();
        container->runAction(platform::MoveTo::create(kScrollSeconds, platform::Vec2(std::clamp(*offset, lowest, 0.f), at.y)));
    }
}

void OpponentInfo::showItems() {
    const bool petPage = _page <= petPages() && petPages() > 0;
    if (_battlePetPanel && _battlePetPanel->node()) _battlePetPanel->node()->setVisible(!petPage);
    auto pet = petPage ? _pets[static_cast<size_t>(_page - 1)] : nullptr;
    if (auto type = part<platform::ui::ImageView>("imgPetType")) {
        type->setVisible(petPage);
        if (pet) type->loadTexture("pet/petRelated/petType_" + std::to_string(pet->getDeviation()) + ".png");
    }
    if (auto name = part<platform::ui::Text>("lblPetName")) {
        name->setVisible(petPage);
        if (pet) {
            std::string text = pet->getBase() ? JsonField::textOr(*pet->getBase(), "name", "") : std::string();
            if (pet->getGrade() > 0) text += " +" + std::to_string(pet->getGrade());
            name->setString(text);
            name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(pet->getQuality())));
        }
    }
    for (int slot = 1; slot <= 6; ++slot) {
        auto holder = part("itemSlot" + std::to_string(slot));
        if (!holder) continue;
        holder->setVisible(petPage);
        // The icons of the page shown before go first, otherwise each page change would stack new
        // ones on top.
        holder->removeAllChildren();
        if (!petPage) continue;
        if (auto icon = c_Base::createNode_ccs("c_TeamIcon")) {
            // itemFor gives null for a slot with nothing in it, and the icon is created all the
            // same.
            if (auto* view = c_Base::viewOf<c_TeamIcon>(icon.get())) view->setData(itemFor(_page, slot), slot, false);
            icon->setScale(kItemScale);
            holder->addChild(icon);
        }
    }
    if (auto ally = part("allySlot")) {
        ally->setVisible(petPage && _showBattlePets);
        ally->removeAllChildren();
        if (petPage && _showBattlePets)
            if (auto icon = c_Base::createNode_ccs("l_TeamLayerIcon")) {
                if (auto* view = c_Base::viewOf<l_TeamLayerIcon>(icon.get())) {
                    auto allied = allyOf(_page);
                    l_TeamLayerIcon::Given given = l_TeamLayerIcon::Empty{};
                    if (allied) given = std::static_pointer_cast<BaseData>(allied);
                    // The ally is passed with slot number 11 like the fighting battle pet, but
                    // unlike the strip's icons this one gets no select callback.
                    view->setPetInfo(kBattlePetSlot, given, true);
                }
                icon->setScale(0.8f);
                ally->addChild(icon);
            }
    }
}

void OpponentInfo::onSlotTap(int slot) {
    // Sent before the slot is checked, so a tap on an empty slot triggers it as well.
    if (g_audioManager) g_audioManager->dispatchClickSoundEvent(nullptr);
    if (slot == kBattlePetSlot) {
        // The battle pet's page is the last one: with six pets, slot 11 opens page 7.
        if (hasBattlePetSlot()) showPage(pageCount());
        return;
    }
    if (slot >= 1 && slot <= petPages()) showPage(slot);
}
