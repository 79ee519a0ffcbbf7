/*
 * Splits addresses into their parts and percent-encodes them for the wire. parse() leaves the
 * target unencoded; encodeTarget() is the separate step that escapes it. Escaping tests one byte
 * at a time against the characters to keep, a wider set for the path than for the query. The plain
 * and the encoded form of a pairs address come from the same appendQuery(), so they differ only in
 * escaping.
 */
#include "platform/net/HttpUrl.h"

#include <charconv>
#include <cstring>

#include "platform/crypto/Hex.h"

namespace platform {
namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// Characters a path segment may hold as they are; '%' is not among them on purpose.
bool isPathChar(unsigned char c) {
    // strchr also matches the terminating zero of its list, so without the first test a zero byte
    // would pass as a path character and go out unescaped.
    return isUnreserved(c) || (c != '\0' && std::strchr("/!$&'()*+,;=:@", c) != nullptr);
}

void appendEscaped(std::string& out, unsigned char c) {
    out.push_back('%');
    Hex::appendByte(out, c, Hex::Case::Upper);
}

// The text with each character `keep` refuses escaped.
void appendKept(std::string& out, std::string_view text, bool (*keep)(unsigned char)) {
    for (char ch : text) {
        // char may be signed; as unsigned, a UTF-8 "é" is the bytes C3 and A9 and becomes
        // "%C3%A9".
        auto c = static_cast<unsigned char>(ch);
        if (keep(c))
            out.push_back(ch);
        else
            appendEscaped(out, c);
    }
}

void appendQueryPart(std::string& out, std::string_view part) { appendKept(out, part, isUnreserved); }

std::string toLower(std::string_view text) {
    std::string out(text);
    // Only ASCII letters change, whatever the locale, so the scheme comparisons that follow are
    // stable.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// 0 means an unknown scheme, which parse() rejects.
int defaultPort(std::string_view scheme) {
    if (scheme == "http" || scheme == "ws") return 80;
    if (scheme == "https" || scheme == "wss") return 443;
    return 0;
}

// The pairs after the address's own query (or as a new one), each "name=value", escaped
// for a query part when `escape`.
std::string appendQuery(std::string out, std::string_view address, const HttpUrl::QueryPairs& query, bool escape) {
    // Without pairs the address gets no bare '?'.
    if (query.empty()) return out;
    out.push_back(address.find('?') == std::string_view::npos ? '?' : '&');
    bool first = true;
    for (const auto& [name, value] : query) {
        if (!first) out.push_back('&');
        first = false;
        if (escape) {
            appendQueryPart(out, name);
            out.push_back('=');
            appendQueryPart(out, value);
        } else {
            out += name;
            out.push_back('=');
            out += value;
        }
    }
    return out;
}

}  // namespace

std::optional<HttpUrl> HttpUrl::parse(std::string_view url) {
    size_t sep = url.find("://");
    if (sep == std::string_view::npos || sep == 0) return std::nullopt;
    HttpUrl parts;
    parts.scheme = toLower(url.substr(0, sep));
    int fallbackPort = defaultPort(parts.scheme);
    if (fallbackPort == 0) return std::nullopt;

    std::string_view rest = url.substr(sep + 3);
    size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    std::string_view target = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
    if (authority.find('@') != std::string_view::npos) return std::nullopt;  // no credentials in addresses

    std::string_view host = authority;
    std::string_view port;
    // Brackets keep the colons of an IPv6 literal apart from the port's: "[::1]:8080" gives host
    // "::1" and port "8080". After the bracket only ':' and a port may follow.
    if (!authority.empty() && authority.front() == '[') {
        size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host = authority.substr(1, close - 1);
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return std::nullopt;
            port = after.substr(1);
            if (port.empty()) return std::nullopt;
        }
    } else if (size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
        if (port.empty()) return std::nullopt;
    }
    if (host.empty()) return std::nullopt;
    // Refuses spaces and control characters. The cast matters: where char is signed, non-ASCII
    // bytes would be negative and be refused too.
    for (char c : host)
        if (static_cast<unsigned char>(c) <= ' ' || c == '/' || c == '\\') return std::nullopt;

    parts.host = std::string(host);
    parts.port = fallbackPort;
    if (!port.empty()) {
        int value = 0;
        auto [ptr, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
        // from_chars stops at the first character that is not part of the number, so the pointer
        // test refuses "80x"; a number too large for int is reported through `ec`.
        if (ec != std::errc() || ptr != port.data() + port.size() || value < 1 || value > 65535) return std::nullopt;
        parts.port = value;
    }
    if (target.empty() || target.front() != '/')
        parts.target = "/" + std::string(target);
    else
        parts.target = std::string(target);
    return parts;
}

std::string HttpUrl::encodeTarget(std::string_view target) {
    std::string out;
    out.reserve(target.size() * 2);
    size_t question = target.find('?');
    std::string_view path = target.substr(0, question);
    appendKept(out, path, isPathChar);
    if (question == std::string_view::npos) return out;

    out.push_back('?');
    std::string_view query = target.substr(question + 1);
    size_t start = 0;
    // Runs at least once and keeps empty pairs, so "a&&b" stays as it is; "x=a=b&y" becomes
    // "x=a%3Db&y", with no '=' added to the bare name.
    while (true) {
        size_t amp = query.find('&', start);
        std::string_view pair =
            query.substr(start, amp == std::string_view::npos ? std::string_view::npos : amp - start);
        size_t eq = pair.find('=');
        if (eq == std::string_view::npos) {
            appendQueryPart(out, pair);
        } else {
            appendQueryPart(out, pair.substr(0, eq));
            out.push_back('=');
            appendQueryPart(out, pair.substr(eq + 1));
        }
        if (amp == std::string_view::npos) break;
        out.push_back('&');
        start = amp + 1;
    }
    return out;
}

std::string HttpUrl::encodeForTransport(std::string_view url) {
    size_t sep = url.find("://");
    if (sep == std::string_view::npos) return encodeTarget(url);
    // The search starts behind "://", whose slashes would otherwise be taken for the start of the
    // path.
    size_t targetStart = url.find_first_of("/?#", sep + 3);
    // With no path or query there is nothing to encode, and no "/" is added here.
    if (targetStart == std::string_view::npos) return std::string(url);
    std::string out(url.substr(0, targetStart));
    std::string_view target = url.substr(targetStart);
    if (target.front() != '/') out.push_back('/');  // "http://h?x" is "http://h/?x"
    out += encodeTarget(target);
    return out;
}

std::string HttpUrl::encodeWithQuery(std::string_view address, const QueryPairs& query) {
    return appendQuery(encodeForTransport(address), address, query, true);
}

std::string HttpUrl::joinQuery(std::string_view address, const QueryPairs& query) {
    return appendQuery(std::string(address), address, query, false);
}

}  // namespace platform
