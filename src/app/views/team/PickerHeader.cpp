/*
 * Has the city show its header, then moves that node into the picker, which must be owned by a
 * shared_ptr; one already there stays put.
 */
#include "app/views/team/PickerHeader.h"

#include "app/scenes/CityScene.h"
#include "platform/scene/Director.h"

void PickerHeader::takeCityHeader(platform::Node& picker) {
    auto* city = dynamic_cast<CityScene*>(platform::Director::getInstance().getRunningScene().get());
    if (!city) return;
    city->setHeader("header1", "show", CityScene::HEADER_ZORDER);
    auto header = city->head();
    if (!header || header->getParent() == &picker) return;
    header->reparent(picker.shared_from_this(), kHeaderZ);
}
