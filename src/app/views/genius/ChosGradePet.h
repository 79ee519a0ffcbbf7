#pragma once
// The copies chooser of the advance, view "ChosGradePet" of folder "genius": the untouched
// copies of the pet being advanced, of which the player picks as many as the step needs,
// in order; confirm and the return button both hand the pick back to tab 2 of the
// development frame. The chosen list holds only copies of the pet it is handed back with.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/views/PetChooser.h"
#include "platform/core/Json.h"

namespace platform::ui {
class Text;
}  // namespace platform::ui

class ChosGradePet : public PetChooser {
public:
    static constexpr const char* FOLDER = "genius";
    static constexpr const char* VIEW = "ChosGradePet";
    static constexpr const char* kListBg = "bg/public_168.png";
    static constexpr const char* kBarImage = "ui/public/public_128.png";
    static constexpr const char* kHintIcon = "ui/public/public_208.png";
    static constexpr const char* kConfirmImage = "ui/public/public_030_up.png";
    static constexpr const char* kConfirmPressed = "ui/public/public_031_over.png";
    static constexpr int kTextTitle = 101026, kTextCount = 101193, kTextHint = 101194, kTextEnough = 101195;

    ChosGradePet();
    ~ChosGradePet() override;
    const char* kind() const override { return "ChosGradePet"; }

    // {data (the pet's server id), selUsePetList, needPetCount, needPetQuality, idex}
    void receive(const platform::Json& params);
    void showList() { showPets(); }
    bool canSelect() const;
    void confirm() override;
    void closeBtnClick() override;

    // ---- what the chooser holds ----
    const std::vector<int64_t>& getSelectList() const { return _selectList; }
    int64_t getIdex() const { return _idex; }
    std::vector<std::shared_ptr<Pet>> candidates() const override;
    const std::shared_ptr<platform::ui::Text>& countLabel() const { return _count; }

    void onEnter() override;
    void onExit() override;

private:
    void init() override;
    bool isChosen(int64_t id) const override;
    void toggle(SeleSpriteCell& cell) override;
    void updCount();
    void setIdex(const platform::Json& event);

    int64_t _needPetCount = 0, _needPetQuality = 0, _idex = 0;
    std::vector<int64_t> _selectList;
    std::shared_ptr<platform::ui::Text> _count;
};
