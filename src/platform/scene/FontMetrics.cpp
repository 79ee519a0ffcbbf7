/*
 * Keeps the current metrics in a service slot typed with the headless metrics, so reading and
 * replacing them go through the same installed instance.
 */
#include "platform/scene/FontMetrics.h"

#include "platform/core/ServiceSlot.h"
#include "platform/scene/HeadlessFontMetrics.h"

namespace platform {

const FontMetrics& FontMetrics::current() {
    return ServiceSlot<const FontMetrics, HeadlessFontMetrics>::installed().get();
}

std::shared_ptr<const FontMetrics> FontMetrics::setCurrent(std::shared_ptr<const FontMetrics> metrics) {
    return ServiceSlot<const FontMetrics, HeadlessFontMetrics>::installed().set(std::move(metrics));
}

}  // namespace platform
