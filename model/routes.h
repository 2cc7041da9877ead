#pragma once

#include <cstdint>
#include <string_view>

#include "model/state.h"

namespace vantrelrec {

inline constexpr int routeCodeCount = 8;

// Shown for a route the tool does not offer yet.
inline constexpr std::string_view rejectedRouteMessage =
    "This process is still under developing! \n Please re-select!";

// Why the pyrometallurgy question can only be answered Yes.
inline constexpr std::string_view pyroExplanation =
    "Currently, Pyrometallurgy is still needed before hydrometallurgy in order to remove undesicred "
    "impurities. \n Therefore, Pyrometallurgy must be selected!";

// The route code 0..7 of a combination of chosen steps; an unanswered
// question counts as No.
int routeCode(bool thermal, bool mechanical, bool pyro);

// True for the routes the tool accepts: those with pyrometallurgy (1, 4, 5, 7).
bool isAcceptedRoute(int routeCode);

// The recycling-process number 1..4 of an accepted route (code 4 is process
// 1, 5 is 2, 1 is 3, 7 is 4); 0 for a rejected route.
int routeNumber(int routeCode);

// The message shown on confirming a route: "Recycling process 1" to
// "Recycling process 4", or the rejection message.
std::string_view routeMessage(int routeCode);

// Dismantling level 0 none, 1 to module level, 2 to cell level; `previous`
// when the dismantling question is unanswered.
std::int32_t dismantlingLevel(bool noChecked, bool moduleChecked, bool cellChecked, std::int32_t previous);

// The answers of the process window at the moment of confirmation.
struct ProcessAnswers {
    bool thermal = false;
    bool mechanical = false;
    bool pyro = false;
    bool slag = false;
    bool dismantleNo = false;
    bool dismantleModule = false;
    bool dismantleCell = false;
};

// The state after the route part of pressing OK: the route code always (a
// rejected code too), the slag choice only for accepted routes.
CalculationState confirmRoute(const CalculationState& before, const ProcessAnswers& answers);

// The state after the dismantling part of pressing OK: the level of the
// answer, or the previous level when the question is unanswered.
CalculationState confirmDismantling(const CalculationState& before, const ProcessAnswers& answers);

// The state after pressing OK: the route, then the dismantling level.
CalculationState confirmProcess(const CalculationState& before, const ProcessAnswers& answers);

}  // namespace vantrelrec
