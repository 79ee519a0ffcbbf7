#include "config/ConfigTableReader.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "config/ConfigLoader.h"
#include "config/GlobalConstants.h"
#include "engine/DebugLog.h"
#include "engine/ProtectedNumber.h"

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
            const std::string& name = _frames[1].key;
            if (isTextField(name) && !(_keyField && name == *_keyField)) {
                auto joined = ConfigLoader::splitConfigTextOf(value);
                return deliver(joined ? Json(std::move(*joined)) : Json(value), /*resolved=*/true);
            }
        }
        return deliver(Json(value));
    }
    bool binary(Json::binary_t&) { return false; }  // JSON text has no binary values

    bool start_object(std::size_t) {
        if (_depth == 1 && _rootIsArray) _rowKey.reset();
        Frame& frame = push();
        frame.isObject = true;
        frame.value = Json(Json::value_t::object);
        return true;
    }
    bool key(Json::string_t& name) {
        _frames[_depth - 1].key.assign(name);
        return true;
    }
    bool end_object() { return deliver(std::move(_frames[--_depth].value)); }

    bool start_array(std::size_t) {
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
        if (_depth == 2 && _rootIsArray) rowField(parent.key, value, resolved);
        auto& fields = parent.value.get_ref<Json::object_t&>();
        auto [it, fresh] = fields.try_emplace(parent.key, std::move(value));
        if (!fresh) it->second = std::move(value);  // a repeated field: the last one counts
        return true;
    }

    // A field of a row, as it arrives. The key is read before the field's text is resolved.
    void rowField(const std::string& name, Json& value, bool resolved) {
        if (_rows > 0) {  // the key field and the text fields are known from the first row
            if (_keyField && name == *_keyField) _rowKey = ConfigKey::fromJson(value, _keyIsName);
            if (_resolveNow && !resolved && isTextField(name)) ConfigLoader::resolveConfigText(value);
        }
        if (isForceField(name)) protectForce(value);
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
    std::vector<std::pair<Json, std::optional<ConfigKey>>> _waiting;
};

std::optional<ConfigTable> ConfigTableReader::read(std::string_view bytes, const std::string& path,
                                                   const std::optional<std::string>& key, bool splitText) {
    Builder builder(path, key, splitText);
    if (!Json::sax_parse(bytes.begin(), bytes.end(), &builder)) return std::nullopt;
    return builder.finish();
}
