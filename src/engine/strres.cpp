/*
 * Keeps texts by key in one shared registry and fills their placeholders in two ways: printf-style
 * through TextFormat::format, or by numbered braces in a scan of its own. The lookups that return
 * a text share lack for a missing key, so the switch set by setReturnBlankIfLack decides for each
 * of them between nothing and the empty text.
 */
#include "engine/strres.h"

#include <cctype>

strres& strres::getInstance() {
    static strres instance;
    return instance;
}

void strres::clear() {
    _texts.clear();
    _blankIfLack = false;
}

std::optional<std::string> strres::lack() const {
    if (_blankIfLack) return std::string();
    return std::nullopt;
}

std::optional<std::string> strres::get(const std::string& key) const {
    auto it = _texts.find(key);
    if (it == _texts.end()) return lack();
    return it->second;
}

std::optional<std::string> strres::formatWithArray(const std::string& key, const std::vector<TextArg>& args) const {
    auto it = _texts.find(key);
    if (it == _texts.end()) return lack();
    return TextFormat::format(it->second, args);
}

namespace {

std::string argText(const TextArg& a) {
    if (auto s = std::get_if<std::string>(&a)) return *s;
    if (auto i = std::get_if<int64_t>(&a)) return std::to_string(*i);
    return TextFormat::numberText(std::get<double>(a));
}

}  // namespace

std::optional<std::string> strres::formatWithIndexArray(const std::string& key,
                                                        const std::vector<TextArg>& args) const {
    auto it = _texts.find(key);
    if (it == _texts.end()) return lack();
    const std::string& text = it->second;
    std::string out;
    // One pass over the text, so an argument holding "{2}" is never replaced again.
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '{') {
            size_t j = i + 1;
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
            // At most nine digits are accepted, which keeps std::stoul within range; a longer
            // number stays as written.
            if (j > i + 1 && j < text.size() && text[j] == '}' && j - i - 1 <= 9) {
                size_t index = std::stoul(text.substr(i + 1, j - i - 1));
                // With the arguments a and b, "{2}-{1}" gives "b-a", while "{0}" and "{3}" fail
                // this test and are copied unchanged.
                if (index >= 1 && index <= args.size()) {
                    out += argText(args[index - 1]);
                    i = j + 1;
                    continue;
                }
            }
        }
        out += text[i++];
    }
    return out;
}
