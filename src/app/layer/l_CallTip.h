#pragma once
// "l_CallTip", the popup of the junior and the medium draw: the kind's title and
// explanation, a running carousel of pets the kind can give, the price of one draw and of
// a ten-draw (or the free state), and what the player owns to pay with. Its buttons call
// the summoning tab back with 0 for one draw and 1 for a ten-draw; it sends nothing.
#include <functional>
#include <memory>
#include <vector>

#include "app/common/c_Base.h"
#include "app/layer/CallTipView.h"
#include "platform/core/Json.h"
#include "platform/core/Registration.h"

class RichLabel;
namespace platform::ui {
class Button;
}

class l_CallTip : public c_Base, public CallTipView {
public:
    static constexpr const char* NAME = "l_CallTip";
    static constexpr const char* GUIDE_CALL_BUTTON = "layer.l_CallTip.btnCall";
    static constexpr const char* JUNIOR_TICKET_IMAGE = "#item/item_zhaohuan_4_b.png";
    static constexpr const char* MEDIUM_TICKET_IMAGE = "#item/item_zhaohuan_3_b.png";
    static constexpr const char* DIAMOND_IMAGE = "ui/public/public_005.png";
    static constexpr float kAloneX = 133;
    static constexpr float kCardStep = 2.5f;

    using Callback = std::function<void(const platform::Json& ten)>;

    l_CallTip();
    ~l_CallTip() override;

    void init() override;
    void setType(int kind, const platform::Json& time) override;
    void setBtnCallBack(Callback fn) { _func = std::move(fn); }
    void setDelegate(std::weak_ptr<platform::Node> view) { delegate = std::move(view); }
    // Hides the popup (it stays in the tips layer) and asks for one more single draw.
    void onceAgain();
    // Tells the tab, then empties the tips layer: the popup and any result screen or
    // dialog standing there.
    void onButtonClose();

    void updateUI(int kind, const platform::Json& time);
    // 1 a free draw, 2 tickets owned, 3 neither.
    static int getShowTypes(int free, int64_t count);
    void showButtonByType(int showType, int kind);
    void showDiamondSpriteByType(int kind);
    void showPreViewPet(int kind);
    void onClick(int ten);

    // The diamonds of a medium ten-draw as the popup shows them: with some medium tickets
    // (fewer than ten) the configured ten-draw price, with none that price times the
    // running rebate rounded half up; 0 with ten tickets or more.
    static int64_t mediumTenPrice(int64_t mediumTickets);

    int getTypes() const { return types; }
    size_t previewCount() const;

    void onNodeExit(platform::Node& node) override;

protected:
    // The border's close button and the name panel over the carousel, as both popups
    // have them.
    void initFrame(const std::string& borderName);
    // A rich label in place of a layout label, which is emptied and hidden; named after it
    // with "_rich". A width of 0 leaves the lines unbroken.
    std::shared_ptr<RichLabel> replaceLabel(const std::string& name, float width, bool outline);
    // The button with its title, outlined in black.
    std::shared_ptr<platform::ui::Button> titledButton(const std::string& name, int textId);
    // The carousel's cards move one step; a card past the left edge takes the next pet.
    void stepCarousel();
    void buildCarousel(const platform::Json& pets, float stencilX);

    int types = 1;
    std::unique_ptr<platform::Json> time;
    Callback _func;
    std::weak_ptr<platform::Node> delegate;
    int64_t _juniorFreeCount = 0;
    bool _isShowPets = false;
    platform::Registration _scheduler;
    std::vector<platform::Json> petList;
    std::vector<std::shared_ptr<platform::Node>> petNodes;
    size_t index = 0;
};
