/*
 * Builds a JSON value through nlohmann's SAX interface, with a builder that counts the containers
 * open at each moment. A start callback that returns false ends the parse at once, so text past
 * the limit is not read further. The outcome is then sorted in order: too deep, malformed, or a
 * finished value.
 */
#include "platform/core/JsonReader.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace platform {

namespace {

// nlohmann's own value builder, told to stop at the first container past the limit. The
// parser itself keeps its nesting on the heap; only the finished value would recurse.
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    DepthLimitedBuilder(Json& result, size_t maxDepth)
        : json_sax_dom_parser(result, /*allow_exceptions_=*/false), _maxDepth(maxDepth) {}

    // The base's callbacks are not virtual. These replace them because sax_parse is a template
    // that calls the builder through its own type.
    bool start_object(std::size_t length) { return enter() && json_sax_dom_parser::start_object(length); }
    bool end_object() {
        --_depth;
        return json_sax_dom_parser::end_object();
    }
    bool start_array(std::size_t length) { return enter() && json_sax_dom_parser::start_array(length); }
    bool end_array() {
        --_depth;
        return json_sax_dom_parser::end_array();
    }

    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
        // With exceptions off the base only marks itself errored and drops the message, so it is
        // kept here.
        _error = error.what();
        return json_sax_dom_parser::parse_error(position, token, error);
    }

    bool tooDeep() const { return _tooDeep; }
    const std::string& error() const { return _error; }

private:
    bool enter() {
        // _depth counts the containers already open. With a limit of 2, "[[1]]" enters at 0 and 1
        // and passes, while the third bracket of "[[[1]]]" finds 2 and is refused.
        if (_depth >= _maxDepth) {
            _tooDeep = true;
            return false;
        }
        ++_depth;
        return true;
    }

    const size_t _maxDepth;
    size_t _depth = 0;
    bool _tooDeep = false;
    std::string _error;
};

}  // namespace

std::optional<Json> JsonReader::parse(std::string_view text, std::string_view source, size_t maxDepth,
                                      std::string* error) {
    Json value;
    DepthLimitedBuilder builder(value, maxDepth);
    bool ok = Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json,
                              /*strict=*/true, /*ignore_comments=*/false);
    // Must come before the general failure test: a refusal also makes sax_parse return false, but
    // without a parse_error call, so it would be reported as "not JSON".
    if (builder.tooDeep()) {
        if (error)
            *error = fmt::format("nested deeper than {} levels", maxDepth);
        else
            Log::warning("{}: refused, nested deeper than {} levels", source, maxDepth);
        return std::nullopt;
    }
    if (!ok || builder.is_errored() || value.is_discarded()) {
        if (error) *error = builder.error().empty() ? std::string("not JSON") : builder.error();
        return std::nullopt;
    }
    return value;
}

}  // namespace platform
