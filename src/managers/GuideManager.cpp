#include "managers/GuideManager.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"

std::unique_ptr<GuideManager> g_guideManager;

GuideManager::GuideManager() = default;
GuideManager::~GuideManager() = default;

void GuideManager::register_(const std::string& name, const std::shared_ptr<platform::Node>& node) {
    // Registrations before set-up are not kept: the views register again on entering.
    if (!isEnabled() || !node || !_isSetUp) return;
    _memberMap[name] = node;
}

void GuideManager::unregister(const std::string& name) { _memberMap.erase(name); }

void GuideManager::nextStep(int step) {
    if (!isEnabled()) return;
    _nextStep = step < 1 ? _currentStep + 1 : step;
    // Past the end of the queue the tutorial is finished; an empty queue always is, so
    // nothing is marked finished and nothing runs.
}

void GuideManager::uninstall() {
    _isSetUp = false;
    _currentStep = 0;
    _nextStep = 1;
    _sequenceArray.clear();
    _dataArray.clear();
    _memberMap.clear();
}

std::optional<platform::Json> GuideManager::getStepData(int index) const {
    if (index < 1 || index > static_cast<int>(_dataArray.size())) return std::nullopt;
    return _dataArray[static_cast<size_t>(index - 1)];
}

void GuideManager::queueSteps(const platform::Json& rows) {
    if (!rows.is_array()) return;
    for (const auto& row : rows) {
        if (!row.is_object()) continue;
        _sequenceArray.push_back(platform::JsonField::textOr(row, "target", ""));
        _dataArray.push_back(row);
    }
}
