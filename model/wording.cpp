/*
 * Puts scenarios and pack choices into words, as phrases joined by commas. Both descriptions are
 * built from packWords and choiceWords, so they differ only by the process named between the two.
 */
#include "model/wording.h"

#include <array>

#include "model/cells.h"
#include "model/pack.h"
#include "model/routes.h"

namespace vantrelrec {

std::string_view dismantlingDescription(DismantlingLevel level)
{
    constexpr std::array<std::string_view, 3> levels = {"no dismantling", "dismantling to module level",
                                                        "dismantling to cell level"};
    // The enum's value picks the phrase, so the array must follow the enum's order; at() throws
    // for a value outside it. The view returned points to a string literal and outlives the call.
    return levels.at(static_cast<std::size_t>(level));
}

namespace {

std::string packWords(const ConfirmedPack& pack)
{
    std::string text(cellCatalogue().at(pack.cell).name);
    text += ", ";
    text += packConfigurations().at(pack.configuration).name;
    return text;
}

std::string choiceWords(bool slagToMineralHydro, DismantlingLevel dismantling)
{
    std::string text = slagToMineralHydro ? "slag to hydrometallurgy, " : "slag not to hydrometallurgy, ";
    text += dismantlingDescription(dismantling);
    return text;
}

}  // namespace

std::string scenarioDescription(const Scenario& scenario)
{
    // processName is asked only for an accepted code; any other route gets a fixed phrase.
    const Route& route = scenario.route;
    return packWords(scenario.pack) + ", " +
           (isAcceptedRoute(route.code) ? processName(route.code) : std::string("a route not offered")) + ", " +
           choiceWords(route.slagToMineralHydro, route.dismantling);
}

std::string packChoicesDescription(const ConfirmedPack& pack, bool slagToMineralHydro, DismantlingLevel dismantling)
{
    return packWords(pack) + ", " + choiceWords(slagToMineralHydro, dismantling);
}

}  // namespace vantrelrec
