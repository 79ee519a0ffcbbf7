#pragma once
// Server data, configuration rows, request parameters and events are all JSON values.
// Headers include only the forward declaration; sources that read or build values
// include <nlohmann/json.hpp> (precompiled).
#include <nlohmann/json_fwd.hpp>

namespace platform {
using Json = nlohmann::json;
}
