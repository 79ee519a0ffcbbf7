/*
 * Shows a camp's badge at the wanted scale and keeps the figures getVisibleSize multiplies.
 */
#include "app/common/c_PetCamp.h"

#include <string>

#include "platform/ui/ImageView.h"

void c_PetCamp::setCamp(int64_t camp, float scale) {
    if (camp < 1 || camp > 3) camp = 1;
    auto image = part<platform::ui::ImageView>("imgCamp");
    if (!image) return;
    // File numbers start at 0: camp 2 loads public_241.png.
    image->loadTexture("ui/public/public_24" + std::to_string(camp - 1) + ".png");
    if (image->getScale() != scale) image->setScale(scale);
    if (auto host = self(); host && host != image) host->setScale(1);
    _scale = scale;
    // Read after loading, as the new picture can change the size.
    _width = image->getContentSize().width;
}
