/*
 * Registers a still page: the constructor sets its name and size, and init hands its Panel to
 * ActivityListPage::standOnBackground, with no timer or request here.
 */
#include "app/views/activity/WXPublicNumber.h"

#include <nlohmann/json.hpp>

#include "app/views/activity/ActivityListPage.h"
#include "app/views/activity/ActivityPageTable.h"

using platform::Json;

namespace {

const bool registered = ActivityPageTable::add<WXPublicNumber>(WXPublicNumber::kType);

}  // namespace

WXPublicNumber::WXPublicNumber(Json entry) : ActivityPage(std::move(entry)) {
    setName("WXPublicNumber");
    setContentSize(pageSize());
}

void WXPublicNumber::init() {
    ActivityListPage::standOnBackground(*this, part("Panel"));
}
