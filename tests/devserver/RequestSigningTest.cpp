/*
 * Pins the request and reply signatures to known MD5 results, so a change in what is hashed, or in
 * its order, shows up even if signing and checking still agree with each other. Requests are
 * checked against the exact text sent, replies against their text with the sign member taken out.
 * The account is part of both, except for the replies to account actions, where it is empty.
 */
#include "devserver/RequestSigning.h"

#include <gtest/gtest.h>

using devserver::RequestSigning;

namespace {
const std::string kKey(RequestSigning::DEFAULT_KEY);
const std::string kParams = R"({"act":"roleInfo","mod":"Player"})";
}  // namespace

TEST(RequestSigning, SignsRequestsOverKeyAccountTimeAndTheExactJsonText) {
    // MD5 of key + "u1" + "1767225600" + the JSON text, worked out independently.
    EXPECT_EQ(RequestSigning::requestSign(kKey, "u1", "1767225600", kParams), "9f998ec74cd79941c520db2988069aa3");
    EXPECT_TRUE(RequestSigning::checkRequest(kKey, "u1", "1767225600", kParams, "9f998ec74cd79941c520db2988069aa3"));

    // Any one character of difference, anywhere, is a mismatch; so is the other case.
    const std::string good = "9f998ec74cd79941c520db2988069aa3";
    EXPECT_FALSE(RequestSigning::checkRequest(kKey, "u1", "1767225600", R"({"act":"roleInfo","mod":"player"})", good));
    // Equal JSON with one more blank fails, so the received text must be checked as it came and
    // not after parsing and writing it again.
    EXPECT_FALSE(RequestSigning::checkRequest(kKey, "u1", "1767225600", R"({"act":"roleInfo", "mod":"Player"})", good));
    EXPECT_FALSE(RequestSigning::checkRequest(kKey, "u2", "1767225600", kParams, good));
    EXPECT_FALSE(RequestSigning::checkRequest(kKey, "u1", "1767225601", kParams, good));
    EXPECT_FALSE(RequestSigning::checkRequest("1123456789ABCDEF0123456789ABCDEF", "u1", "1767225600", kParams, good));
    EXPECT_FALSE(RequestSigning::checkRequest(kKey, "u1", "1767225600", kParams, "9F998EC74CD79941C520DB2988069AA3"));
    EXPECT_FALSE(RequestSigning::checkRequest(kKey, "u1", "1767225600", kParams, ""));
}

TEST(RequestSigning, SignsRepliesWithTheSignLastOverTheObjectWithoutItsOpeningBrace) {
    const std::string unsignedReply = R"({"code":"success","data":{},"serverTime":1000})";
    // MD5 of key + `"code":"success","data":{},"serverTime":1000}` + aUUID.
    auto signedForAccount = RequestSigning::signReply(kKey, unsignedReply, "u1");
    // Stops the test here if signing failed, since the lines below dereference the optional.
    ASSERT_TRUE(signedForAccount);
    EXPECT_EQ(*signedForAccount,
              R"({"code":"success","data":{},"serverTime":1000,"sign":"b9430a87579e18e4afdbcc32d1c35c60"})");
    EXPECT_EQ(*RequestSigning::signReply(kKey, unsignedReply, ""),
              R"({"code":"success","data":{},"serverTime":1000,"sign":"5e1343fb5056914a20f707c8b066e3b2"})");

    EXPECT_TRUE(RequestSigning::checkReply(kKey, *signedForAccount, "u1"));
    EXPECT_FALSE(RequestSigning::checkReply(kKey, *signedForAccount, ""));
    std::string altered = *signedForAccount;
    // Index 25 is the brace that opens the empty data object; the sign at the end stays as it was,
    // so only the content disagrees with it.
    altered[25] = '1';  // inside "data"
    EXPECT_FALSE(RequestSigning::checkReply(kKey, altered, "u1"));
    // None of these holds both a sign and something signed before it; each must be answered with
    // false, not an exception.
    for (const char* bad : {"", "{}", "not json", R"({"code":"success"})", "{\"sign\":\"\"}"})
        EXPECT_FALSE(RequestSigning::checkReply(kKey, bad, "")) << bad;
    // Signing gives an empty optional when there is no member to put the sign after, no object, or
    // no closing brace.
    for (const char* bad : {"", "{}", "[1]", "{\"a\":1"}) EXPECT_FALSE(RequestSigning::signReply(kKey, bad, "")) << bad;
}

TEST(RequestSigning, AccountActionsAreSignedWithoutTheAccount) {
    // An empty account here selects the same form of reply sign as the empty third argument above.
    EXPECT_EQ(RequestSigning::replyAccount("login", "u1"), "");
    EXPECT_EQ(RequestSigning::replyAccount("register", "u1"), "");
    EXPECT_EQ(RequestSigning::replyAccount("roleInfo", "u1"), "u1");
}
