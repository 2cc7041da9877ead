#include "model/routes.h"

#include <array>
#include <cstddef>

namespace vantrelrec {

namespace {

// Route codes run by the number of chosen steps: none, single steps, pairs,
// all three. Indexed [thermal][mechanical][pyro].
constexpr int codes[2][2][2] = {
    {{0, 1}, {2, 4}},
    {{3, 5}, {6, 7}},
};

// Recycling-process number by route code; 0 where the route is rejected.
constexpr std::array<int, routeCodeCount> processNumbers = {0, 3, 0, 0, 1, 2, 0, 4};

constexpr std::array<std::string_view, 5> processMessages = {
    rejectedRouteMessage,  "Recycling process 1", "Recycling process 2",
    "Recycling process 3", "Recycling process 4",
};

}  // namespace

int routeCode(bool thermal, bool mechanical, bool pyro) { return codes[thermal][mechanical][pyro]; }

int routeNumber(int routeCode)
{
    if (routeCode < 0 || routeCode >= routeCodeCount) {
        return 0;
    }
    return processNumbers[static_cast<std::size_t>(routeCode)];
}

bool isAcceptedRoute(int routeCode) { return routeNumber(routeCode) != 0; }

std::string_view routeMessage(int routeCode) { return processMessages[static_cast<std::size_t>(routeNumber(routeCode))]; }

std::int32_t dismantlingLevel(bool noChecked, bool moduleChecked, bool cellChecked, std::int32_t previous)
{
    if (noChecked) {
        return 0;
    }
    if (moduleChecked) {
        return 1;
    }
    if (cellChecked) {
        return 2;
    }
    return previous;
}

CalculationState confirmRoute(const CalculationState& before, const ProcessAnswers& answers)
{
    CalculationState after = before;
    after.cas = routeCode(answers.thermal, answers.mechanical, answers.pyro);
    // A rejected route leaves the slag choice as it was.
    if (isAcceptedRoute(after.cas)) {
        after.hydrononmetal = answers.slag;
    }
    return after;
}

CalculationState confirmDismantling(const CalculationState& before, const ProcessAnswers& answers)
{
    CalculationState after = before;
    after.dismant = dismantlingLevel(answers.dismantleNo, answers.dismantleModule, answers.dismantleCell, before.dismant);
    return after;
}

CalculationState confirmProcess(const CalculationState& before, const ProcessAnswers& answers)
{
    return confirmDismantling(confirmRoute(before, answers), answers);
}

}  // namespace vantrelrec
