#pragma once
// The copies chooser of the advance, view "ChosGradePet" of folder "genius": the untouched
// copies of the pet being advanced, of which the player picks as many as the step needs,
// in order; confirm and the return button both hand the pick back to tab 2 of the
// development frame. The chosen list holds only copies of the pet it is handed back with.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/common/PanelBaseView.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class Pet;
class SeleSpriteCell;
class SourceListView;

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

class ChosGradePet : public platform::ui::Screen<PanelBaseView> {
public:
    static constexpr const char* FOLDER = "genius";
    static constexpr const char* VIEW = "ChosGradePet";
    static constexpr const char* kListBg = "bg/public_168.png";
    static constexpr const char* kBarImage = "ui/public/public_128.png";
    static constexpr const char* kHintIcon = "ui/public/public_208.png";
    static constexpr const char* kConfirmImage = "ui/public/public_030_up.png";
    static constexpr const char* kConfirmPressed = "ui/public/public_031_over.png";
    static constexpr float kItemWidth = 620, kItemHeight = 180;
    static constexpr int kTextTitle = 101026, kTextCount = 101193, kTextHint = 101194, kTextConfirm = 101192,
                         kTextEnough = 101195;

    ChosGradePet();
    ~ChosGradePet() override;
    const char* kind() const override { return "ChosGradePet"; }

    // {data (the pet's server id), selUsePetList, needPetCount, needPetQuality, idex}
    void receive(const platform::Json& params);
    void showList();
    // A click on the cell at that list index (from 0); `onIcon`: the touch began on the
    // cell's picture, whose own tap has already been handled.
    void onTouchListener(int index, bool onIcon);
    bool canSelect() const;
    void confirm();
    void closeBtnClick() override;

    // ---- what the chooser holds ----
    const std::shared_ptr<Pet>& getData() const { return _data; }
    const std::vector<int64_t>& getSelectList() const { return _selectList; }
    int64_t getIdex() const { return _idex; }
    std::vector<std::shared_ptr<Pet>> candidates() const;
    std::shared_ptr<SeleSpriteCell> cellAt(int index) const;
    const std::shared_ptr<SourceListView>& listView() const { return _listView; }
    const std::shared_ptr<platform::ui::Text>& countLabel() const { return _count; }
    const std::shared_ptr<platform::ui::Button>& confirmButton() const { return _confirm; }

    void onEnter() override;
    void onExit() override;

private:
    void init() override;
    void toggle(SeleSpriteCell& cell);
    void updCount();
    void setIdex(const platform::Json& event);

    std::shared_ptr<Pet> _data;
    int64_t _needPetCount = 0, _needPetQuality = 0, _idex = 0;
    std::vector<int64_t> _selectList;
    bool listEffect = true;
    std::shared_ptr<SourceListView> _listView;
    std::shared_ptr<platform::ui::Text> _count;
    std::shared_ptr<platform::ui::Button> _confirm;
};
