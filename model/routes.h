#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/scenario.h"

namespace vantrelrec {

inline constexpr int routeCodeCount = 8;
inline constexpr int processCount = 4;

// Shown for a route the tool does not offer yet.
inline constexpr std::string_view rejectedRouteMessage =
    "This process is still under development! \n Please re-select!";

// Why the pyrometallurgy question can only be answered Yes.
inline constexpr std::string_view pyroExplanation =
    "Currently, Pyrometallurgy is still needed before hydrometallurgy in order to remove undesired "
    "impurities. \n Therefore, Pyrometallurgy must be selected!";

// The route code 0..7 of a combination of chosen steps; an unanswered
// question counts as No.
int routeCode(bool thermal, bool mechanical, bool pyro);

// True for the routes the tool accepts: those with pyrometallurgy (1, 4, 5, 7).
bool isAcceptedRoute(int routeCode);

// The recycling-process number 1..4 of an accepted route (code 4 is process
// 1, 5 is 2, 1 is 3, 7 is 4); 0 for a rejected route.
int processNumber(int routeCode);

// The route code of recycling process 1..4.
int processRouteCode(int processNumber);

// "Recycling process 1" to "Recycling process 4" for an accepted route.
std::string processName(int routeCode);

// The message shown on confirming a route: the process name, or the
// rejection message.
std::string_view routeMessage(int routeCode);

// The answers of the process window; an empty optional is a question not
// answered yet. Pyrometallurgy can only be answered Yes.
struct ProcessAnswers {
    std::optional<DismantlingLevel> dismantling;
    std::optional<bool> thermal;
    std::optional<bool> mechanical;
    bool pyro = false;
    bool slagToMineralHydro = false;

    bool operator==(const ProcessAnswers&) const = default;
};

// The route code the answers make, unanswered questions counting as No.
int routeCode(const ProcessAnswers& answers);

// The route the answers confirm: only an accepted route with every question
// answered confirms one.
std::optional<Route> confirmedRoute(const ProcessAnswers& answers);

// The answers that stand for a confirmed route, so that a process window
// opens on them.
ProcessAnswers answersFor(const Route& route);

// What the answers make, said before they are confirmed: the process name,
// the questions still open, or why the combination is not accepted.
std::string routeStatus(const ProcessAnswers& answers);

}  // namespace vantrelrec
