#pragma once
// The signatures of the game's requests and replies, as the game server makes and
// checks them. All digests are MD5 as lower-case hexadecimal (kUpperCaseDigits).
//
// Request: the query carries `params` (JSON text), `uuid`, `tm` and `sign`, where
//   sign = MD5(key + uuid + tm + paramsText), paramsText exactly as sent.
// Reply: the body is a JSON object whose last member is `sign`:
//   {<members>,"sign":"<32 hex>"}  with  sign = MD5(key + <members> + "}" + aUUID),
// that is, the object without its opening brace and without the sign member. aUUID is
// the account id (the request's `uuid`), empty for the account actions "login" and
// "register".
//
// The key is a secret setting; nothing here logs it or a signature.
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

class RequestSigning {
public:
    static constexpr bool kUpperCaseDigits = false;
    // The build default of the signing key, the same placeholder as the client's.
    static constexpr std::string_view DEFAULT_KEY = "0123456789ABCDEF0123456789ABCDEF";
    // Length of `,"sign":"` + 32 digits + `"}`.
    static constexpr size_t SIGN_TAIL_LENGTH = 43;

    static std::string requestSign(std::string_view key, std::string_view uuid, std::string_view tm,
                                   std::string_view paramsText);
    static bool checkRequest(std::string_view key, std::string_view uuid, std::string_view tm,
                             std::string_view paramsText, std::string_view sign);

    // Signs an unsigned object text "{...}" (at least one member): the signed body.
    // Nothing when the text is not of that form.
    static std::optional<std::string> signReply(std::string_view key, std::string_view unsignedObject,
                                                std::string_view aUUID);
    // Whether a signed body carries the signature its text and aUUID call for.
    static bool checkReply(std::string_view key, std::string_view body, std::string_view aUUID);
    // The aUUID a reply to this action is signed with.
    static std::string replyAccount(std::string_view act, std::string_view uuid);
};

}  // namespace devserver
