#pragma once
// The food-pet chooser, view "ChosExp" of folder "genius": up to five free pets that would
// give the shown pet their experience, with the experience chosen and the experience still
// needed to the next level, handed back to the level-up tab of the development frame.
//
// It may also be the base of other experience choosers: a subclass keeps the panel, the
// bottom bar (`addBtm`: `_getExp`, `_nedExp`, `_confirm`) and the confirm button, whose
// click always reaches `confirm` of the object, and replaces the list, its rules and the
// way back through the virtual operations below.
//
// The five-slot list is the caller's own list object (`receiveList`), changed in place; the
// list as received is kept apart and handed back when the player leaves without confirming.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/views/PetChooser.h"
#include "platform/core/Json.h"

namespace platform::ui {
class Text;
}  // namespace platform::ui

class ChosExp : public PetChooser {
public:
    static constexpr const char* FOLDER = "genius";
    static constexpr const char* VIEW = "ChosExp";
    static constexpr const char* kListBg = "bg/public_168.png";
    static constexpr const char* kBarImage = "ui/public/public_128.png";
    static constexpr const char* kConfirmImage = "ui/public/public_030_up.png";
    static constexpr const char* kConfirmPressed = "ui/public/public_031_over.png";
    static constexpr const char* kGuideConfirm = "views.genius.ChosExp.btnOK";
    static constexpr const char* kGuideList = "views.genius.ChosExp.listView";
    static constexpr const char* kGuideCell = "views.genius.ChosExp.cell.";
    static constexpr size_t kSlots = 5;
    static constexpr int kTextTitle = 101026, kTextChosen = 101151, kTextNeeded = 101191, kTextFull = 101101,
                         kTextEnough = 101119;

    ChosExp();
    ~ChosExp() override;
    const char* kind() const override { return "ChosExp"; }

    // The view data {data (the pet's server id), addition (the five slots)}: the chooser
    // works on a list of its own made from `addition`.
    virtual void receive(const platform::Json& data);
    // The pet and the caller's list itself, which the chooser changes in place.
    void receiveList(std::shared_ptr<Pet> pet, std::shared_ptr<platform::Json> list);
    virtual void showList();
    std::vector<std::shared_ptr<Pet>> candidates() const override;
    // A chosen id goes into the first empty slot; an unchosen one clears the first slot
    // holding it.
    virtual void changeSelectList(int64_t id, bool chosen);
    // Whether one more pet may be chosen: fewer than five are, and the chosen experience
    // does not already cover the way to the role level.
    virtual bool canSelect(int64_t exp);
    virtual void updExp();
    void confirm() override;
    void closeBtnClick() override;

    // ---- what the chooser holds ----
    const std::shared_ptr<platform::Json>& getSelectList() const { return _selectList; }
    const platform::Json& getReturnList() const { return *_returnList; }
    int64_t getNeedMaxExp() const { return _needMaxExp; }
    int64_t chosenExp() const;
    const std::shared_ptr<platform::ui::Text>& getExpLabel() const { return _getExp; }
    const std::shared_ptr<platform::ui::Text>& needExpLabel() const { return _nedExp; }

    void onEnter() override;
    void onExit() override;

protected:
    void init() override;
    void addBtm();
    // Back to tab 1 of the development frame with that list.
    void backToTab(const platform::Json& list);
    bool isChosen(int64_t id) const override;
    void toggle(SeleSpriteCell& cell) override;

    std::shared_ptr<platform::Json> _selectList;
    std::unique_ptr<platform::Json> _returnList;
    int64_t _needMaxExp = 0;
    bool _returnTag = false;
    std::shared_ptr<platform::ui::Text> _getExp, _nedExp;
};
