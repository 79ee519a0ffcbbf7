#include "config/ConfigTableReader.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>
#include <vector>

#include "config/ConfigLoader.h"
#include "config/GlobalConstants.h"
#include "engine/DebugLog.h"
#include "engine/ProtectedNumber.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"

using platform::Json;

namespace {

bool isForceField(std::string_view name) {
    for (auto field : ACTIVESKILL_FORCE)
        if (name == field) return true;
    return false;
}

// The first element of a force field is held protected.
void protectForce(Json& value) {
    if (!value.is_array() || value.empty()) return;
    Json& first = value[0];
    if (first.is_number()) first = SN(first.get<double>()).toJson();
}

void protectForceFields(Json& row) {
    if (!row.is_object()) return;
    for (auto field : ACTIVESKILL_FORCE) {
        auto it = row.find(std::string(field));
        if (it != row.end()) protectForce(*it);
    }
}

}  // namespace

// Receives the parser's events. Containers under construction are kept on a stack of
// frames that are reused from one row to the next; the items of the open arrays wait in
// one shared list, so that each array is made once at its final length.
class ConfigTableReader::Builder {
public:
    Builder(const std::string& path, const std::optional<std::string>& key, bool splitText)
        : _path(path), _explicitKey(key), _splitText(splitText),
          _resolveNow(splitText && ConfigLoader::configTextsRead()) {
        _frames.resize(8);
        _items.reserve(64);
    }

