#pragma once
// A registry of named texts with formatting. A missing key gives nothing, or the empty
// text once setReturnBlankIfLack(true) is set.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/TextFormat.h"

class strres {
public:
    static strres& getInstance();

    void addString(const std::string& key, const std::string& text) { _texts[key] = text; }
    bool hasKey(const std::string& key) const { return _texts.count(key) != 0; }
    std::optional<std::string> get(const std::string& key) const;
    void setReturnBlankIfLack(bool on) { _blankIfLack = on; }
    // Forgets every text and the switch (a restart).
    void clear();

    // The key's text formatted printf-style (the safe formatter: a placeholder without
    // an argument stays as written).
    template <class... A>
    std::optional<std::string> format(const std::string& key, A&&... args) const {
        return formatWithArray(key, std::vector<TextArg>{TextFormat::toArg(std::forward<A>(args))...});
    }
    std::optional<std::string> formatWithArray(const std::string& key, const std::vector<TextArg>& args) const;
    // The key's text with every "{i}" replaced by the i-th argument (counted from 1),
    // inserted as it is; an index without an argument stays as written.
    template <class... A>
    std::optional<std::string> formatWithIndex(const std::string& key, A&&... args) const {
        return formatWithIndexArray(key, std::vector<TextArg>{TextFormat::toArg(std::forward<A>(args))...});
    }
    std::optional<std::string> formatWithIndexArray(const std::string& key, const std::vector<TextArg>& args) const;

private:
    std::optional<std::string> lack() const;

    std::map<std::string, std::string> _texts;
    bool _blankIfLack = false;
};
