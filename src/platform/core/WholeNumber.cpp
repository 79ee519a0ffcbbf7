#include "platform/core/WholeNumber.h"

#include <cmath>

#include "platform/core/JsonField.h"

namespace platform {

static_assert(WholeNumber::kLargest == JsonField::kLargestWhole, "amounts and the field reader share one range");

std::optional<int64_t> WholeNumber::roundedDown(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    double down = std::floor(value);
    // The test comes before the cast, and 2^53 is exact as a double.
    if (std::fabs(down) > static_cast<double>(kLargest)) return std::nullopt;
    return static_cast<int64_t>(down);
}

}  // namespace platform
