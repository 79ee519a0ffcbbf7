#pragma once
// The team screen, view "TeamView" of folder "team": the team pet by pet. A page view
// shows one large figure per team pet (and a last, reserved page for the battle pets),
// a strip of cards the ten team positions and the battle-pet position, and the current
// pet's fates, awakening stars, six gear slots and attributes. The player moves between
// pets, adds a pet to a free position, replaces one, rearranges the formation in its
// dialog, puts gear on and off and enhances it all at once; after every change short
// lines tell what changed while the values count up from the shared snapshot.
//
// The screen holds at most one picker at a time, as its child with the picker tag. Its bus
// listeners are handles kept while it stands: the formation button drops only the
// screen's own "teamPetAdd" listener, and the screen takes it back when the dialog
// leaves the stage by any road, so no other owner's listener is touched. The count-up
// calls and the delayed refresh are the screen's own timers: a new change display
// cancels the last one's, leaving cancels all.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/battle/BattleConstants.h"
#include "app/views/team/PickerOpener.h"
#include "managers/GAudioManager.h"
#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

namespace platform {
class Label;
namespace ui {
class ListView;
class Text;
class Widget;
}  // namespace ui
}  // namespace platform

class Equip;
class Holy;
class Pet;
class TeamPageView;

class MascotIcon;

class TeamView : public platform::ui::Screen<platform::Node>, public PickerOpener {
public:
    static constexpr const char* FOLDER = "team";
    static constexpr const char* VIEW = "TeamView";
    static constexpr const char* kLayout = "ccs/TeamLayer.json";
    static constexpr int kBattlePetIndex = G_BATTLE_PET_MAX_COUNT + 1;
    static constexpr int kPickerZ = 10;
    static constexpr int kChangeLineZ = 1000;
    static constexpr int kBattlePetSystem = 5200;
    static constexpr int64_t ITEM_GOLD = 43001;
    static constexpr float kVoiceSeconds = 20;
    static constexpr float kCardWidth = 100, kCardHeight = 225;
    // Text ids of the screen's messages.
    static constexpr int kTextAwakeFull = 101285, kTextHolyLocked = 101286, kTextHint = 101287,
                         kTextLocked = 101288, kTextBattlePetLevel = 101289, kTextNoCandidate = 101291,
                         kTextNoEquip = 101292, kTextNothingEnhanced = 101296, kTextEnhancedLine = 101297,
                         kTextNoCell = 101298, kTextFriend = 203627;
    static constexpr int kTextFateOnOff = 104032, kTextFateOn = 101299, kTextFateOff = 101300;
    static constexpr float kOnOffSeconds = 1.5f;
    static constexpr int kTextConfirmTitle = 112018, kTextConfirm = 101293, kTextConfirmNo = 101294,
                         kTextConfirmYes = 101295;
    static constexpr int kTextTeamChange = 101301, kTextFateLine = 101302, kTextMasterLevel = 101307,
                         kTextTooFewPieces = 101308, kTextLevel = 101278, kTextHolyEmpty = 103015;
    static constexpr std::array<int, 5> kTextAttrLines = {101175, 101074, 101177, 101075, 101186};
    static constexpr std::array<int, 5> kTextAttrCaptions = {101175, 101044, 101177, 101045, 101186};
    static constexpr std::array<int, 4> kTextMasters = {101303, 101304, 101305, 101306};
    static constexpr std::array<const char*, 5> kValueNames = {"attackValue", "defenseValue", "hpValue",
                                                               "magicDefValue", "speedValue"};
    static constexpr std::array<const char*, 5> kCaptionNames = {"attackLabel", "defenseLabel", "hpLabel",
                                                                 "magicDefLabel", "speedLabel"};

