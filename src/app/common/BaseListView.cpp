/*
 * Builds the tab row, backdrop and frame once in the constructor, then takes every later tab
 * change through setCurrentCheckBox, which records the index, moves the highlight and calls the
 * subclass's showListByType. A player's tap enters by onClick, which compares the button with
 * _index to drop a repeat and empties _addition first. Tab indexes count from 1.
 */
#include "app/common/BaseListView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "launcher/LauncherConfig.h"
#include "managers/GuideManager.h"
#include "managers/SceneManager.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"

BaseListView::BaseListView()
    : _group(UIGroup::create()), _addition(std::make_unique<platform::Json>(platform::Json::object())) {}

BaseListView::BaseListView(const std::vector<std::string>& labels) : BaseListView(labels, Options()) {}

BaseListView::BaseListView(const std::vector<std::string>& labels, Options options) : BaseListView() {
    const float subHeight = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    const float step = kTabSpacing + options.addSize.width;
    // Tabs wider than their step are narrowed to leave a gap, so that none hides the next,
    // though never below their widest caption.
    platform::Size tabAdd = options.addSize;
    // The step is 125 plus the added width, 145 by default, so a tab may be 140 wide. Captions are
    // measured at the selected font size; one 130 wide raises that limit to 146.
    if (options.fitTabs && labels.size() > 1) {
        float caption = 0;
        for (const std::string& label : labels)
            caption = std::max(caption, platform::Label::createWithSystemFont(label, kTabFont, options.fontSizeSelected)
                                            ->getContentSize()
                                            .width);
        const float natural = platform::Sprite::create(kTabNormalImage)->getContentSize().width;
        // Button sizes are given as an addition to the image, hence the subtraction: an image 130
        // wide under a limit of 140 gets 10 instead of 20. The outer min means fitting never
        // widens a tab.
        tabAdd.width = std::min(tabAdd.width, std::max(step - kTabGap, caption + kCaptionMargin) - natural);
    }
    for (size_t i = 0; i < labels.size(); ++i) {
        UISelectButton::Params params;
        params.normalImg = kTabNormalImage;
        params.moveImg = kTabSelectedImage;
        params.downImg = kTabSelectedImage;
        params.disableImg = kTabDisabledImage;
        params.label = labels[i];
        params.labelFontFamily = kTabFont;
        params.labelSizeNormal = options.fontSizeNormal;
        params.labelSizeSelect = options.fontSizeSelected;
        params.labelColorNormal = platform::Color3B(255, 186, 52);
        params.labelColorSelect = platform::Color3B(255, 255, 255);
        params.labelAddY = options.labelAddY;
        params.labelAnchorPoint = platform::Vec2(0.5f, 0);
        params.addSize = tabAdd;
        // The tab is this view's child: a click after the view has gone finds no parent.
        auto button = UISelectButton::create(std::move(params), [this](UISelectButton& clicked) {
            if (clicked.getParent() == this) onClick(clicked);
        });
        // Uses the step from the unnarrowed addSize, so fitting changes widths but not positions:
        // 10, 155 and 300 by default.
        const float x = options.btnPos.x + 10 + static_cast<float>(i) * step;
        button->setPosition(x, options.btnPos.y);
        button->setAnchorPoint(platform::Vec2(0, 0.5f));
        button->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
        addChild(button, kTabZ);
        _group->addBtn(button);
    }

    // With 100 of extra height the default frame is 808 high from y 15, so its top stays at 823. A
    // frameSize from the caller is taken as given, yet its corner is still lowered.
    const platform::Size frameSize = options.frameSize.value_or(platform::Size(640, 708 + subHeight));
    const platform::Vec2 corner(options.framePos.x, options.framePos.y - subHeight);
    if (options.showMask) {
        _backdrop = platform::Sprite::create(kBackdropImage);
        _backdrop->setAnchorPoint(platform::Vec2(0, 0));
        _backdrop->setPosition(corner);
        const platform::Size natural = _backdrop->getContentSize();
        // An image without a size would make the scale divide by zero.
        if (natural.width > 0 && natural.height > 0)
            _backdrop->setScale(frameSize.width / natural.width, frameSize.height / natural.height);
        addChild(_backdrop);
    }
    _frame = platform::Scale9Sprite::create(kFrameImage);
    _frame->setContentSize(frameSize);
    _frame->setAnchorPoint(platform::Vec2(0, 0));
    _frame->setPosition(corner);
    addChild(_frame, kFrameZ);

    // Highlight only: the subclass part does not exist yet, so a virtual call to showListByType
    // from here would reach the empty base version.
    _group->setSelectBtnByIndex(1);
}

BaseListView::~BaseListView() = default;

void BaseListView::setCurrentCheckBox(int index) {
    const int count = _group ? _group->getBtnCount() : 0;
    // The inner max keeps the upper bound at 1 or more, as std::clamp requires, even without tabs.
    // With three tabs, 0 gives 1 and 7 gives 3.
    index = std::clamp(index, 1, std::max(1, count));
    // Set before showListByType, so content being built already reads the new tab from
    // getCurrentCheckBox.
    _index = index;
    if (_group) _group->setSelectBtnByIndex(index);
    showListByType(index);
}

void BaseListView::setBtnDisable(int index, bool disabled) {
    if (_group) _group->setBtnDisable(index, disabled);
}

void BaseListView::onClick(UISelectButton& button) {
    if (button.getIndex() == _index) return;
    // Holds the view until the click is done, in case building the content or the guide's step
    // releases it.
    auto keep = shared_from_this();
    *_addition = platform::Json::object();
    setCurrentCheckBox(button.getIndex());
    // The guide moves on only when the guard was laid, and after the new tab's content has been
    // built.
    if (g_sceneManager && g_sceneManager->showTouchSwallowLayer()) {
        if (g_guideManager) g_guideManager->nextStep();
    }
}

std::shared_ptr<platform::Sprite> BaseListView::addImg(const std::string& path, float x, float y, int z,
                                                       bool keepAnchor) {
    auto sprite = platform::Sprite::create(path);
    if (!keepAnchor) sprite->setAnchorPoint(platform::Vec2(0, 0));
    sprite->setPosition(x, y);
    addChild(sprite, z);
    return sprite;
}

std::shared_ptr<platform::ui::Button> BaseListView::addReturnButton() {
    constexpr float kReturnX = 46;
    // The plate's right edge stands at x 56; the button sits 10 inside it in the plate's own
    // coordinates, which puts its centre at 46.
    auto plate = platform::Sprite::create(kReturnPlate);
    plate->setAnchorPoint(platform::Vec2(1, 0.5f));
    plate->setPosition(kReturnX + 10, 852);
    addChild(plate, kFrameZ + 1);
    auto button = platform::ui::Button::create(kReturnImage, kReturnPressed);
    button->setName("btnReturn");
    const platform::Size size = plate->getContentSize();
    button->setPosition(platform::Vec2(size.width - 10, size.height / 2));
    plate->addChild(button);
    return button;
}
