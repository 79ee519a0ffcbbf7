#include "platform/net/HttpUrl.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(HttpUrl, ParsesTheAddressesTheGameUses) {
    struct Case {
        const char* url;
        const char* scheme;
        const char* host;
        int port;
        const char* target;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8000/game.php?params={}", "http", "127.0.0.1", 8000, "/game.php?params={}"},
        {"HTTPS://example.org/update/gameVer.json", "https", "example.org", 443, "/update/gameVer.json"},
        {"http://example.org", "http", "example.org", 80, "/"},
        {"http://example.org?ver=1", "http", "example.org", 80, "/?ver=1"},
        {"ws://127.0.0.1:9001/chat", "ws", "127.0.0.1", 9001, "/chat"},
        {"wss://chat.example.org/chat", "wss", "chat.example.org", 443, "/chat"},
        {"http://[::1]:8080/x", "http", "::1", 8080, "/x"},
    };
    for (const auto& c : cases) {
        auto parts = HttpUrl::parse(c.url);
        ASSERT_TRUE(parts) << c.url;
        EXPECT_EQ(parts->scheme, c.scheme) << c.url;
        EXPECT_EQ(parts->host, c.host) << c.url;
        EXPECT_EQ(parts->port, c.port) << c.url;
        EXPECT_EQ(parts->target, c.target) << c.url;
    }
}

TEST(HttpUrl, RefusesAddressesItCannotUse) {
    for (const char* bad :
         {"", "game.php?x=1", "://host/", "ftp://host/file", "http:///path", "http://host:0/", "http://host:65536/",
          "http://host:80x/", "http://host:/", "http://user:pw@host/", "http://ho st/", "http://[::1/"})
        EXPECT_FALSE(HttpUrl::parse(bad)) << bad;
}

TEST(HttpUrl, EncodesWhatAQueryCannotCarryAndKeepsItsStructure) {
    struct Case {
        const char* given;
        const char* sent;
    };
    const Case cases[] = {
        // Plain pairs pass unchanged: the world-information query.
        {"http://h/worldinfo?ver=10200003&platform=&channel=1000000&getChannelStr=&systemName=linux",
         "http://h/worldinfo?ver=10200003&platform=&channel=1000000&getChannelStr=&systemName=linux"},
        // JSON: braces, quotes, colons, commas and spaces are encoded.
        {"http://h/game.php?params={\"a\": 1,\"b\":\"x y\"}&tm=5",
         "http://h/game.php?params=%7B%22a%22%3A%201%2C%22b%22%3A%22x%20y%22%7D&tm=5"},
        // '+' would decode as a space, '%' as an escape, a second '=' and '#' as structure.
        {"http://h/p?v=a+b%41=c#d", "http://h/p?v=a%2Bb%2541%3Dc%23d"},
        // Non-ASCII bytes.
        {"http://h/p?name=\xE4\xBD\xA0", "http://h/p?name=%E4%BD%A0"},
        // Empty pairs and a name without a value keep their places.
        {"http://h/p?a&&b=", "http://h/p?a&&b="},
        // The path keeps its separators; a space or '%' in it is encoded.
        {"http://h/a b/c%d.zip", "http://h/a%20b/c%25d.zip"},
        // A query straight after the host gets its root path.
        {"http://h?x={}", "http://h/?x=%7B%7D"},
        {"http://h:8000", "http://h:8000"},
    };
    for (const auto& c : cases) EXPECT_EQ(HttpUrl::encodeForTransport(c.given), c.sent) << c.given;
}

TEST(HttpUrl, APairsQueryEncodesEachNameAndValueWhole) {
    struct Case {
        const char* address;
        HttpUrl::QueryPairs query;
        const char* sent;
        const char* plain;
    };
    const Case cases[] = {
        // A value holding the query's own structure travels as data.
        {"http://h/game.php", {{"params", R"({"t":"a&uuid=x"})"}, {"uuid", ""}},
         "http://h/game.php?params=%7B%22t%22%3A%22a%26uuid%3Dx%22%7D&uuid=",
         R"(http://h/game.php?params={"t":"a&uuid=x"}&uuid=)"},
        // Order is kept, names are encoded too, an empty value stays a pair.
        {"http://h/p", {{"b", "2"}, {"a b", "="}, {"c", ""}}, "http://h/p?b=2&a%20b=%3D&c=", "http://h/p?b=2&a b==&c="},
        // An address that already has a query gets the pairs after it.
        {"http://h/p?x=1", {{"y", "#"}}, "http://h/p?x=1&y=%23", "http://h/p?x=1&y=#"},
        // No pairs: the address alone, its path in transport form.
        {"http://h/a b", {}, "http://h/a%20b", "http://h/a b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HttpUrl::encodeWithQuery(c.address, c.query), c.sent) << c.address;
        EXPECT_EQ(HttpUrl::joinQuery(c.address, c.query), c.plain) << c.address;
    }
}
