#pragma once
// The formation dialog: over whatever screen is showing, the team pets stand on the 20
// cells of the battle grid. A tap on a cell opens the pet picker (a joining pet always
// gets the first free cell of the default order, the player moves it by dragging); a
// drag of a card onto another cell swaps the two cells with the server at once; the
// battle-pet panel shows the fighting battle pet's team effects and chooses another.
// Nothing is saved at the end: every change was sent when it was made, and no request
// here empties a team slot.
//
// The drag lock lives in the dialog, not in its layout, so a rebuild keeps it. A swap
// waits for its own request: a success re-parents the cards, every failure (an error
// code, a tampered reply, a time-out or a network error the player gives up on) brings
// them back and unlocks the cells. A refusal of some other request changes nothing here.
//
// While the dialog stands it listens to "teamPetAdd" (the screen under it has let go of
// its own listener, and no other owner's is removed), the idle battle holds
// its countdown, and the close button is the tutorial's "views.team.ArrangeTeam.close";
// its listeners and delays go when it leaves the stage.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/tips/TipBase.h"
#include "app/views/team/PickerOpener.h"
#include "managers/PetCalculateManager.h"
#include "platform/core/Registration.h"
#include "platform/core/Geometry.h"
#include "platform/core/Json.h"

namespace platform::ui {
class Widget;
}

class BattlePet;
class Pet;

class ArrangeTeam : public TipBase, public PickerOpener {
public:
    static constexpr const char* kLayout = "ccs/arrangeteam.json";
    static constexpr const char* kGuideClose = "views.team.ArrangeTeam.close";
    static constexpr const char* kCardName = "card";
    static constexpr int kPickerZ = 10;
    static constexpr int kBattlePetSlot = 100;
    static constexpr int kBattlePetSystem = 5200;
    static constexpr int kRaisedZ = 100, kRestZ = 1;
    static constexpr float kCardScale = 0.9f;
    static constexpr float kReturnSeconds = 0.3f;
    static constexpr uint8_t kShadeOpacity = 150;
    static constexpr const char* kNoEffect = "----------";
    static constexpr int kTextFates = 104003, kTextNoCandidates = 104004, kTextBattlePetLevel = 104007,
                         kTextNoCell = 104008;
    static constexpr int kTextPanelTitle = 104040, kTextFateTotal = 104041;

    ArrangeTeam(const platform::Json& teamPetList, bool notForm);
    ~ArrangeTeam() override;
    const char* kind() const override { return "ArrangeTeam"; }

    // The return target: "level", "dungeon", "guild", "elite", "mijing", "BattleView"
    // or none.
    void setClockSource(std::optional<std::string> source) { _closeSource = std::move(source); }
    // The pet picker closed without a choice: nothing to do here.
    void resetCurrentIndex() override {}

    // ---- what the player does ----
    void updateUI();
    void onClickPetItem(int cell);
    void sendTeamPetAddMsg(const platform::Json& event);
    void adjustFromation(int source, int target);
    void onPetSelectedCallback(const std::shared_ptr<BattlePet>& battlePet);
    void onClickClose();
    // The ally operations, which no control of this dialog reaches.
    void onBtReplaceAlly(const std::shared_ptr<Pet>& pet, int posType, int64_t index);
    void sendAllyPetLevel(const std::shared_ptr<Pet>& pet);
    // After a join or ally reply: the kind, and for a join whether the slot was empty.
    void updateChangePet(int kind, bool slotWasEmpty);

    // ---- the change feedback ----
    void showPropertyChangeAction(const std::shared_ptr<Pet>& pet, bool withHeadline);
    void saveFormationStatus();
    // Every active fate of the team pets, keyed by pet id, "+" and the fate index.
    static std::map<std::string, PetCalculateManager::ActiveFate> getAllFriends(
        const std::vector<std::shared_ptr<Pet>>& team);

    // ---- for the screens that hold it, and for tests ----
    std::shared_ptr<platform::ui::Widget> getCell(int cell) const;
    std::shared_ptr<platform::Node> getCard(int cell) const;
    bool isTouchLocked() const { return _lockTouch; }
    int selBattlePos() const { return _selBattlePos; }
    const std::shared_ptr<Pet>& selPetData() const { return _selPetData; }
    const std::vector<std::shared_ptr<Pet>>& teamPetList() const { return _teamPetList; }
    bool isNotForm() const { return _notForm; }

    void onEnter() override;
    void onExit() override;

private:
    void onFormationTouch(platform::ui::Widget* cell, int type);
    void buildGrid();
    void putCard(const std::shared_ptr<Pet>& pet);
    void initBattlePetAttrUI();
    void initFatePanel();
    void releaseCell(int cell);
    void returnCard(int cell, const std::shared_ptr<platform::Node>& card, std::function<void()> then);
    int cellUnder(platform::Vec2 worldPoint) const;
    void rollBackSwap(int source, int target, const std::shared_ptr<platform::Node>& sourceCard,
                      const std::shared_ptr<platform::Node>& targetCard);
    void confirmArrange();
    void reopenReturnTarget();
    std::shared_ptr<Pet> petOnCell(int cell) const;
    platform::Vec2 centreOf(const platform::Node& cell) const;

    bool _notForm = false;
    std::optional<std::string> _closeSource;
    std::vector<std::shared_ptr<Pet>> _teamPetList;
    int _selBattlePos = 0;
    std::weak_ptr<platform::Node> _selNode;
    std::shared_ptr<Pet> _selPetData;
    bool _lockTouch = false;
    // The cell whose press holds the lock (0: none), where the press began in its
    // space, and the offset from there to the card's centre.
    int _pressedCell = 0;
    bool _pressMoved = false;
    platform::Vec2 _pressPoint;
    platform::Vec2 _pressOffset;
    std::vector<platform::Registration> _scheduleList;
};
