/*
 * Shows one star box and reports clicks on it. setData is the single entry for state: it picks the
 * picture and adds or removes the glow, and may be called again whenever the stars or the taken
 * mark change. The touch listener is set once in init and reads the data, handler and disabled
 * mark at release time, so later changes to them take effect.
 */
#include "app/views/level/starPrizeBtn.h"

#include <algorithm>

#include "app/utility/ArmatureHelpers.h"
#include "managers/GAudioManager.h"
#include "platform/anim/Armature.h"
#include "platform/ui/ImageView.h"

using platform::ui::Widget;

starPrizeBtn::starPrizeBtn() { setName("starPrizeBtn"); }
starPrizeBtn::~starPrizeBtn() = default;

void starPrizeBtn::init() {
    if (!hasLayout()) return;
    auto image = part<Widget>("imgSel");
    if (!image) return;
    image->setTouchEnabled(true);
    image->addTouchEventListener(whileAlive([this](Widget* sender, Widget::TouchEventType type) {
        switch (type) {
            case Widget::TouchEventType::BEGAN: sender->setScale(kPressedScale); break;
            case Widget::TouchEventType::MOVED: sender->setScale(sender->isHighlighted() ? kPressedScale : 1.f); break;
            case Widget::TouchEventType::ENDED:
            case Widget::TouchEventType::CANCELED:
                sender->setScale(1.f);
                // A disabled button still grows and shrinks under the finger, but gives no sound
                // and no callback.
                if (type == Widget::TouchEventType::CANCELED || _disabled) break;
                if (g_audioManager) g_audioManager->dispatchClickSoundEvent(sender);
                if (_handler) _handler(_data.index);
                break;
        }
    }));
}

const char* starPrizeBtn::picture() const {
    // The number is held to 1 to 3 before it becomes a row: 0 uses row 0 and 7 uses row 2.
    const int box = std::clamp(_data.index, 1, 3) - 1;
    if (_data.isFinished) return kPictures[box][2];
    // Reaching the need exactly is enough: 10 stars open a box that needs 10.
    if (_data.star <= _data.curStar) return kPictures[box][1];
    return kPictures[box][0];
}

bool starPrizeBtn::isGlowing() const {
    auto image = part("imgSel");
    return image && image->getChildByName("glow");
}

void starPrizeBtn::setData(const Data& data) {
    _data = data;
    auto image = part<platform::ui::ImageView>("imgSel");
    if (!image) return;
    image->loadTexture(picture());
    const bool glow = !_data.isFinished && _data.star <= _data.curStar;
    auto shown = image->getChildByName("glow");
    // The child's name tells whether the glow is already there, so repeated calls do not stack
    // effects.
    if (glow && !shown)
        if (auto effect = getAnim("scene", kGlow)) {
            const platform::Size size = image->getContentSize();
            effect->setName("glow");
            effect->setPosition(platform::Vec2(size.width / 2, size.height / 2));
            image->addChild(effect, -1);
        }
    if (!glow && shown) shown->removeFromParent();
}
