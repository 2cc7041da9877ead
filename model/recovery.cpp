#include "model/recovery.h"

#include <cstddef>
#include <utility>

#include "model/elements.h"
#include "model/factors.h"
#include "model/numbers.h"

namespace vantrelrec {

namespace {

// The route's recovered share of the processed mass of element e. The
// grouping follows the material path of each route and is kept as it is:
// regrouping changes the last bit, which the truncation can show. Each route
// reads only the variant rows of the steps it contains.
double routeTerm(int code, bool slag, std::size_t e, double processed)
{
    const RouteVariants v = routeVariants(code);
    // Mineral hydrometallurgy is on every route; the other rows are read
    // only by the cases of the routes that contain their step.
    const std::size_t q = variantRow(v.nmhydro);
    const auto t = [&v] { return variantRow(v.thermal); };
    const auto k = [&v] { return variantRow(v.mechanical); };
    const auto p = [&v] { return variantRow(v.pyro); };
    const auto m = [&v] { return variantRow(v.mhydro); };
    switch (code) {
    case 0:
        return nmhydro[e][q][1] * processed;
    case 1:
        if (slag) {
            return ((pyro[e][p()][2] * nmhydro[e][q][1]) + (mhydro[e][m()][1] * pyro[e][p()][1])) * processed;
        }
        return (mhydro[e][m()][1] * pyro[e][p()][1]) * processed;
    case 2:
        return ((mechanical[e][k()][1] * nmhydro[e][q][1]) + mechanical[e][k()][2]) * processed;
    case 3:
        return (thermal[e][t()][1] * processed) * nmhydro[e][q][1];
    case 4:
        if (slag) {
            return ((((mhydro[e][m()][1] * pyro[e][p()][1]) + (nmhydro[e][q][1] * pyro[e][p()][2])) *
                     mechanical[e][k()][1]) +
                    mechanical[e][k()][2]) *
                   processed;
        }
        return (((mechanical[e][k()][1] * pyro[e][p()][1]) * mhydro[e][m()][1]) + mechanical[e][k()][2]) * processed;
    case 5:
        if (slag) {
            return ((mhydro[e][m()][1] * pyro[e][p()][1]) + (nmhydro[e][q][1] * pyro[e][p()][2])) *
                   (thermal[e][t()][1] * processed);
        }
        return ((thermal[e][t()][1] * pyro[e][p()][1]) * mhydro[e][m()][1]) * processed;
    case 6:
        return ((mechanical[e][k()][1] * nmhydro[e][q][1]) + mechanical[e][k()][2]) * (thermal[e][t()][1] * processed);
    case 7:
        if (slag) {
            return ((((pyro[e][p()][2] * nmhydro[e][q][1]) + (mhydro[e][m()][1] * pyro[e][p()][1])) *
                     mechanical[e][k()][1]) +
                    mechanical[e][k()][2]) *
                   (thermal[e][t()][1] * processed);
        }
        return (((mechanical[e][k()][1] * pyro[e][p()][1]) * mhydro[e][m()][1]) + mechanical[e][k()][2]) *
               (thermal[e][t()][1] * processed);
    default:
        return 0.0;
    }
}

// Rate in percent of `recovered` on `basis`; an empty basis recovers nothing.
double rateOf(double recovered, double basis)
{
    if (basis == 0.0) {
        return 0.0;
    }
    return truncatedToThousandths(recovered / basis) * 100;
}

RecoveryBasis basisOf(double initial, double recovered)
{
    RecoveryBasis basis;
    basis.initialMass = truncatedToThousandths(initial);
    basis.recycledMass = truncatedToThousandths(recovered);
    basis.rate = rateOf(recovered, initial);
    basis.initialMassText = numberText(basis.initialMass);
    basis.recycledMassText = numberText(basis.recycledMass);
    basis.percentText = numberText(basis.rate) + "%";
    basis.rateText = std::string(totalRateCaption) + "   " + basis.percentText;
    return basis;
}

}  // namespace

double recoveredMass(const Scenario& scenario, int element)
{
    const auto e = static_cast<std::size_t>(element);
    const ConfirmedPack& pack = scenario.pack;
    const Route& route = scenario.route;
    const double mass = pack.masses[e];
    // Dismantling takes module and pack material out before the route; cell
    // materials always go through the whole route.
    double dismantled = 0.0;
    double processed = mass;
    if (isModuleElement(element)) {
        if (route.dismantling == DismantlingLevel::ToModule) {
            dismantled = packLevelMass(pack, element);
            processed = mass - dismantled;
        } else if (route.dismantling != DismantlingLevel::None) {
            dismantled = mass;
            processed = 0.0;
        }
    }
    return routeTerm(route.code, route.slagToMineralHydro, e, processed) + dismantled * dismantledRecycledShare;
}

double carbonIntoPyro(const Scenario& scenario)
{
    const RouteVariants v = routeVariants(scenario.route.code);
    if (v.pyro < 0) {
        return 0.0;
    }
    // What thermal and then mechanical treatment pass on, where the route
    // has them.
    double reaching = scenario.pack.masses[carbonElement];
    if (v.thermal >= 0) {
        reaching = thermal[carbonElement][variantRow(v.thermal)][1] * reaching;
    }
    if (v.mechanical >= 0) {
        reaching = reaching * mechanical[carbonElement][variantRow(v.mechanical)][1];
    }
    return reaching;
}

Recovery recovery(const Scenario& scenario)
{
    Recovery result;
    for (int element : listedElements(scenario.pack)) {
        const double mass = scenario.pack.masses[static_cast<std::size_t>(element)];
        const double recovered = recoveredMass(scenario, element);
        RecoveryRow row;
        row.element = element;
        row.label = elementLabel(element);
        row.initialMass = mass;
        row.rate = truncatedToThousandths(recovered / mass) * 100;
        row.recycledMass = truncatedToThousandths(recovered);
        row.initialMassText = numberText(row.initialMass);
        row.rateText = numberText(row.rate) + "%";
        row.recycledMassText = numberText(row.recycledMass);
        result.rows.push_back(std::move(row));
    }

    double whole = 0.0;
    for (const RecoveryRow& row : result.rows) {
        whole += row.recycledMass;
    }
    // The last three rows are the module and pack materials, which the
    // regulation basis leaves out.
    double cellsOnly = 0.0;
    for (std::size_t i = 0; i + 3 < result.rows.size(); ++i) {
        cellsOnly += result.rows[i].recycledMass;
    }
    cellsOnly += carbonIntoPyro(scenario);

    result.wholePack = basisOf(scenario.pack.packMass, whole);
    result.regulation = basisOf(scenario.pack.cellsMass, cellsOnly);
    return result;
}

}  // namespace vantrelrec
