/*
 * Checks how treatment choices become a route code, a process number and a message, and how the
 * answers of the process window become a confirmed route. One table covers all eight combinations
 * of the three treatments; only those with pyrometallurgy have a process number. Confirmation
 * needs answers to all open questions, and until then a status text names what is left. A round
 * trip from route to answers and back ties both directions together.
 */
#include "model/routes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

namespace vantrelrec {
namespace {

struct RouteCase {
    bool thermal;
    bool mechanical;
    bool pyro;
    // Codes are table positions, not bit flags: thermal alone is 3 and mechanical alone 2, yet
    // both together are 6, not 5.
    int code;
    // Process numbers follow another order than the codes: code 4 is process 1 and code 1 is
    // process 3. Zero means that there is no process.
    int number;
    const char* message;
};

// The text is written out again instead of taken from the header, so that a changed message there
// fails the tests.
constexpr const char* rejected = "This process is still under development! \n Please re-select!";

void PrintTo(const RouteCase& c, std::ostream* os)
{
    *os << "thermal " << c.thermal << " mechanical " << c.mechanical << " pyro " << c.pyro;
}

class RouteCodes : public ::testing::TestWithParam<RouteCase> {};

TEST_P(RouteCodes, CodeVerdictNumberAndMessage)
{
    const RouteCase& c = GetParam();
    const int code = routeCode(c.thermal, c.mechanical, c.pyro);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(isAcceptedRoute(code), c.number != 0);
    EXPECT_EQ(processNumber(code), c.number);
    // Only accepted codes can be turned back. Rejected codes share the number 0, which can't lead
    // to a single code.
    if (c.number != 0) {
        EXPECT_EQ(processRouteCode(c.number), code);
        EXPECT_EQ(processName(code), c.message);
    }
    EXPECT_EQ(routeMessage(code), c.message);
}

// Thermal, mechanical, pyrometallurgy -> code, process number, message.
INSTANTIATE_TEST_SUITE_P(AllCombinations, RouteCodes,
                         ::testing::Values(RouteCase{false, false, false, 0, 0, rejected},
                                           RouteCase{false, false, true, 1, 3, "Recycling process 3"},
                                           RouteCase{false, true, false, 2, 0, rejected},
                                           RouteCase{true, false, false, 3, 0, rejected},
                                           RouteCase{false, true, true, 4, 1, "Recycling process 1"},
                                           RouteCase{true, false, true, 5, 2, "Recycling process 2"},
                                           RouteCase{true, true, false, 6, 0, rejected},
                                           RouteCase{true, true, true, 7, 4, "Recycling process 4"}));

TEST(RouteMessages, RejectionKeepsItsLineFeedAndBlanks)
{
    const std::string message(rejectedRouteMessage);
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1);
    EXPECT_NE(message.find("development! \n Please"), std::string::npos);
    // 40 characters up to the exclamation mark, then blank, line feed and blank, then 17 more make
    // 60. A lost blank changes the count.
    EXPECT_EQ(message.size(), 60u);
}

TEST(RouteMessages, PyrometallurgyExplanation)
{
    EXPECT_EQ(pyroExplanation,
              "Currently, Pyrometallurgy is still needed before hydrometallurgy in order to remove undesired "
              "impurities. \n Therefore, Pyrometallurgy must be selected!");
}

TEST(RouteMessages, CodesOutsideTheTableAreRejected)
{
    // The valid codes run from 0 to 7, so -1 and 8 lie just outside either end.
    for (int code : {-1, 8, 100}) {
        EXPECT_FALSE(isAcceptedRoute(code)) << code;
        EXPECT_EQ(processNumber(code), 0) << code;
        EXPECT_EQ(routeMessage(code), rejected) << code;
    }
}

using Level = DismantlingLevel;

// Answers that make every question answered, on route (thermal, mechanical).
ProcessAnswers answered(bool thermal, bool mechanical, bool slag, Level level)
{
    // A new set of answers has every question open; the fields below are what confirming needs.
    ProcessAnswers answers;
    answers.dismantling = level;
    answers.thermal = thermal;
    answers.mechanical = mechanical;
    answers.pyro = true;
    answers.slagToMineralHydro = slag;
    return answers;
}

struct ConfirmationCase {
    const char* name;
    ProcessAnswers answers;
    // Empty as long as an answer is missing or pyrometallurgy is refused.
    std::optional<Route> route;
    const char* status;
};

void PrintTo(const ConfirmationCase& c, std::ostream* os) { *os << c.name; }

class ProcessConfirmation : public ::testing::TestWithParam<ConfirmationCase> {};

TEST_P(ProcessConfirmation, RouteAndStatusBeforeConfirming)
{
    const ConfirmationCase& c = GetParam();
    EXPECT_EQ(confirmedRoute(c.answers), c.route);
    EXPECT_EQ(routeStatus(c.answers), c.status);
}

ProcessAnswers withoutPyro()
{
    // All else is answered, so the refusal alone must stop the confirmation. The status then lists
    // pyrometallurgy as still to answer and adds the reason.
    ProcessAnswers answers = answered(true, true, true, Level::ToCell);
    answers.pyro = false;
    return answers;
}

ProcessAnswers onlyDismantling()
{
    ProcessAnswers answers;
    // Choosing no dismantling is an answer, different from leaving the question open, so
    // dismantling must vanish from the status text.
    answers.dismantling = Level::None;
    return answers;
}

// The status joins open questions with commas and a final "and". The slag choice isn't among them,
// even when nothing is answered.
INSTANTIATE_TEST_SUITE_P(
    Answers, ProcessConfirmation,
    ::testing::Values(
        ConfirmationCase{"NothingAnswered", {}, std::nullopt,
                         "Still to answer: dismantling, thermal treatment, mechanical treatment and pyrometallurgy."},
        ConfirmationCase{"OnlyDismantling", onlyDismantling(), std::nullopt,
                         "Still to answer: thermal treatment, mechanical treatment and pyrometallurgy."},
        ConfirmationCase{"PyroOpen", withoutPyro(), std::nullopt,
                         "Still to answer: pyrometallurgy. A route without pyrometallurgy is not accepted."},
        ConfirmationCase{"Process1", answered(false, true, false, Level::ToModule), Route{4, false, Level::ToModule},
                         "Recycling process 1"},
        ConfirmationCase{"Process2", answered(true, false, true, Level::None), Route{5, true, Level::None},
                         "Recycling process 2"},
        ConfirmationCase{"Process3", answered(false, false, true, Level::ToCell), Route{1, true, Level::ToCell},
                         "Recycling process 3"},
        ConfirmationCase{"Process4", answered(true, true, false, Level::None), Route{7, false, Level::None},
                         "Recycling process 4"}),
    [](const ::testing::TestParamInfo<ConfirmationCase>& info) { return std::string(info.param.name); });

// A process window opens on the answers of the confirmed route, so that
// confirming again confirms the same route.
TEST(ProcessConfirmationRoundTrip, AnswersForEveryAcceptedRouteConfirmIt)
{
    // Process numbers start at 1, as 0 stands for a rejected route. Going through processes rather
    // than codes leaves out the routes that can't be confirmed.
    for (int process = 1; process <= processCount; ++process) {
        for (bool slag : {false, true}) {
            for (Level level : dismantlingLevels) {
                const Route route{processRouteCode(process), slag, level};
                EXPECT_EQ(confirmedRoute(answersFor(route)), route) << "process " << process;
            }
        }
    }
}

}  // namespace
}  // namespace vantrelrec
