/*
 * Fills one card of the ally page from the pet's base row and returns its active fates for a
 * total. The texts are written before the picture is looked up, so a missing picture still leaves
 * the name and count drawn, though the result is then 0.
 */
#include "app/views/team/ReinforceSprite.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "engine/Utf8Text.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/fs/FileUtils.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace {
const bool registered = [] {
    c_Base::registerClass("scene", ReinforceSprite::CLASS, [] { return std::make_shared<ReinforceSprite>(); });
    return true;
}();
}  // namespace

int64_t ReinforceSprite::setPetInfo(std::shared_ptr<Pet> shown) {
    pet = std::move(shown);
    inited = true;
    // A null pet replaces the one held but leaves the widgets as they were.
    if (!pet) return 0;
    const platform::Json row = pet->getBase() ? *pet->getBase() : platform::Json::object();
    auto text = [this](const char* name) { return part<platform::ui::Text>(name); };
    const auto colour = platform::Color4B(UIHelper::getLabelColorByQuality(pet->getQuality()));
    if (auto fates = text("tYF")) fates->setString(texts::get(kTextFates));
    for (const char* name : {"tName", "tGrade", "tCount", "tYF"})
        if (auto label = text(name)) label->enableOutline({0, 0, 0, 255}, 2);
    const std::string name = platform::JsonField::textOr(row, "name", "");
    // Characters, not bytes: a short name of wide characters breaks as well.
    const bool shortName = Utf8Text::utfstrlen(name) <= kShortName;
    if (auto label = text("tName")) {
        // At grade 3 a name of five characters, "Abcde", becomes "Abcde", a line break and "+3";
        // "Abcdef" becomes "Abcdef+3" on one line.
        label->setString(name + (shortName ? "\n" : "") + "+" + std::to_string(pet->getGrade()));
        label->setTextColor(colour);
    }
    if (auto grade = text("tGrade")) {
        // The grade already stands in the name label, so this one is emptied.
        grade->setString("");
        grade->setTextColor(colour);
    }
    const int64_t active = pet->getYfActiveCount();
    if (auto count = text("tCount")) count->setString(std::to_string(active));
    // A row without code1 gives "pet/comCard/_c.png", which goes through the same file check as
    // other names.
    const std::string picture = "pet/comCard/" + platform::JsonField::textOr(row, "code1", "") + "_c.png";
    if (!platform::FileUtils::getInstance().isFileExist(picture)) {
        if (g_tipManager) g_tipManager->flyMsg("file " + picture + " can not found!");
        // The pet adds nothing to the caller's total here, while its own label already shows the
        // real count.
        return 0;
    }
    if (auto img = part<platform::ui::ImageView>("img")) {
        img->loadTexture(picture);
        img->setScale(kCardScale);
    }
    return active;
}
