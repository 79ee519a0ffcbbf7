/*
 * Lays the dark, touchable layer under a result screen's own children.
 */
#include "app/views/battle/ShadedResult.h"

#include "platform/scene/Director.h"
#include "platform/scene/LayerColor.h"

platform::Size ShadedResult::shadeBehind() {
    const auto screen = platform::Director::getInstance().getVisibleSize();
    auto mask = platform::LayerColor::create(platform::Color4B(0, 0, 0, 200), screen.width * 3, screen.height * 3);
    // On a 640-wide screen the shade spans x from -640 to 1280.
    mask->setPosition(-screen.width, -screen.height);
    mask->setTouchable(true);
    addChild(mask, -1);
    return screen;
}
