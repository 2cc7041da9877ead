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
    return levels.at(static_cast<std::size_t>(level));
}

std::string scenarioDescription(const Scenario& scenario)
{
    std::string text(cellCatalogue().at(scenario.pack.cell).name);
    text += ", ";
    text += packConfigurations().at(scenario.pack.configuration).name;
    text += ", ";
    text += isAcceptedRoute(scenario.route.code) ? processName(scenario.route.code) : "a route not offered";
    text += scenario.route.slagToMineralHydro ? ", slag to hydrometallurgy, " : ", slag not to hydrometallurgy, ";
    text += dismantlingDescription(scenario.route.dismantling);
    return text;
}

}  // namespace vantrelrec
