#pragma once
// Addresses as the network layer sees them: the parts of an http(s) or ws(s) address,
// and the transport form of an address that the game built as plain text.
//
// The game builds request addresses without any encoding: "...?params={json}&uuid=...&
// sign=...". The transport form percent-encodes every byte of the path and query that
// is not plain (braces, quotes, spaces, '%', '+', '#', non-ASCII bytes...) so that a
// server that decodes the query once receives exactly the text the caller built, byte
// for byte (which is what the request signature was computed over).
//
// The rule for the query: it is split at each '&' into pairs and each pair at its first
// '='; those characters stay as they are and are the query's structure. Everything else
// is encoded, including a '=' after the first one of a pair. A literal '&' inside a
// value therefore cannot be carried: callers encode free text themselves (URI component
// encoding) before it goes into a value, so it never occurs raw.
// The path keeps '/' and the characters a path may hold unencoded; a '%' is always
// taken as a literal character and encoded, never as the start of an escape.
//
// A query given as ordered name/value pairs has no such limit: each name and each value
// is encoded whole, a '&' or '=' inside it included, so any text travels.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class HttpUrl {
public:
    std::string scheme;  // lower case: "http", "https", "ws", "wss"
    std::string host;    // without brackets for an IPv6 literal
    int port = 0;        // the given port, or the scheme's default
    std::string target;  // path and query as given (at least "/")

    // The parts of "scheme://host[:port][/path][?query]". Nothing when the text has no
    // scheme or host, the port is not a number in 1..65535, or the scheme is not one of
    // the four above.
    static std::optional<HttpUrl> parse(std::string_view url);

    // The address with its path and query in transport form (rule above). The scheme
    // and host are kept as they stand; an address without "://" is encoded whole as a
    // target.
    static std::string encodeForTransport(std::string_view url);
    // The transport form of a path with an optional query ("/dir/a b.php?x={}").
    static std::string encodeTarget(std::string_view target);

    using QueryPairs = std::vector<std::pair<std::string, std::string>>;
    // The address in transport form followed by the pairs in their order, each name and
    // value encoded whole ("name=value" joined by '&'; after "?", or after "&" when the
    // address already has a query).
    static std::string encodeWithQuery(std::string_view address, const QueryPairs& query);
    // The same pairs as plain text, nothing encoded: the address as a person reads it.
    static std::string joinQuery(std::string_view address, const QueryPairs& query);
};

}  // namespace platform
