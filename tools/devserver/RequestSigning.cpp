/*
 * Makes and checks the MD5 signatures of requests and replies. Each check computes the digest
 * again from the received text and compares, so both sides must join the parts in the same order.
 * The reply side cuts the text by position without parsing the JSON, which works only while `sign`
 * is the last member and has its fixed length.
 */
#include "devserver/RequestSigning.h"

#include "platform/crypto/Md5.h"

namespace devserver {

namespace {

std::string digest(std::string_view text) { return platform::Md5::hex(text, RequestSigning::kUpperCaseDigits); }

bool isDigestText(std::string_view text) {
    // An MD5 digest is 16 bytes, hence 32 hexadecimal digits; letters of the other case are
    // refused too.
    if (text.size() != 32) return false;
    for (char c : text) {
        bool digit = c >= '0' && c <= '9';
        bool letter = RequestSigning::kUpperCaseDigits ? (c >= 'A' && c <= 'F') : (c >= 'a' && c <= 'f');
        if (!digit && !letter) return false;
    }
    return true;
}

}  // namespace

std::string RequestSigning::requestSign(std::string_view key, std::string_view uuid, std::string_view tm,
                                        std::string_view paramsText) {
    std::string text;
    text.reserve(key.size() + uuid.size() + tm.size() + paramsText.size());
    text.append(key).append(uuid).append(tm).append(paramsText);
    return digest(text);
}

bool RequestSigning::checkRequest(std::string_view key, std::string_view uuid, std::string_view tm,
                                  std::string_view paramsText, std::string_view sign) {
    return isDigestText(sign) && requestSign(key, uuid, tm, paramsText) == sign;
}

std::optional<std::string> RequestSigning::signReply(std::string_view key, std::string_view unsignedObject,
                                                     std::string_view aUUID) {
    // The minimum of three characters refuses "{}", which has no member for the comma before
    // `sign` to follow.
    if (unsignedObject.size() < 3 || unsignedObject.front() != '{' || unsignedObject.back() != '}') return std::nullopt;
    // For {"a":1} the members are "a":1, the digest covers the key, then "a":1} and then aUUID,
    // and the body becomes {"a":1,"sign":"..."}.
    std::string_view members = unsignedObject.substr(1, unsignedObject.size() - 2);
    std::string text;
    text.append(key).append(members).append("}").append(aUUID);
    std::string body(unsignedObject.substr(0, unsignedObject.size() - 1));
    body.append(",\"sign\":\"").append(digest(text)).append("\"}");
    return body;
}

bool RequestSigning::checkReply(std::string_view key, std::string_view body, std::string_view aUUID) {
    if (body.size() < SIGN_TAIL_LENGTH + 2 || body.front() != '{') return false;
    std::string_view tail = body.substr(body.size() - SIGN_TAIL_LENGTH);
    // The tail is 9 characters of opening, 32 digits from offset 9, and the 2 closing characters
    // at offset 41, 43 in all.
    if (tail.substr(0, 9) != ",\"sign\":\"" || tail.substr(41) != "\"}") return false;
    std::string_view sign = tail.substr(9, 32);
    std::string text;
    text.append(key).append(body.substr(1, body.size() - 1 - SIGN_TAIL_LENGTH)).append("}").append(aUUID);
    return isDigestText(sign) && digest(text) == sign;
}

std::string RequestSigning::replyAccount(std::string_view act, std::string_view uuid) {
    return act == "login" || act == "register" ? std::string() : std::string(uuid);
}

}  // namespace devserver
