/*
 * Registers the share page under its type and stretches its layout by the screen's extra height.
 * The constructor sets the page's own size, and init() then gives the layout root the same size
 * and moves the pieces to fit.
 */
#include "app/views/activity/QZoneShare.h"

#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "app/views/activity/ActivityListPage.h"
#include "app/views/activity/ActivityPageTable.h"
#include "app/views/activity/QZoneShareTip.h"
#include "launcher/LauncherConfig.h"
#include "platform/ui/Widget.h"

using platform::Json;

namespace {

const bool registered = ActivityPageTable::add<QZoneShare>(QZoneShare::kType);

}  // namespace

QZoneShare::QZoneShare(Json entry) : ActivityPage(std::move(entry)) {
    setName("QZoneShare");
    setContentSize({kPageWidth, kHeight + static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT)});
}

void QZoneShare::init() {
    const float extra = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    const float height = kHeight + extra;
    ActivityListPage::addBackground(*this, extra);
    if (root()) root()->setContentSize({kPageWidth, height});
    if (auto ground = part("Image_1")) ground->setPosition({ground->getPosition().x, 0});
    // The banner follows the top edge: with 100 extra the page is 730 high and the banner sits at
    // 720. The ground picture and the button keep fixed heights from the bottom.
    if (auto banner = part("Image_2")) banner->setPosition({banner->getPosition().x, height - kTopGap});
    if (auto share = part<platform::ui::Widget>("Button_1")) {
        share->setPosition({share->getPosition().x, kButtonAt});
        lazy::scaleBtn(share, 1.1f);
    }
    onClick("Button_1", [] { QZoneShareTip::showTips(); });
}
