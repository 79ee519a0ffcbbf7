#pragma once
// The hub's gift-code page (type 101, layout ccs/activity/GiftCode.json over the list
// background): the player types a code and redeems it with btnOK. The page checks only
// that the code is not empty once the blanks around it are gone (inner blanks stay, and
// neither length nor characters are checked: the world decides); an empty code floats
// 145005 and sends nothing. What a redemption pays, and the web promotion's dialog, are
// the server link's.
//
// The input is emptied whenever the page becomes current (updateView), whenever it stops
// being current (onDisappear) and after a successful redemption; a refused one keeps the
// text so the player can correct it. The keyboard's send key submits nothing.
#include <memory>
#include <string>

#include "app/views/activity/ActivityPage.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

namespace platform::ui {
class EditBox;
}

class GiftCode : public platform::ui::Screen<platform::Node>, public ActivityPage {
public:
    static constexpr int kType = 101;
    static constexpr const char* kLayout = "ccs/activity/GiftCode.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr const char* kRequest = "useGiftCode";
    static constexpr const char* kFieldImage = "ui/public/public_178.png";
    static constexpr float kFieldWidth = 240, kFieldHeight = 36, kFontSize = 20;
    static constexpr int kTextPlaceholder = 145001, kTextOK = 145002, kTextTitle1 = 145003, kTextTitle2 = 145004,
                         kTextEmpty = 145005;

    explicit GiftCode(platform::Json entry);
    ~GiftCode() override;
    const char* kind() const override { return "GiftCode"; }

    void updateView() override;
    void onDisappear() override;

    // The typed code without the blanks around it.
    std::string getText() const;
    void onBtnOKClicked();
    void onUseGiftCodeRsp(const platform::Json& reply);

    const std::shared_ptr<platform::ui::EditBox>& field() const { return _field; }

private:
    void init() override;
    void clearInput();

    std::shared_ptr<platform::ui::EditBox> _field;
};
