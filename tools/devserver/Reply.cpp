/*
 * Builds the local world's replies and turns one into the JSON text that gets signed. A reply
 * starts from a factory (success, error, raw, or fromJson for a canned one), may be adjusted
 * through the chained setters, and unsignedText then writes it out. Its `data` is kept as finished
 * JSON text and spliced in as it stands, while code, message and token are escaped only on
 * writing.
 */
#include "devserver/Reply.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"

namespace devserver {

namespace {
// Text that is not valid UTF-8 is replaced rather than refused: a test peer answers.
std::string dumpJson(const platform::Json& value) {
    return value.dump(-1, ' ', false, platform::Json::error_handler_t::replace);
}
}  // namespace

Reply Reply::success(const platform::Json& data) {
    Reply r;
    r.dataText = dumpJson(data);
    return r;
}

Reply Reply::success() { return Reply{}; }

Reply Reply::error(std::string code) {
    Reply r;
    r.code = std::move(code);
    return r;
}

Reply Reply::raw(std::string body, int status) {
    Reply r;
    r.rawBody = std::move(body);
    r.status = status;
    r.sign = false;
    return r;
}

std::optional<Reply> Reply::fromJson(const platform::Json& value) {
    if (!value.is_object()) return std::nullopt;
    Reply r;
    if (auto it = value.find("code"); it != value.end()) {
        if (!it->is_string()) return std::nullopt;
        r.code = it->get<std::string>();
    }
    // A `data` of null becomes the text "null" and is still sent; only an absent one leaves
    // dataText empty.
    if (auto it = value.find("data"); it != value.end()) r.dataText = dumpJson(*it);
    if (auto message = platform::JsonField::textAt(value, "message")) r.message = std::move(message);
    if (auto token = platform::JsonField::textAt(value, "token")) r.token = std::move(token);
    if (auto serverTime = platform::JsonField::wholeAt(value, "serverTime")) r.serverTime = *serverTime;
    // A status that does not fit an int, such as 3000000000, is passed over and the default 200
    // stays.
    if (auto status = platform::JsonField::wholeAt(value, "status"); status && *status >= INT_MIN && *status <= INT_MAX)
        r.status = static_cast<int>(*status);
    return r;
}

Reply& Reply::withMessage(std::string text) {
    message = std::move(text);
    return *this;
}

Reply& Reply::withToken(std::string text) {
    token = std::move(text);
    return *this;
}

Reply& Reply::withStatus(int value) {
    status = value;
    return *this;
}

// A serverTime set on the reply wins over `now`. With code "success", dataText "{}" and now 5 the
// text is {"code":"success","data":{},"serverTime":5}.
std::string Reply::unsignedText(int64_t now) const {
    // Built by hand so the member order is fixed and the signature can go last.
    std::string text = "{\"code\":" + dumpJson(code);
    if (!dataText.empty()) text += ",\"data\":" + dataText;
    text += ",\"serverTime\":" + std::to_string(serverTime.value_or(now));
    if (message) text += ",\"message\":" + dumpJson(*message);
    if (token) text += ",\"token\":" + dumpJson(*token);
    text += "}";
    return text;
}

}  // namespace devserver
