#pragma once
// "s_newPetShow", the single result of a draw: the new pet revealed behind an opening
// effect, its banner, and for a summoning draw the price of one more draw of the kind with
// buttons for another draw, for closing everything and for the pet's details. A pet of
// high quality first gets the special reveal. In plain mode (1000) other features show a
// pet gained elsewhere: no price, no buttons, and a tap after the reveal closes it.
#include <memory>
#include <string>
#include <vector>

#include "app/common/c_Base.h"
#include "app/layer/DrawResult.h"
#include "app/scene/SceneTouchSwitch.h"
#include "platform/core/Json.h"

class s_newPetShow : public c_Base, public DrawResult {
public:
    static constexpr const char* NAME = "s_newPetShow";
    static constexpr const char* GUIDE_CLOSE = "scene.s_newPetShow.btnClose";
    static constexpr int PLAIN_MODE = 1000;
    static constexpr int SPECIAL_BELOW = 4;  // qualities below this get the special reveal
    // The opening effect's longest wait before touches come back regardless.
    static constexpr double kTouchTimeout = 3.0;

    s_newPetShow();
    ~s_newPetShow() override;

    void init() override;
    void setData(const platform::Json& drop, int mode) override;
    void setDelegate(std::weak_ptr<platform::Node> popup) override { _delegate = std::move(popup); }
    void setType(int) {}
    void showBase();
    void onButtonAgain();
    void onButtonClose();
    void onDetailInfoClicked();
    void showCostCoin(int mode);

    // The pet row of a drop by the object-kind rule (a soul stone gives its pet's row);
    // an empty object when there is none.
    static platform::Json rowOfDrop(const platform::Json& drop);
    static bool isSpecial(const platform::Json& row);

    bool closesOnTap() const { return _close; }
    bool touchesOff() const { return _touch.isOff(); }

    void onNodeEnter(platform::Node& node) override;
    void onNodeExit(platform::Node& node) override;

private:
    void onEffectEnd();
    void setRateLine();

    int types = 1;
    std::unique_ptr<platform::Json> dropData;
    std::weak_ptr<platform::Node> _delegate;
    bool _close = false;
    bool _isShowSpecial = false;
    std::vector<std::string> _seniorDiamondExpendList;
    std::weak_ptr<platform::Node> _infoLayer;
    SceneTouchSwitch _touch;
};