    // ---- the parser's events ----
    bool null() { return deliver(Json(nullptr)); }
    bool boolean(bool value) { return deliver(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return deliver(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return deliver(Json(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return deliver(Json(value)); }
    bool string(Json::string_t& value) {
        // A text field's ids are resolved before the value is made: the text is made once.
        if (_depth == 2 && _rootIsArray && _rows > 0 && _resolveNow && _frames[1].isObject) {
            const FieldKind& kind = _fieldKinds[_field];
            if (kind.text && !kind.key) {
                auto joined = ConfigLoader::splitConfigTextOf(value);
                return deliver(joined ? Json(std::move(*joined)) : Json(value), /*resolved=*/true);
            }
        }
        return deliver(Json(value));
    }
    bool binary(Json::binary_t&) { return false; }  // JSON text has no binary values

    bool start_object(std::size_t) {
        if (!roomForOneMore()) return false;
        if (_depth == 1 && _rootIsArray) {
            _rowKey.reset();
            _nextField = 0;
        }
        Frame& frame = push();
        frame.isObject = true;
        frame.value = Json(Json::value_t::object);
        return true;
    }
    bool key(Json::string_t& name) {
        _frames[_depth - 1].key.assign(name);
        if (_depth == 2 && _rootIsArray) classifyField(name);
        return true;
    }
    bool end_object() { return deliver(std::move(_frames[--_depth].value)); }

    bool start_array(std::size_t) {
        if (!roomForOneMore()) return false;
        if (_depth == 0) _rootIsArray = true;
        Frame& frame = push();
        frame.isObject = false;
        frame.firstItem = _items.size();
        return true;
    }
    bool end_array() {
        Frame& frame = _frames[--_depth];
        if (_depth == 0 && _rootIsArray) return true;  // its rows are in the table already
        Json array(Json::value_t::array);
        auto& items = array.get_ref<Json::array_t&>();
        auto first = _items.begin() + static_cast<std::ptrdiff_t>(frame.firstItem);
        items.reserve(static_cast<size_t>(_items.end() - first));
        items.insert(items.end(), std::make_move_iterator(first), std::make_move_iterator(_items.end()));
        _items.erase(first, _items.end());
        return deliver(std::move(array));
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    // Whether the reading stopped at a container nested past the reader's limit.
    bool tooDeep() const { return _tooDeep; }

    // The table, once the whole text has been read without error.
    ConfigTable finish() {
        if (!_rootIsArray) {
            // Not a list of rows: kept as decoded, its object entries' force fields protected.
            ConfigTable table = ConfigTable::raw(std::move(_root));
            table.forEachRow([](Json& row) { protectForceFields(row); });
            return table;
        }
        if (!_table) return ConfigTable::raw(Json::array());
        for (auto& [row, key] : _waiting) {
            if (keeps(row, key) && row.is_object()) resolveTextFields(row);
            place(std::move(row), key);
        }
        if (_skipped)
            DebugLog::log(fmt::format("{}: {} row(s) without the key field \"{}\" left out", _path, _skipped,
                                      _table->keyField()));
        return std::move(*_table);
    }

private:
    struct Frame {
        bool isObject = false;
        Json value;           // the object being filled
        std::string key;      // the field whose value comes next
        size_t firstItem = 0;  // where an array's items start in _items
    };

    // A row is copied and walked level by level once it is in the table, so a file nested
    // past the limit every outside text keeps is refused while it is read.
    bool roomForOneMore() {
        if (_depth < platform::JsonReader::kDefaultDepth) return true;
        _tooDeep = true;
        return false;
    }

    Frame& push() {
        if (_depth == _frames.size()) _frames.emplace_back();
        return _frames[_depth++];
    }

    // A finished value goes to its container; a finished row to the table.
    bool deliver(Json&& value, bool resolved = false) {
        if (_depth == 0) {
            _root = std::move(value);
            return true;
        }
        Frame& parent = _frames[_depth - 1];
        if (!parent.isObject) {
            if (_depth == 1 && _rootIsArray) {
                acceptRow(std::move(value));
            } else {
                _items.push_back(std::move(value));
            }
            return true;
        }
        if (_depth == 2 && _rootIsArray) rowField(value, resolved);
        // Fields mostly come in the order the object keeps them (tables written from sorted
        // objects), so the place after the last field is tried first: one comparison, and a
        // search from the root only when that fails.
        auto& fields = parent.value.get_ref<Json::object_t&>();
        size_t count = fields.size();
        auto it = fields.try_emplace(fields.end(), parent.key, std::move(value));
        if (fields.size() == count) it->second = std::move(value);  // a repeated field: the last one counts
        return true;
    }

    // What a field of a row is, by its name: found once per place in the row, since the
    // rows of a table name the same fields in the same order.
    struct FieldKind {
        std::string name;
        bool key = false;
        bool text = false;
        bool force = false;
        bool known = false;  // classified with the first row in
    };

    void classifyField(const std::string& name) {
        _field = _nextField++;
        if (_field == _fieldKinds.size()) _fieldKinds.emplace_back();
        FieldKind& kind = _fieldKinds[_field];
        // Until the first row is in, the key field and the text fields are not known yet.
        bool known = _rows > 0;
        if (kind.known == known && kind.name == name) return;
        kind.name = name;
        kind.known = known;
        kind.force = isForceField(name);
        kind.key = known && _keyField && name == *_keyField;
        kind.text = known && isTextField(name);
    }

    // A field of a row, as it arrives. The key is read before the field's text is resolved.
    void rowField(Json& value, bool resolved) {
        const FieldKind& kind = _fieldKinds[_field];
        if (kind.key) _rowKey = ConfigKey::fromJson(value, _keyIsName);
        if (kind.text && _resolveNow && !resolved) ConfigLoader::resolveConfigText(value);
        if (kind.force) protectForce(value);
    }

    void acceptRow(Json&& row) {
        std::optional<ConfigKey> key;
        if (_rows++ == 0) {
            firstRow(row);
            if (_keyField && row.is_object()) {
                auto it = row.find(*_keyField);
                if (it != row.end()) key = ConfigKey::fromJson(*it, _keyIsName);
            }
            if (_resolveNow && keeps(row, key) && row.is_object()) resolveTextFields(row);
        } else if (row.is_object()) {
            key = std::exchange(_rowKey, std::nullopt);
        }
        if (_splitText && !_resolveNow) {
            _waiting.emplace_back(std::move(row), std::move(key));
            return;
        }
        place(std::move(row), key);
    }

    // The first row names the key field (unless one is given) and the text fields.
    void firstRow(const Json& first) {
        _keyField = _explicitKey;
        if (!_keyField && first.is_object()) {
            for (const char* candidate : {"id", "ID", "Id"}) {
                if (first.contains(candidate)) {
                    _keyField = candidate;
                    break;
                }
            }
        }
        _keyIsName = _keyField == "name";
        if (_splitText && first.is_object()) {
            for (const auto& [name, value] : first.items())
                if (value.is_string()) _textFields.push_back(name);
        }
        _table = _keyField ? ConfigTable::keyed(*_keyField) : ConfigTable::list();
    }

    bool isTextField(const std::string& name) const {
        for (const auto& field : _textFields)
            if (field == name) return true;
        return false;
    }

    void resolveTextFields(Json& row) const {
        for (const auto& field : _textFields) {
            auto it = row.find(field);
            if (it != row.end()) ConfigLoader::resolveConfigText(*it);
        }
    }

    // Whether a row is kept: a keyed table keeps the rows that have a usable key.
    bool keeps(const Json& row, const std::optional<ConfigKey>& key) const {
        return !_table->isKeyed() || (row.is_object() && key);
    }

    void place(Json&& row, const std::optional<ConfigKey>& key) {
        if (!keeps(row, key)) {
            ++_skipped;  // a row without a usable key cannot be found; it is left out
            return;
        }
        if (_table->isKeyed()) {
            _table->put(*key, std::move(row));
        } else {
            _table->append(std::move(row));
        }
    }

    const std::string& _path;
    const std::optional<std::string>& _explicitKey;
    const bool _splitText;
    const bool _resolveNow;  // the text table is read: text ids are resolved as they come

    std::vector<Frame> _frames;
    size_t _depth = 0;
    bool _tooDeep = false;
    std::vector<Json> _items;
    bool _rootIsArray = false;
    Json _root;

    std::optional<ConfigTable> _table;
    std::optional<std::string> _keyField;
    bool _keyIsName = false;
    std::vector<std::string> _textFields;
    size_t _rows = 0;
    size_t _skipped = 0;
    std::optional<ConfigKey> _rowKey;
    std::vector<FieldKind> _fieldKinds;  // by place in the row
    size_t _nextField = 0;
    size_t _field = 0;  // the place of the row field being read
    std::vector<std::pair<Json, std::optional<ConfigKey>>> _waiting;
};

// Reads JSON text and hands its events to a Builder, as nlohmann's parser does, but
// without keeping the text of every token for error messages and without going through
// the parser's one-character-at-a-time input: the tables are most of what a load costs.
// It reads only text it is sure of; on anything else (an error, a "\u" escape, a number
// out of range, a byte-order mark, very deep nesting) it gives up, and the caller has
// nlohmann's parser read the whole text afresh, so every result and every error is the
// parser's own.
class ConfigTableReader::Scanner {
public:
    explicit Scanner(std::string_view text) : _p(text.data()), _end(text.data() + text.size()) {}

    // True when the whole text was read and every event delivered.
    bool run(Builder& builder) {
        skipSpace();
        if (!value(builder, 0)) return false;
        skipSpace();
        return _p == _end;
    }

private:
    static constexpr int kMaxDepth = 200;

    void skipSpace() {
        while (_p != _end && (*_p == ' ' || *_p == '\n' || *_p == '\r' || *_p == '\t')) ++_p;
    }

    bool literal(std::string_view word) {
        if (static_cast<size_t>(_end - _p) < word.size() || std::string_view(_p, word.size()) != word) return false;
        _p += word.size();
        return true;
    }

    bool value(Builder& builder, int depth) {
        if (_p == _end) return false;
        switch (*_p) {
            case '{': return object(builder, depth + 1);
            case '[': return array(builder, depth + 1);
            case '"': return string() && builder.string(_text);
            case 't': return literal("true") && builder.boolean(true);
            case 'f': return literal("false") && builder.boolean(false);
            case 'n': return literal("null") && builder.null();
            default: return number(builder);
        }
    }

    bool object(Builder& builder, int depth) {
        if (depth > kMaxDepth) return false;
        ++_p;
        if (!builder.start_object(static_cast<std::size_t>(-1))) return false;
        for (bool more = !closesAt('}'); more;) {
            if (_p == _end || *_p != '"' || !string() || !builder.key(_text)) return false;
            skipSpace();
            if (_p == _end || *_p != ':') return false;
            ++_p;
            skipSpace();
            if (!value(builder, depth) || !next('}', more)) return false;
        }
        return builder.end_object();
    }

    bool array(Builder& builder, int depth) {
        if (depth > kMaxDepth) return false;
        ++_p;
        if (!builder.start_array(static_cast<std::size_t>(-1))) return false;
        for (bool more = !closesAt(']'); more;) {
            if (!value(builder, depth) || !next(']', more)) return false;
        }
        return builder.end_array();
    }

    // Right after an opening bracket: true, with the `close` passed over, for an empty
    // object or array.
    bool closesAt(char close) {
        skipSpace();
        if (_p == _end || *_p != close) return false;
        ++_p;
        return true;
    }

    // After a member or an element: a comma (passed over, `more` set) or the `close`
    // (passed over, `more` cleared); false for anything else.
    bool next(char close, bool& more) {
        skipSpace();
        if (_p == _end) return false;
        if (*_p == ',') {
            ++_p;
            skipSpace();
            more = true;
            return true;
        }
        if (*_p != close) return false;
        ++_p;
        more = false;
        return true;
    }

    // The length of the UTF-8 sequence at `p` (its first byte 0x80 or above) when it is
    // well formed, the same rule the parser keeps; 0 otherwise.
    size_t utf8Length(const char* p) const {
        auto at = [&](size_t i) { return static_cast<unsigned char>(p[i]); };
        auto in = [&](size_t i, unsigned lo, unsigned hi) {
            return p + i < _end && at(i) >= lo && at(i) <= hi;
        };
        unsigned lead = at(0);
        if (lead >= 0xC2 && lead <= 0xDF) return in(1, 0x80, 0xBF) ? 2 : 0;
        if (lead == 0xE0) return in(1, 0xA0, 0xBF) && in(2, 0x80, 0xBF) ? 3 : 0;
        if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF)
            return in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF) ? 3 : 0;
        if (lead == 0xED) return in(1, 0x80, 0x9F) && in(2, 0x80, 0xBF) ? 3 : 0;
        if (lead == 0xF0) return in(1, 0x90, 0xBF) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
        if (lead >= 0xF1 && lead <= 0xF3)
            return in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
        if (lead == 0xF4) return in(1, 0x80, 0x8F) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
        return 0;
    }

    // A string, its quotes at `_p`, into _text.
    bool string() {
        ++_p;
        _text.clear();
        for (;;) {
            const char* run = _p;
            while (_p != _end) {
                auto c = static_cast<unsigned char>(*_p);
                if (c == '"' || c == '\\' || c < 0x20) break;
                if (c < 0x80) {
                    ++_p;
                    continue;
                }
                size_t length = utf8Length(_p);
                if (length == 0) return false;
                _p += length;
            }
            _text.append(run, static_cast<size_t>(_p - run));
            if (_p == _end || static_cast<unsigned char>(*_p) < 0x20) return false;
            if (*_p == '"') {
                ++_p;
                return true;
            }
            if (++_p == _end) return false;  // after the backslash
            switch (*_p++) {
                case '"': _text += '"'; break;
                case '\\': _text += '\\'; break;
                case '/': _text += '/'; break;
                case 'b': _text += '\b'; break;
                case 'f': _text += '\f'; break;
                case 'n': _text += '\n'; break;
                case 'r': _text += '\r'; break;
                case 't': _text += '\t'; break;
                case 'u':
                    if (!escapedCodePoint()) return false;
                    break;
                default: return false;  // anything else: left to the parser
            }
        }
    }

    // Four hex digits after "\u", at `_p`; -1 when they are not.
    int hex4() {
        if (_end - _p < 4) return -1;
        int value = 0;
        for (int i = 0; i < 4; ++i) {
            char c = *_p++;
            int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
            if (digit < 0) return -1;
            value = value * 16 + digit;
        }
        return value;
    }

    // The code point of a "\u" escape (its "u" read) appended to _text as UTF-8. A high
    // surrogate takes the low one of the escape after it; a lone surrogate is left to the
    // parser, which refuses it.
    bool escapedCodePoint() {
        int unit = hex4();
        if (unit < 0 || (unit >= 0xDC00 && unit <= 0xDFFF)) return false;
        uint32_t code = static_cast<uint32_t>(unit);
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (_end - _p < 2 || _p[0] != '\\' || _p[1] != 'u') return false;
            _p += 2;
            int low = hex4();
            if (low < 0xDC00 || low > 0xDFFF) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + static_cast<uint32_t>(low - 0xDC00);
        }
        if (code < 0x80) {
            _text += static_cast<char>(code);
        } else if (code < 0x800) {
            _text += static_cast<char>(0xC0 | (code >> 6));
            _text += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            _text += static_cast<char>(0xE0 | (code >> 12));
            _text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            _text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            _text += static_cast<char>(0xF0 | (code >> 18));
            _text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            _text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            _text += static_cast<char>(0x80 | (code & 0x3F));
        }
        return true;
    }

    bool digit() const { return _p != _end && *_p >= '0' && *_p <= '9'; }

    // A number by JSON's grammar: a whole number is unsigned, or signed when negative, as
    // long as it fits; any other number a double, correctly rounded as the parser's is.
    bool number(Builder& builder) {
        const char* start = _p;
        bool negative = *_p == '-';
        if (negative) ++_p;
        if (!digit()) return false;
        if (*_p == '0') {
            ++_p;
        } else {
            while (digit()) ++_p;
        }
        bool whole = true;
        if (_p != _end && *_p == '.') {
            whole = false;
            ++_p;
            if (!digit()) return false;
            while (digit()) ++_p;
        }
        if (_p != _end && (*_p == 'e' || *_p == 'E')) {
            whole = false;
            ++_p;
            if (_p != _end && (*_p == '+' || *_p == '-')) ++_p;
            if (!digit()) return false;
            while (digit()) ++_p;
        }
        if (whole) {
            if (negative) {
                Json::number_integer_t number = 0;
                auto [end, error] = std::from_chars(start, _p, number);
                if (error == std::errc() && end == _p) return builder.number_integer(number);
            } else {
                Json::number_unsigned_t number = 0;
                auto [end, error] = std::from_chars(start, _p, number);
                if (error == std::errc() && end == _p) return builder.number_unsigned(number);
            }
        }
        Json::number_float_t number = 0;
        auto [end, error] = std::from_chars(start, _p, number);
        if (error != std::errc() || end != _p) return false;  // out of range: the parser says what it is
        _text.assign(start, _p);
        return builder.number_float(number, _text);
    }

    const char* _p;
    const char* const _end;
    std::string _text;  // the string or number being read
};

namespace {

std::optional<ConfigTable> refusedAsTooDeep(const std::string& path) {
    platform::Log::warning("{}: refused, nested deeper than {} levels", path, platform::JsonReader::kDefaultDepth);
    return std::nullopt;
}

}  // namespace

std::optional<ConfigTable> ConfigTableReader::read(std::string_view bytes, const std::string& path,
                                                   const std::optional<std::string>& key, bool splitText) {
    {
        Builder builder(path, key, splitText);
        if (Scanner(bytes).run(builder)) return builder.finish();
        if (builder.tooDeep()) return refusedAsTooDeep(path);
    }
    // Text the scanner does not take is the parser's to read, from the start.
    Builder builder(path, key, splitText);
    if (!Json::sax_parse(bytes.begin(), bytes.end(), &builder))
        return builder.tooDeep() ? refusedAsTooDeep(path) : std::nullopt;
    return builder.finish();
}