    // One line of a change display: its node, what it flies to, its type (0 the team
    // change, 1 a fate, 2 to 5 the masters, -1 a one-key line, 11 to 15 the attributes),
    // and for attribute lines the values before and after with the running value.
    struct ChangeLine {
        std::shared_ptr<platform::Node> node;
        std::weak_ptr<platform::Node> target;
        int type = 0;
        int64_t index = 0;
        double pre = 0, cur = 0, running = 0;
    };
    // A change entry before it becomes a line.
    struct ChangeEntry {
        int type = 0;
        int64_t index = 0;
        std::string name, txt;
        int64_t quality = 0;
        int64_t level = 0;
        double pre = 0, cur = 0;
        std::string line;  // the one-key line's text
    };

    TeamView();
    ~TeamView() override;
    const char* kind() const override { return "TeamView"; }
    // Builds the screen (the constructor cannot hand out weak references to itself).
    void init() override;

    // ---- the frame ----
    void receive(const platform::Json& data);
    void createPetPageView();
    // A page-view event: "began", "clicked" or "pageChange" with the page now shown (0-based).
    void touchListener(const std::string& event, int pageIndex);
    void onBtnIconClick(int position);
    void updateTopView(int position);
    void onBtnLClick();
    void onBtnRClick();
    void updateTeamIcon();
    void setCurrentPet(int index);
    void setCurrentIndex(int index, bool withBase = true);
    int getCurrentIndex() const { return _currentIndex; }
    void resetCurrentIndex() override { setCurrentIndex(_currentIndex); }
    void onBtnChangeTeamClick();
    // A position (an empty card) or the pet information tip's event (none).
    void onBtnReplaceClick(std::optional<int> position);
    void sendTeamPetChangeMsg();
    void sendTeamPetAddMsg(const platform::Json& event);
    void updateChangePet(int kind, const platform::Json& newPet, const platform::Json& oldPet, bool isNew);
    void updateUI();
    void onBtnFriendClick();
    void updateFriend();
    void onBtReplaceAlly(const std::shared_ptr<Pet>& pet, int64_t index);
    void sendAllyPetLevel(const std::shared_ptr<Pet>& pet);
    // One banner per fate the pet takes part in, 1.5 s apart: it joined them, or with
    // `isOff` it left them.
    void setPetOnOffMsg(const std::shared_ptr<Pet>& pet, bool isOff = false);
    void spriteSound();
    void spriteSoundWorker();
    void onAwakeBtnClick();

    // ---- the slots ----
    void onEquipBtnClicked(int slot);
    void updateEquip_equip_(const std::shared_ptr<Pet>& pet, int slot);
    void updateEquip_holy_(const std::shared_ptr<Pet>& pet, int slot);
    void showWornPiece(int slot, const platform::Json* base, int64_t quality, int64_t enhance,
                       std::optional<int> levelTag);
    void showEmptySlot(int slot, const std::string& emptyName);
    void setImgFlagIcon(int slot, int64_t quality);
    void showSelectEquipView(int type, const std::shared_ptr<Equip>& worn, const std::shared_ptr<Pet>& pet);
    void showSelectHolyView(int type, const std::shared_ptr<Holy>& worn, const std::shared_ptr<Pet>& pet);
    void sendEquipEquipMsg(const platform::Json& event);
    void sendEquipHolyMsg(const platform::Json& event);
    void takeOffEquip(int64_t equipID);
    void takeOffHoly(int64_t holyID);
    void equipChangeFromEquipInfo(const platform::Json& event);
    void holyChangeFromHolyInfo(const platform::Json& event);
    void equipEquipCallBack(const platform::Json& pet);
    void onBtnOneKeyStrengthen();
    void OnykeySuccessStrong(const platform::Json& result);
    // Whether an obtain way of the slot's default item is reached (the "+" pulses).
    static bool isDefaultObtainReached(int slot);

