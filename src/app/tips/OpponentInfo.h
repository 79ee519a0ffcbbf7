#pragma once
// Another player's team: his name and title, a strip of his ten team slots (and his
// fighting battle pet's, from the battle-pet level), and one page per fighting pet with
// its portrait, type, name, four pieces of equipment, two relics and the battle pet
// allied to it, then the fighting battle pet's page (its panel: name, power, picture
// and the effect it gives each team position). Opened with the reply of
// "QueryRoleDetailInfo"; a robot (an id below 100000 with a `robot` row) is shown from
// its row instead.
//
// Another player's data is read with bounds: more than ten fighting pets fill the ten
// slots (and are logged), robot keys beyond the `equip`, `holy` or `equipLevel` lists
// give empty slots.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class BaseData;
class BattlePetOpInfo;
class BattlePet;
class Equip;
class Holy;
class Pet;

namespace platform::ui {
class PageView;
class ScrollView;
}  // namespace platform::ui

class OpponentInfo : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/tips/OpponentInfo.json";
    static constexpr const char* kStand = "ui/public/public_126.png";
    static constexpr const char* kClickEvent = "l_TeamLayerIcon_click";
    static constexpr int kTeamSlots = 10, kBattlePetSlot = 11;
    static constexpr int64_t kRobotIds = 100000, kFightingFormation = 100;
    static constexpr float kSlotStep = 105, kScrollSeconds = 0.1f, kPortraitScale = 1.2f, kItemScale = 0.85f, kPanelAt = 10;

    explicit OpponentInfo(const platform::Json& reply);
    ~OpponentInfo() override;
    const char* kind() const override { return "OpponentInfo"; }

    // Shows page `page` (1-based; beyond the page count nothing happens).
    void showPage(int page);
    // A tap on strip slot `slot`: the battle pet's page for 11, the pet's page for a slot
    // with a pet, nothing for an empty one.
    void onSlotTap(int slot);
    // The strip offset that brings `slot` into view from `offset`; nothing when it shows.
    static std::optional<float> stripOffsetFor(int slot, float offset);

    // What is shown.
    const std::vector<std::shared_ptr<Pet>>& pets() const { return _pets; }
    bool showsBattlePets() const { return _showBattlePets; }
    bool hasBattlePetSlot() const { return _showBattlePets && _fighting != nullptr; }
    bool isRobot() const { return _robot; }
    int petPages() const { return static_cast<int>(_pets.size()); }
    int pageCount() const { return petPages() + (hasBattlePetSlot() ? 1 : 0); }
    int currentPage() const { return _page; }
    int shownSlot() const { return _page > petPages() ? kBattlePetSlot : _page; }
    // Item slot 1 to 4 (equipment types) and 5, 6 (relic types 1, 2) of pet page `page`.
    std::shared_ptr<BaseData> itemFor(int page, int slot) const;
    // The battle pet allied to the pet of page `page`.
    std::shared_ptr<BattlePet> allyOf(int page) const;
    int stripSlots() const { return hasBattlePetSlot() ? kBattlePetSlot : kTeamSlots; }
    const std::shared_ptr<platform::ui::ScrollView>& strip() const { return _strip; }

private:
    void fillFromReply(const platform::Json& reply);
    void fillFromRobot(const platform::Json& row);
    void build(const platform::Json& reply);
    void showItems();
    void scrollStripTo(int slot);

    std::vector<std::shared_ptr<Pet>> _pets;
    std::map<int64_t, std::shared_ptr<Equip>> _equips;
    std::map<int64_t, std::shared_ptr<Holy>> _holies;
    std::vector<std::shared_ptr<BattlePet>> _battlePets;
    std::shared_ptr<BattlePet> _fighting;
    int64_t _opponent = 0;
    int _page = 1;
    bool _showBattlePets = false, _robot = false, _turning = false;
    std::shared_ptr<platform::ui::ScrollView> _strip;
    std::shared_ptr<platform::ui::PageView> _pages;
    std::unique_ptr<BattlePetOpInfo> _battlePetPanel;
};
