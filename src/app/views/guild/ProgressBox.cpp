/*
 * Shows one donation chest by its state. setState swaps the picture and adds or removes the glow,
 * and create calls it once, so a new box starts closed with its picture already loaded.
 */
#include "app/views/guild/ProgressBox.h"

#include <algorithm>
#include <string>

#include "app/utility/ArmatureHelpers.h"
#include "platform/anim/Armature.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

std::unique_ptr<ProgressBox> ProgressBox::create(const platform::NodePtr& node, int boxID) {
    // The number picks the row of kImages, so it is checked before a box exists.
    if (!node || boxID < 1 || boxID > 4) return nullptr;
    auto box = std::unique_ptr<ProgressBox>(new ProgressBox(node, boxID));
    box->setState(kClosed);
    return box;
}

platform::NodePtr ProgressBox::image() const { return platform::ui::LayoutReader::find(_node, "imgBox"); }

void ProgressBox::setState(int state) {
    // An unknown state changes nothing; it would otherwise index outside the picture table.
    if (state < kClosed || state > kEmpty) return;
    _state = state;
    auto picture = std::dynamic_pointer_cast<platform::ui::ImageView>(image());
    if (picture) {
        picture->loadTexture(kImages[static_cast<size_t>(_boxID - 1)][static_cast<size_t>(state - 1)]);
        // Every chest picture drawn within the same square, whatever its own size.
        const platform::Size size = picture->getContentSize();
        // The longer side is brought to 64: a picture of 128 by 96 gets scale 0.5.
        const float side = std::max(size.width, size.height);
        picture->setScale(side > 0 ? kSide / side : 1);
    }
    if (state != kFull) {
        // The node holds the glow as a child, so dropping the pointer alone would leave it on
        // screen.
        if (_effect) _effect->removeFromParent();
        _effect.reset();
        return;
    }
    // Setting full again keeps the running glow instead of stacking a second one.
    if (_effect || !picture) return;
    _effect = getAnim("scene", kEffect);
    if (!_effect) return;
    _effect->setScale(kEffectScale);
    const platform::Vec2 centre = picture->getPosition();
    _effect->setPosition(platform::Vec2(centre.x - kEffectLeft, centre.y + kEffectUp));
    _node->addChild(_effect, 5);
}

void ProgressBox::setNeed(int64_t threshold) {
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(platform::ui::LayoutReader::find(_node, "lblNeed")))
        label->setString(std::to_string(threshold));
}
