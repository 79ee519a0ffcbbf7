#pragma once
// How a dialog that is made without arguments registers itself with the tip manager, from
// its own file: `const bool registered = TipClass::add<MailTip>("MailTip");`. A dialog
// that reads its opening arguments registers its own opener.
#include <memory>
#include <string>

#include "managers/TipManager.h"

class TipClass {
public:
    // True, for the file's registration constant.
    template <class T>
    static bool add(const std::string& name) {
        TipManager::setOpener(name, [](const TipManager::TipArgs&) { return std::make_shared<T>(); });
        return true;
    }
};
