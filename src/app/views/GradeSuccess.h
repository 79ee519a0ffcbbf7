#pragma once
// The advance result dialog: the pet's picture with an effect, the talent the new grade
// unlocked, the pet's name with its grade, and attack, HP and both defences before and
// after the step, each row with an arrow and a rising marker; the four rows stand as one
// block whose columns the widest row decides. During its first second the scene takes no
// touches; then a tap-to-continue mark shows and a tap closes it. After the pet's last
// advance row, closing it also leaves for the pet list unless the line-up opened the
// development frame ("zhenRong").
//
// It is the base of the other growth results: they reuse its layout, members and row
// alignment (`adjustPosition`) and override the filling (`updInfo`), the effects
// (`showEffects`, `releaseEffects`) and the touch (`onTouch_`). It is made in two steps,
// construct and then `init`, which runs `updInfo`, so that the filling of a subclass runs.
// The scene's touches come back at the end of the first second, and at the latest when the
// dialog leaves the stage.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "app/scene/SceneTouchSwitch.h"
#include "app/tips/TipBase.h"

class Pet;

namespace platform::ui {
class Text;
}

class GradeSuccess : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/genius/gradeSuccessLayer.json";
    static constexpr const char* kGuideName = "views.genius.GradeSuccess";
    static constexpr const char* kSourceLineUp = "zhenRong";
    static constexpr float kWaitSeconds = 1.0f;
    // The scene's touches come back after this at the latest, whatever happens.
    static constexpr double kTouchTimeout = 3.0;
    static constexpr int kTextNoTalent = 101226, kTextAttack = 101156, kTextHp = 101157, kTextDefence = 101087,
                         kTextDefence2 = 101088;

    // Makes the dialog, runs init and opens it on the tips layer; null when refused.
    static std::shared_ptr<GradeSuccess> open(const std::shared_ptr<Pet>& pet, std::optional<std::string> source);

    GradeSuccess(std::shared_ptr<Pet> pet, std::optional<std::string> source);
    ~GradeSuccess() override;
    const char* kind() const override { return "GradeSuccess"; }

    // The second step of making: the layout, the members, the markers, updInfo.
    void init();
    // Fills title, description, pet line and the eight values.
    virtual void updInfo(const std::shared_ptr<Pet>& pet);
    // The effects and the picture, when the dialog enters the stage; and their release.
    virtual void showEffects();
    virtual void releaseEffects();
    bool onTouch_(TouchType type) override;

    // The rising marker of a value that grows: turned upright, it moves 5 down while fading
    // out and 5 up while fading in, for ever.
    static void startMarker(const std::shared_ptr<platform::Node>& marker);

    // Whether the first second has passed (the mark shows and a tap closes).
    bool isReady() const { return _ready; }
    const std::shared_ptr<Pet>& getData() const { return _data; }

    void onEnter() override;
    void onExit() override;

protected:
    // After the first second: the "click to continue" mark blinks and a tap closes.
    void readyAfterWait();
    // The opening burst `effect`, `fromTop` below the screen's top, and the glow behind the
    // pet's card; the card's panel size, or nothing without a panel or a pet.
    std::optional<platform::Size> showBurstAndGlow(const char* effect, float fromTop);
    // Places the four rows as one block centred in "Panel_44", the widest row deciding
    // the columns.
    void adjustPosition();
    void setValues(int row, double before, double after);

    std::shared_ptr<platform::Node> _root;  // the layout's root (also `_node`)
    std::shared_ptr<platform::Node> petPanel;
    std::shared_ptr<platform::ui::Text> _name, _hname1, _hname2;
    std::array<std::shared_ptr<platform::ui::Text>, 4> attrNamelbl, attrValuelblB, attrValuelblA;
    std::array<std::shared_ptr<platform::Node>, 4> jiantouImg, fade;
    float panelWidth = 0, panelHeight = 0;
    std::shared_ptr<Pet> _data;
    std::optional<std::string> _source;
    std::shared_ptr<platform::Node> _hero;
    bool _ready = false;
    SceneTouchSwitch _touchSwitch;
};
