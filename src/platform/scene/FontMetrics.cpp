#include "platform/scene/FontMetrics.h"

#include "platform/scene/HeadlessFontMetrics.h"

namespace platform {
namespace {

std::shared_ptr<const FontMetrics>& slot() {
    static std::shared_ptr<const FontMetrics> s = std::make_shared<HeadlessFontMetrics>();
    return s;
}

}  // namespace

const FontMetrics& FontMetrics::current() { return *slot(); }

std::shared_ptr<const FontMetrics> FontMetrics::install(std::shared_ptr<const FontMetrics> metrics) {
    auto previous = slot();
    slot() = metrics ? std::move(metrics) : std::make_shared<HeadlessFontMetrics>();
    return previous;
}

}  // namespace platform
