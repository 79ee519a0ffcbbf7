#include "platform/scene/FontMetrics.h"

#include "platform/core/ServiceSlot.h"
#include "platform/scene/HeadlessFontMetrics.h"

namespace platform {
namespace {

ServiceSlot<const FontMetrics, HeadlessFontMetrics>& slot() {
    static ServiceSlot<const FontMetrics, HeadlessFontMetrics> slot;
    return slot;
}

}  // namespace

const FontMetrics& FontMetrics::current() { return slot().get(); }

std::shared_ptr<const FontMetrics> FontMetrics::setCurrent(std::shared_ptr<const FontMetrics> metrics) {
    return slot().set(std::move(metrics));
}

}  // namespace platform
