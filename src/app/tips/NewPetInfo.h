#pragma once
// "NewPetInfo": the information tip of one of the player's pets. The head shows its card
// picture, its name with the advance grade in the quality colour, its camp and type; the
// scrolled middle stacks its total attributes with the shortcuts into its development,
// its skills, potential, awakening, fates, talents and description; the voice button
// plays the pet's voice.
//
// Three modes. Single mode (0) shows one pet without the bottom bar, the middle 114
// higher. Browsing mode (1) pages through the formation's pets (the standby pets for a
// standby pet), one card per page, and its bottom bar replaces the pet. Ally mode (2)
// shows one pet whose ally slot answers the replace and remove buttons.
//
// Each pet shown rebuilds the middle; the name, badges, card and pages are reused. The
// lists are taken when the tip is made: a team change while it is open does not reach it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/tips/TipBase.h"
#include "platform/audio/AudioEngine.h"
#include "platform/core/Json.h"

class Pet;
class TeamPageView;

namespace platform::ui {
class Button;
class ScrollView;
class Widget;
}  // namespace platform::ui

class NewPetInfo : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/tips/newPetInfo/NewPetInfo.json";
    static constexpr const char* kBaseInfoLayout = "ccs/newPetBaseInfo.json";
    static constexpr const char* kAwakeAttrLayout = "ccs/newPetAwakeAttrInfo.json";
    static constexpr const char* kCloseNormal = "ui/public/public_115_up.png";
    static constexpr const char* kClosePressed = "ui/public/public_114_over.png";
    static constexpr const char* kReplaceImage = "ui/public/repPet.png";
    static constexpr const char* kReplaceEffect = "eft_ui_78";
    static constexpr const char* kRedPointImage = "ui/public/public_551.png";
    static constexpr const char* kSectionFrame = "ui/public/public_146.png";
    static constexpr const char* kZhenRong = "zhenRong";
    static constexpr float kSingleExtraHeight = 114;
    static constexpr float kScrollHeight = 490;
    static constexpr float kMiddleBgHeight = 560;
    static constexpr float kFateDragLimit = 100;
    static constexpr int kTopZ = 1000;
    static constexpr platform::Size kCardSize{280, 400};
    // The floating messages of refused shortcuts: level-up at the role level, advance at
    // its highest grade, culture at its maximum.
    static constexpr int kTextLevelAtRole = 101034;
    static constexpr int kTextGradeMax = 101035;
    static constexpr int kTextTrainMax = 101039;
    // The culture shortcut opens with the system of this id.
    static constexpr int64_t kCultureSystem = 213;

    enum InfoType { Single = 0, Browsing = 1, Ally = 2 };
    // The sections in stacking order.
    static const std::vector<std::string>& sectionKinds();

    // The ally slot icon of ally mode: answers the replace button (1) and the remove
    // button (2).
    using AllyIcon = std::function<void(int button)>;

    // The tip with its controls answering; a tip only constructed shows but answers no
    // button.
    static std::shared_ptr<NewPetInfo> create();
    NewPetInfo();
    ~NewPetInfo() override;
    const char* kind() const override { return "NewPetInfo"; }

    void setPetInfo(const std::shared_ptr<Pet>& pet, int infoType);
    void setPetInfo(const std::shared_ptr<Pet>& pet, int infoType, AllyIcon allyIcon);
    // Builds everything that depends on the pet; browsing calls it for each page.
    void setData(const std::shared_ptr<Pet>& pet);

    // ---- the controls ----
    void onLeftBtnClick();
    void onRightBtnClick();
    // The page view settled on a page (from 0).
    void touchListener(int pageIndex);
    void onSoundBtnClick();
    // The shortcuts 1 level-up, 2 advance, 3 culture.
    void onChangeView(int n);
    void onReplaceBtnClick();
    void onRemoveBtnClick();
    void onClickBack();
    // A touch on the fates section (points in world space).
    bool touchFate(platform::ui::Widget::TouchEventType type, platform::Vec2 point);

    void onExit() override;

    // ---- what the tip shows ----
    int infoType() const { return _infoType; }
    int currentIndex() const { return _currentIndex; }
    float extraHeight() const { return _extraHeight; }
    bool isPageAction() const { return _isPageAction; }
    const std::shared_ptr<Pet>& data() const { return _data; }
    const std::vector<std::shared_ptr<Pet>>& petList() const { return _petList; }
    const std::shared_ptr<TeamPageView>& pageView() const { return _pageView; }
    const std::shared_ptr<platform::ui::ScrollView>& scrollView() const { return _scrollView; }
    const std::shared_ptr<platform::ui::Widget>& baseInfo() const { return _baseInfo; }
    const std::shared_ptr<platform::ui::Widget>& awakeAttrInfo() const { return _awakeAttrInfo; }
    // A section stacked in the middle now, by kind; null when its gate left it out.
    std::shared_ptr<platform::Node> section(const std::string& kind) const;
    // The close button made in code.
    const std::shared_ptr<platform::ui::Button>& closeButton() const { return _closeBtn; }
    // A control of the tip's layout by name.
    const std::string& audioRes() const { return _audioRes; }
    std::optional<platform::AudioEngine::EffectHandle> audioHdl() const { return _audioHdl; }
    bool isPortanialOpen() const;

private:
    void bindControls();
    void createPetBaseInfo(const std::shared_ptr<Pet>& pet);
    void createPetAwakeAttrInfo();
    void createPageView();
    int getCurrentPetIndex() const;
    // Builds one section in its own layer; its height.
    float setInfo(const std::shared_ptr<Pet>& pet, const std::string& kind);
    void stack(bool awakeOpen);
    void updateRedPoint();
    void showCard();
    void turnTo(int index);
    bool isAwakeOpen(const Pet& pet) const;
    // The card picture of a pet, in a new image.
    static std::shared_ptr<platform::Node> cardPicture(const Pet& pet, float scale);

    int _infoType = Single;
    AllyIcon _allyIcon;
    std::vector<std::shared_ptr<Pet>> _petList;
    int _currentIndex = 0;
    float _extraHeight = 0;
    bool _isFirstEnter = true;
    bool _isPageAction = false;
    std::shared_ptr<Pet> _data;
    std::string _audioRes;
    std::optional<platform::AudioEngine::EffectHandle> _audioHdl;

    std::shared_ptr<platform::ui::Button> _closeBtn;
    // The buttons made with the tip and what each does, until bindControls attaches them.
    std::vector<std::pair<std::shared_ptr<platform::ui::Button>, std::function<void()>>> _clicks;
    std::shared_ptr<TeamPageView> _pageView;
    std::shared_ptr<platform::ui::ScrollView> _scrollView;
    std::shared_ptr<platform::ui::Widget> _baseInfo, _awakeAttrInfo;
    std::map<std::string, std::shared_ptr<platform::Node>> _built, _stacked;
    std::weak_ptr<platform::Node> _fateTarget;
    platform::Vec2 _fateBegan;
    bool _fateMarked = false;
};