    // ---- the attributes ----
    void updatePetInfo(int index, bool withBase);
    void updateBaseInfo(bool useSnapshot = false);
    void updateEquipInfo();
    void saveStatus();
    void updateCurrentPetInfo();
    void showPropertyChangeAction(const std::shared_ptr<Pet>& pet, bool teamChanged = false);
    // The change entries of the current state against the snapshot, in display order.
    std::vector<ChangeEntry> changeEntries(const std::shared_ptr<Pet>& pet, bool teamChanged);
    std::shared_ptr<ChangeLine> createChangePropertyLabel(const ChangeEntry& entry);
    std::shared_ptr<platform::Node> createMasterLabels(int64_t level, int type) const;
    std::shared_ptr<platform::Label> createOneLabelOfProperty(int64_t difference, int kind) const;
    void showLabelAction(const std::shared_ptr<ChangeLine>& line);
    void labelAction(ChangeLine& line, double step);
    void UpdateTeamFightPoint();
    void onBtnStrengthClick();
    void updateRedPoint();
    // The battle-pet icon's red point: a free battle pet for the empty ally slot while a
    // slot is open, or a stronger free one to replace the worn one.
    static bool battlePetCanImprove(const Pet& pet);
    // The five summed attributes of a pet in screen order.
    static std::array<double, 5> attributesOf(const Pet& pet);
    // The pet's name as shown: the text of its row's name id.
    static std::string nameOf(const Pet& pet);

    // ---- for the city, the pickers and tests ----
    const std::vector<std::shared_ptr<Pet>>& teamPetList() const { return _teamPetList; }
    const std::shared_ptr<Pet>& currentPet() const { return _currentPet; }
    std::shared_ptr<platform::Node> picker() const { return getChildByTag(kPickerTag); }
    const std::shared_ptr<TeamPageView>& pageView() const { return _pageView; }
    const std::vector<std::shared_ptr<ChangeLine>>& changeLines() const { return _labelAllList; }
    size_t pendingCountUps() const {
        size_t n = 0;
        for (const auto& call : _scheduleList) n += call.isRegistered();
        return n;
    }
    int64_t shownFightPoint() const { return lbl; }
    std::shared_ptr<platform::Node> redPointOf(const std::shared_ptr<platform::Node>& holder) const;
    bool listensForPicks() const { return _petAddHandler.isRegistered(); }
    bool isPageAction() const { return _isPageAction; }

    void onEnter() override;
    void onExit() override;

private:
    void listenForPicks();
    void buildIconRow();
    void wireSlots();
    void startHintLine();
    std::function<void(const platform::Json&, const std::string&)> changeReply();
    void jumpToSlotPage(int slot);
    void putPicker(const std::shared_ptr<platform::Node>& picker);
    void showRedPoint(const std::shared_ptr<platform::Node>& holder, bool shown);
    std::shared_ptr<Pet> teamPetAtPos(int position) const;

    std::vector<std::shared_ptr<Pet>> _teamPetList;
    int _currentIndex = 1;
    std::shared_ptr<Pet> _currentPet;
    std::weak_ptr<MascotIcon> _mascot;  // the ally slot on "ProjectNode_1"
    std::vector<std::shared_ptr<platform::Node>> _nodeList;  // the cards, in card order
    std::shared_ptr<platform::ui::ListView> _iconRow;
    std::shared_ptr<TeamPageView> _pageView;
    std::vector<int> _pageSlots;  // the `_slotIndex` of each page
    bool _isPageAction = false;
    // Replaced while the screen stands (the picker's listener goes while the formation
    // dialog is open; a new change display cancels the count-up and refresh of the last; a
    // voice schedule replaces the one before); the rest of what the screen registers is
    // kept by its scope. These are reset when the screen leaves, with the scope.
    platform::Registration _petAddHandler;
    std::vector<platform::Registration> _scheduleList;
    platform::Registration _refreshLater;
    platform::Registration _schHandler;
    std::optional<GAudioManager::Handle> ssw;
    bool onekeyStrong = false;
    std::vector<std::string> oneKeyStrongDesc;
    int64_t lbl = 0;
    int64_t zhanliUpdate = 0;
    std::vector<std::shared_ptr<ChangeLine>> _labelAllList;
    int64_t _builtRoleLevel = 0;
    int64_t _holyRobLevel = 0;
};
