#pragma once
// Tab 2 of the development frame: the advance of one pet by one grade. It shows the pet
// now and after the step, the talent the step unlocks, what the step needs (a pet level,
// an item, untouched copies of the same pet, gold) beside what the player has, and sends
// the advance; the reply opens the result dialog. A pet whose next step does not exist or
// is closed shows the cap panel instead.
//
// The chosen copies belong to the tab: they start as the chooser's result that the frame
// hands over, survive a switch to another team pet as far as they still qualify for it
// (two team pets of one kind keep them), are sent in the order chosen and are emptied by
// a successful advance.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class Pet;

namespace platform::ui {
class Text;
class Widget;
}  // namespace platform::ui

class GradeFunc : public platform::ui::Screen<platform::Node> {
public:
    // Loaded by init without taking its size.
    static constexpr const char* kLayout = "ccs/genius/gradeLayer.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr const char* kGuideTab = "views.genius.GradeFunc";
    static constexpr const char* kGuideButton = "views.genius.GradeFunc.btnUpgrade";
    static constexpr const char* kSoundKey = "GRADE_SOUND";
    static constexpr float kCardScale = 0.45f;
    static constexpr int kTextNoTalent = 101226, kTextNeedLevel = 101089, kTextAttack = 101156, kTextHp = 101157,
                         kTextDefence = 101087, kTextDefence2 = 101088, kTextAdvance = 101225, kTextNoCopies = 101037,
                         kTextFewCopies = 101036, kTextLowLevel = 101107, kTextAtCap = 101259;

    // new(pet, material list, source, idex), as the frame builds its tabs.
    GradeFunc(std::shared_ptr<Pet> pet, const platform::Json& chosen, const platform::Json& source, int64_t idex);
    ~GradeFunc() override;
    const char* kind() const override { return "GradeFunc"; }

    // Shows the pet: its cards, and the normal panel or the cap panel.
    void updInfo(const std::shared_ptr<Pet>& pet);
    // The advance press: the first unmet need answers, else the request goes.
    void onGrade();
    // The copies slot: the chooser, or message 101037 when no pet qualifies.
    void onheroIconbtnClick();
    // The item slot: the obtain way of the item the row names.
    void onItemIconClick();
    void changePetLeft();
    void changePetRight();
    void success_grd(const std::shared_ptr<Pet>& pet);

    // ---- what the tab holds ----
    const std::shared_ptr<Pet>& getData() const { return _data; }
    int64_t getIdex() const { return _idex; }
    const std::vector<int64_t>& getSelUsePetList() const { return _selUsePetList; }
    const std::optional<std::string>& getSource() const { return _source; }
    int64_t getNeedPetCount() const { return _needPetCount; }
    bool atCap() const;

    void onEnter() override;
    void onExit() override;

private:
    void init() override;
    void initUiEffect();
    const platform::Json* nextRow() const;
    // Keeps only the chosen ids that are copies of the shown pet.
    void keepQualifyingCopies();
    void fillSlots(const platform::Json& row);
    void fillNames();
    void switchTo(int64_t idex);
    void closeFrame();

    std::shared_ptr<Pet> _data;
    int64_t _idex = 0;
    std::vector<int64_t> _selUsePetList;
    std::optional<std::string> _source;
    int64_t _needPetCount = 0, _needPetQuality = 0;
    bool _waiting = false;  // an advance is on its way
    std::optional<float> _itemSlotX;  // the item slot's place in the layout
};
