#include "model/recovery.h"

#include <cstddef>
#include <utility>

#include "model/elements.h"
#include "model/factors.h"
#include "model/numbers.h"

namespace vantrelrec {

namespace {

// Dismantled module and pack material is recycled at 99.9 %.
constexpr double dismantledRecycledShare = 0.999;

// The route's recovered share of the processed mass p of element e. The
// grouping follows the material path of each route and is kept as it is:
// regrouping changes the last bit, which the truncation can show.
double routeTerm(int cas, bool slag, std::size_t e, double p)
{
    switch (cas) {
    case 0:
        return nmhydro[e][0][1] * p;
    case 1:
        if (slag) {
            return ((pyro[e][0][2] * nmhydro[e][1][1]) + (mhydro[e][0][1] * pyro[e][0][1])) * p;
        }
        return (mhydro[e][0][1] * pyro[e][0][1]) * p;
    case 2:
        return ((mechanical[e][0][1] * nmhydro[e][2][1]) + mechanical[e][0][2]) * p;
    case 3:
        return (thermal[e][0][1] * p) * nmhydro[e][3][1];
    case 4:
        if (slag) {
            return ((((mhydro[e][1][1] * pyro[e][1][1]) + (nmhydro[e][4][1] * pyro[e][1][2])) * mechanical[e][1][1]) +
                    mechanical[e][1][2]) *
                   p;
        }
        return (((mechanical[e][1][1] * pyro[e][1][1]) * mhydro[e][1][1]) + mechanical[e][1][2]) * p;
    case 5:
        if (slag) {
            return ((mhydro[e][2][1] * pyro[e][2][1]) + (nmhydro[e][5][1] * pyro[e][2][2])) * (thermal[e][1][1] * p);
        }
        return ((thermal[e][1][1] * pyro[e][2][1]) * mhydro[e][2][1]) * p;
    case 6:
        return ((mechanical[e][2][1] * nmhydro[e][6][1]) + mechanical[e][2][2]) * (thermal[e][2][1] * p);
    case 7:
        if (slag) {
            return ((((pyro[e][3][2] * nmhydro[e][7][1]) + (mhydro[e][3][1] * pyro[e][3][1])) * mechanical[e][3][1]) +
                    mechanical[e][3][2]) *
                   (thermal[e][3][1] * p);
        }
        return (((mechanical[e][3][1] * pyro[e][3][1]) * mhydro[e][3][1]) + mechanical[e][3][2]) *
               (thermal[e][3][1] * p);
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
    return transfer3(recovered / basis) * 100;
}

RecoveryBasis basisOf(double initial, double recovered)
{
    RecoveryBasis basis;
    basis.initialMass = transfer3(initial);
    basis.recycledMass = transfer3(recovered);
    basis.rate = rateOf(recovered, initial);
    basis.initialMassText = numberText(basis.initialMass);
    basis.recycledMassText = numberText(basis.recycledMass);
    basis.percentText = numberText(basis.rate) + "%";
    basis.rateText = "Total recovery rate:   " + basis.percentText;
    return basis;
}

}  // namespace

double recoveredMass(const CalculationState& state, int element)
{
    const auto e = static_cast<std::size_t>(element);
    const double mass = state.metal[e];
    // Dismantling takes module and pack material out before the route; cell
    // materials always go through the whole route.
    double dismantled = 0.0;
    double processed = mass;
    if (isModuleElement(element)) {
        if (state.dismant == 1) {
            dismantled = packLevelMass(state, element);
            processed = mass - dismantled;
        } else if (state.dismant != 0) {
            dismantled = mass;
            processed = 0.0;
        }
    }
    return routeTerm(state.cas, state.hydrononmetal, e, processed) + dismantled * dismantledRecycledShare;
}

double carbonIntoPyro(const CalculationState& state)
{
    const double carbon = state.metal[carbonElement];
    switch (state.cas) {
    case 1:
        return carbon;
    case 4:
        return mechanical[carbonElement][1][1] * carbon;
    case 5:
        return thermal[carbonElement][1][1] * carbon;
    case 7:
        return (thermal[carbonElement][3][1] * carbon) * mechanical[carbonElement][3][1];
    default:
        return 0.0;
    }
}

Recovery recovery(const CalculationState& state)
{
    Recovery result;
    for (int element : listedElements(state)) {
        const double mass = state.metal[static_cast<std::size_t>(element)];
        const double recovered = recoveredMass(state, element);
        RecoveryRow row;
        row.element = element;
        row.label = elementLabel(element);
        row.initialMass = mass;
        row.rate = transfer3(recovered / mass) * 100;
        row.recycledMass = transfer3(recovered);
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
    cellsOnly += carbonIntoPyro(state);

    result.wholePack = basisOf(state.total, whole);
    result.regulation = basisOf(state.battotal, cellsOnly);
    return result;
}

}  // namespace vantrelrec
