#pragma once
// What the local world answers to one request, and how: the members of a game reply
// (code, data, serverTime, message, token) that the server signs with `sign` last, or a
// body sent as it stands, plus the ways a test makes the exchange go wrong (a status, a
// delay, a dropped connection, a tampered signature, no answer at all).
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Json.h"

namespace devserver {

struct Reply {
    std::string code = "success";
    std::string dataText;  // JSON text of `data`; empty leaves the member out
    std::optional<std::string> message;
    std::optional<std::string> token;
    std::optional<int64_t> serverTime;   // default: the server's clock
    std::optional<std::string> rawBody;  // sent as it stands, unsigned (other routes, broken bodies)
    bool sign = true;
    std::string contentType = "application/json; charset=utf-8";

    int status = 200;
    double delaySeconds = 0;       // real seconds before answering (cut short by stop)
    bool dropConnection = false;   // close the connection without a reply
    bool tamperSignature = false;  // flip one digit of the signature
    bool neverAnswer = false;      // hold the connection until the server stops

    static Reply success(const platform::Json& data);
    static Reply success();
    static Reply error(std::string code);
    static Reply raw(std::string body, int status = 200);
    // A canned reply of a world file: an object with `code` (default "success"), and
    // optionally `data`, `message`, `token`, `serverTime` and `status`. Nothing when the
    // value is not such an object.
    static std::optional<Reply> fromJson(const platform::Json& value);

    Reply& withMessage(std::string text);
    Reply& withToken(std::string text);
    Reply& withStatus(int value);

    // The object without its signature: {"code":..,"data":..,"serverTime":..,...}.
    std::string unsignedText(int64_t now) const;
};

}  // namespace devserver
