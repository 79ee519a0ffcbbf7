/*
 * Draws the shared look of a numbered map icon. showLevel writes the number and keeps the picture
 * it finds, so greyOut has something to recolour only after showLevel has run.
 */
#include "app/views/LevelMapIcon.h"

#include <cstdio>

#include "managers/UIHelper.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

const char* LevelMapIcon::pictureOf(int64_t quality) {
    if (quality <= 2) return kLowQuality;
    if (quality == 3) return kMidQuality;
    return kHighQuality;
}

void LevelMapIcon::showLevel(int64_t id, int64_t quality) {
    if (auto name = part<platform::ui::Text>("Text_Name")) {
        char digits[8];
        // Only the last two digits show, padded to two places: id 30107 gives "07" and 30100 gives
        // "00".
        std::snprintf(digits, sizeof digits, "%02d", static_cast<int>(id % 100));
        name->setString(digits);
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(quality)));
        name->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
    }
    _picture = part<platform::ui::ImageView>("Sprite_Icon");
    if (_picture) _picture->loadTexture(pictureOf(quality));
}

void LevelMapIcon::markNextLevel() {
    _markedNext = true;
    markNext();
}

void LevelMapIcon::greyOut() {
    _grey = true;
    if (_picture) _picture->setProgram(platform::Program::Grey, true);
}
