/*
 * Outlines the five labels once in init; setMagnification then writes "x" and the given text into
 * the fourth alone.
 */
#include "app/common/c_nextRandom.h"

#include "platform/ui/Text.h"

void c_nextRandom::init() {
    for (int i = 1; i <= 5; ++i)
        if (auto label = part<platform::ui::Text>("drawLabel_" + std::to_string(i)))
            label->enableOutline(platform::Color4B(0, 0, 0, 255), 1);
}

void c_nextRandom::setMagnification(const std::string& value) {
    if (auto label = part<platform::ui::Text>("drawLabel_4")) label->setString("x" + value);
}
