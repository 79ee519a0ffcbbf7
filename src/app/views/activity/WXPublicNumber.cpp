#include "app/views/activity/WXPublicNumber.h"

#include <nlohmann/json.hpp>

#include "app/views/activity/ActivityListPage.h"
#include "app/views/activity/ActivityPageTable.h"
#include "launcher/LauncherConfig.h"

using platform::Json;

namespace {

const bool registered = ActivityPageTable::add<WXPublicNumber>(WXPublicNumber::kType);

}  // namespace

WXPublicNumber::WXPublicNumber(Json entry) : ActivityPage(std::move(entry)) {
    setName("WXPublicNumber");
    setContentSize(pageSize());
}

void WXPublicNumber::init() {
    const float extra = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    ActivityListPage::addBackground(*this, extra);
    if (auto panel = part("Panel")) panel->setPosition({panel->getPosition().x, panel->getPosition().y + extra / 2});
}
