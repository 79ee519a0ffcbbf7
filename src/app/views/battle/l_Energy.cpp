/*
 * Writes two rich text lines into the energy win panel: the opponent's name comes from the energy
 * manager, the extra energy from the battle's record. Both sentences are templates of the client
 * database, so without it nothing is written.
 */
#include "app/views/battle/l_Energy.h"

#include "app/components/RichLabel.h"
#include "app/views/battle/ResultLabels.h"
#include "config/ClientDB.h"
#include "managers/EnergyManager.h"
#include "platform/core/JsonField.h"

namespace {
constexpr int kTextYouPlundered = 127106;
constexpr int kTextExtraEnergy = 127107;
}  // namespace

using platform::Json;
using platform::JsonField;

namespace {
const bool registered = [] {
    c_Base::ccsClass<l_Energy>(l_Energy::NAME);
    return true;
}();

void line(const platform::NodePtr& anchor, const std::string& markup) {
    if (!anchor) return;
    RichLabel::Params params;
    params.fontSize = 24;
    params.fontColor = platform::Color3B(240, 221, 188);
    params.text = markup;
    anchor->addChild(RichLabel::create(params));
}
}  // namespace

void l_Energy::init() {}

// Each call adds labels and removes none, so a panel is meant to be filled once.
void l_Energy::setData(const Json& record) {
    if (!g_clientDB) return;
    const Json info = g_energyManager ? g_energyManager->getOpponentInfo() : Json::object();
    // The opponent's name is a player's text: shown as it stands, never read as markup.
    line(getUI("n1"), g_clientDB->getTextByID(kTextYouPlundered, RichLabel::escapePlayerText(JsonField::textOr(info, "opponentName", ""))));
    // A record without the field shows an extra energy of 0.
    line(getUI("n2"), g_clientDB->getTextByID(kTextExtraEnergy, JsonField::wholeOr(record, "robExtraEnergy", 0)));
}

float l_Energy::getHeight() const {
    auto root = node();
    return root ? root->getContentSize().height : 0;
}
