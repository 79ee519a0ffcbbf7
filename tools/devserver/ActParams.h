#pragma once
// The parameters of an act as its answers read them: the request's own "params" object when
// it carries one (the signed envelope), else the parameters themselves, and a whole-number
// parameter within bounds.
#include <cstdint>
#include <optional>

#include "platform/core/Json.h"

namespace devserver {

class ActParams {
public:
    // The "params" object inside `params` when there is one, else `params`.
    static const platform::Json& of(const platform::Json& params);
    // The whole number `name` of `params` when it lies within [low, high]; nothing otherwise.
    static std::optional<int64_t> within(const platform::Json& params, const char* name, int64_t low, int64_t high);
};

}  // namespace devserver
