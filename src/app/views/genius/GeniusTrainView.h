#pragma once
// Tab 3 of the development frame: the culture of one pet. Four attributes (HP, attack,
// defence, special defence) train toward maxima that grow with the pet's level. A culture
// (normal: items; diamond: items and diamonds; once or ten times) asks the server for a
// candidate, one signed change per attribute; the player keeps it ("CultureReplace") or
// cultures again, which discards it. From role level 40 the idle tab offers the one-key
// culture dialog (OneKeyTrain).
//
// The tab always draws the roster's record of its pet, which every reply has written
// before the tab hears of it. While a request is open a lock covers the tab and the
// culture and keep buttons are disabled; the next refresh lifts it, and a failed keep
// lifts it through the request's own failure callback, so the tab is never left locked.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class Pet;

namespace platform::ui {
class Button;
class Layout;
class Text;
class Widget;
}  // namespace platform::ui

class GeniusTrainView : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/genius/petTrain.json";
    static constexpr int NormalTrain = 1, DiamondTrain = 2;
    static constexpr int OnceTrain = 1, TenTrain = 2;
    static constexpr int64_t ITEM_TRAIN = 40531;
    static constexpr int64_t kOneKeyRoleLevel = 40;
    static constexpr float kLockBottom = 110;
    static constexpr float kFrameWidth = 115, kGaugeLow = 85, kGaugeSpan = 90;
    static constexpr float kLeftPlace = 180, kMiddlePlace = 320, kRightPlace = 460;
    static constexpr double kRefreshDelay = 1.5;
    static constexpr int kCardTag = 999;
    static constexpr const char* kResultImage = "ui/genius/genius_001.png";
    static constexpr int kTextNormal = 101211, kTextDiamond = 101212, kTextTen = 101213, kTextOnce = 101214,
                         kTextKeep = 101215, kTextPending = 101216, kTextAllMax = 101217, kTextTooFew = 101218,
                         kTextOneKeyAsk = 101219, kTextRechargeTitle = 101220, kTextRechargeBody = 101221,
                         kTextRechargeLater = 101222, kTextRechargeTopUp = 101223, kTextHelpTitle = 203623,
                         kTextHelpBody = 203624, kTextOneKeyTitle = 101229;
    // Name texts of the frames: hp, atk, def, spe.
    static constexpr std::array<int, 4> kNameTexts = {101177, 101175, 101044, 101045};

    // What a frame shows.
    struct Frame {
        double curValue = 0, addValue = 0, maxValue = 1;
    };
    enum class State { idle, gain, mixed };

    // new(pet, addition, source, idex); addition and source are not used.
    GeniusTrainView(std::shared_ptr<Pet> pet, int64_t idex);
    ~GeniusTrainView() override;
    const char* kind() const override { return "GeniusTrainView"; }
    // Registers the tab with the development frame (tab 3).
    static void registerTab();

    void onEnter() override;
    void onExit() override;

    void setData(const std::shared_ptr<Pet>& pet);
    void updateUI();
    void onSelect(int trainType);
    void onBtnTrain(int count);
    void onTrainOKClick();
    void oneKeyUpgrade();
    void changePetLeft();
    void changePetRight();
    void reCharge();

    // ---- what the tab shows ----
    const std::shared_ptr<Pet>& getData() const { return _data; }
    int64_t getIdex() const { return _idex; }
    int trainType() const { return _trainType; }
    int trainTimes() const { return _trainTimes; }
    const Frame& frame(int n) const { return _frames[static_cast<size_t>(n - 1)]; }
    State state() const;
    bool isLocked() const { return _locked; }
    bool isAttrMax() const;
    bool hasRefreshPending() const { return _refreshPending; }
    std::string text(const std::string& name) const;
    // The level of the frame's gauge in pixels from its bottom.
    float gaugeLevel(int n) const;

private:
    void init() override;
    void updateTrainPanel();
    void updateTrainFrames();
    void setTrainFrame(int n, double cur, double max, double add);
    void setTrainButtonState();
    void setTouchLayerEnable(bool on);
    void cultureRandCallBack(bool failed);
    void cultureReplaceCallBack();
    void flyAttrLabel(int n);
    void showCard();
    void showPet(int64_t idex);
    int64_t itemCount(int64_t typeID) const;
    int64_t diamonds() const;
    int64_t roleLevel() const;
    bool guard() const;

    std::shared_ptr<Pet> _data;
    int64_t _idex = 0;
    int _trainType = NormalTrain;
    int _trainTimes = OnceTrain;
    std::array<Frame, 4> _frames{};
    std::array<float, 4> _gauge{};
    std::array<platform::Vec2, 4> _framePlaces{};
    int64_t consumeNormalItemId = ITEM_TRAIN, consumeNormalItemNum = 0, consumeDiamondItemId = ITEM_TRAIN,
            consumeDiamondItemNum = 0, consumeDiamondNum = 0;
    // The pet the tab opens on, shown by init.
    std::shared_ptr<Pet> _shownFirst;
    std::shared_ptr<platform::ui::Layout> _touchLayer;
    bool _locked = false;
    bool _refreshPending = false;
    uint64_t _refreshRound = 0;
};
