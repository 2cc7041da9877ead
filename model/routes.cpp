/*
 * Translates between the answers of the process window, route codes and recycling-process numbers.
 * Answers become a code through one table, and the code becomes a process number through another,
 * where 0 means rejected. Acceptance, names and messages all depend on that number, so the tables
 * must stay consistent with each other. A route is confirmed only from complete answers, and a
 * confirmed route can be turned back into answers.
 */
#include "model/routes.h"

#include <array>
#include <cstddef>
#include <vector>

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

// Route code by recycling-process number 1..4.
constexpr std::array<int, processCount> processCodes = {4, 5, 1, 7};

// Indexed by process number, so entry 0 serves every rejected or out-of-range code.
constexpr std::array<std::string_view, processCount + 1> processMessages = {
    rejectedRouteMessage,  "Recycling process 1", "Recycling process 2",
    "Recycling process 3", "Recycling process 4",
};

}  // namespace

// The flags index the table as 0 or 1: thermal and pyro without mechanical reads codes[1][0][1],
// which is 5.
int routeCode(bool thermal, bool mechanical, bool pyro) { return codes[thermal][mechanical][pyro]; }

int routeCode(const ProcessAnswers& answers)
{
    return routeCode(answers.thermal.value_or(false), answers.mechanical.value_or(false), answers.pyro);
}

int processNumber(int routeCode)
{
    if (routeCode < 0 || routeCode >= routeCodeCount) {
        return 0;
    }
    return processNumbers[static_cast<std::size_t>(routeCode)];
}

// Takes 1 to 4. Zero wraps to a huge index after the subtraction, and at() throws for it as it
// does for 5.
int processRouteCode(int processNumber) { return processCodes.at(static_cast<std::size_t>(processNumber - 1)); }

bool isAcceptedRoute(int routeCode) { return processNumber(routeCode) != 0; }

std::string processName(int routeCode) { return std::string(routeMessage(routeCode)); }

std::string_view routeMessage(int routeCode) { return processMessages[static_cast<std::size_t>(processNumber(routeCode))]; }

std::optional<Route> confirmedRoute(const ProcessAnswers& answers)
{
    // The code alone can't show that a question is open, since unanswered counts as No.
    // Pyrometallurgy alone already makes the accepted code 1, so the three optionals are checked
    // as well.
    const int code = routeCode(answers);
    if (!isAcceptedRoute(code) || !answers.dismantling || !answers.thermal || !answers.mechanical) {
        return std::nullopt;
    }
    return Route{code, answers.slagToMineralHydro, *answers.dismantling};
}

ProcessAnswers answersFor(const Route& route)
{
    ProcessAnswers answers;
    answers.dismantling = route.dismantling;
    // The steps are recovered by comparing codes: thermal holds for 5 and 7, mechanical for 4 and
    // 7. With pyro set to true, only the accepted codes 1, 4, 5 and 7 come back unchanged through
    // routeCode.
    answers.thermal = route.code == routeCode(true, false, true) || route.code == routeCode(true, true, true);
    answers.mechanical = route.code == routeCode(false, true, true) || route.code == routeCode(true, true, true);
    answers.pyro = true;
    answers.slagToMineralHydro = route.slagToMineralHydro;
    return answers;
}

std::string routeStatus(const ProcessAnswers& answers)
{
    std::vector<std::string_view> open;
    if (!answers.dismantling) {
        open.push_back("dismantling");
    }
    if (!answers.thermal) {
        open.push_back("thermal treatment");
    }
    if (!answers.mechanical) {
        open.push_back("mechanical treatment");
    }
    if (!answers.pyro) {
        open.push_back("pyrometallurgy");
    }
    // Nothing open means pyro is true, so the code is an accepted one and the name is a process
    // name.
    if (open.empty()) {
        return processName(routeCode(answers));
    }
    std::string status = "Still to answer: ";
    for (std::size_t i = 0; i < open.size(); ++i) {
        // The first entry is tested before the last, so a single one gets no separator. Three read
        // "dismantling, thermal treatment and pyrometallurgy".
        status += (i == 0 ? "" : (i + 1 == open.size() ? " and " : ", "));
        status += open[i];
    }
    status += '.';
    // Only a route through pyrometallurgy is accepted, and pyrometallurgy is
    // the last question; say so once the others are answered.
    if (open.size() == 1 && !answers.pyro) {
        status += " A route without pyrometallurgy is not accepted.";
    }
    return status;
}

}  // namespace vantrelrec
