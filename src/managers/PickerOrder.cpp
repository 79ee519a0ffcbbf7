#include "managers/PickerOrder.h"

#include <nlohmann/json.hpp>

#include "data/Pet.h"
#include "platform/core/JsonField.h"

bool PickerOrder::namedInFates(const Pet& pet, int64_t rowID) {
    auto names = [rowID](const platform::Json& value) {
        return platform::JsonField::whole(value).value_or(-1) == rowID;
    };
    for (const platform::Json& need : pet.getAllBaseGroup()) {
        if (need.is_array()) {
            for (const platform::Json& entry : need)
                if (names(entry)) return true;
        } else if (names(need)) {
            return true;
        }
    }
    return false;
}
