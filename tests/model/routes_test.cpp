#include "model/routes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace vantrelrec {
namespace {

struct RouteCase {
    bool thermal;
    bool mechanical;
    bool pyro;
    int code;
    int number;
    const char* message;
};

constexpr const char* rejected = "This process is still under developing! \n Please re-select!";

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
    EXPECT_EQ(routeNumber(code), c.number);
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
    EXPECT_NE(message.find("developing! \n Please"), std::string::npos);
    EXPECT_EQ(message.size(), 59u);
}

TEST(RouteMessages, PyrometallurgyExplanation)
{
    EXPECT_EQ(pyroExplanation,
              "Currently, Pyrometallurgy is still needed before hydrometallurgy in order to remove undesicred "
              "impurities. \n Therefore, Pyrometallurgy must be selected!");
}

TEST(RouteMessages, CodesOutsideTheTableAreRejected)
{
    for (int code : {-1, 8, 100}) {
        EXPECT_FALSE(isAcceptedRoute(code)) << code;
        EXPECT_EQ(routeNumber(code), 0) << code;
        EXPECT_EQ(routeMessage(code), rejected) << code;
    }
}

struct LevelCase {
    bool no;
    bool module;
    bool cell;
    std::int32_t previous;
    std::int32_t level;
};

void PrintTo(const LevelCase& c, std::ostream* os)
{
    *os << "no " << c.no << " module " << c.module << " cell " << c.cell << " previous " << c.previous;
}

class DismantlingLevel : public ::testing::TestWithParam<LevelCase> {};

TEST_P(DismantlingLevel, FromTheCheckedButtons)
{
    const LevelCase& c = GetParam();
    EXPECT_EQ(dismantlingLevel(c.no, c.module, c.cell, c.previous), c.level);
}

INSTANTIATE_TEST_SUITE_P(Answers, DismantlingLevel,
                         ::testing::Values(LevelCase{true, false, false, 2, 0},
                                           LevelCase{false, true, false, 0, 1},
                                           LevelCase{false, false, true, 0, 2},
                                           // No outranks a level button, module level outranks cell level.
                                           LevelCase{true, true, false, 2, 0},
                                           LevelCase{false, true, true, 0, 1},
                                           // Unanswered keeps the level of the last confirmation.
                                           LevelCase{false, false, false, 0, 0},
                                           LevelCase{false, false, false, 1, 1},
                                           LevelCase{false, false, false, 2, 2}));

struct ConfirmationCase {
    const char* name;
    ProcessAnswers answers;
    std::int32_t cas;
    std::int32_t dismant;
    bool hydrononmetal;
};

void PrintTo(const ConfirmationCase& c, std::ostream* os) { *os << c.name; }

class ProcessConfirmation : public ::testing::TestWithParam<ConfirmationCase> {};

// The state before every case: route 5 with slag and cell-level dismantling.
TEST_P(ProcessConfirmation, WritesRouteSlagAndLevel)
{
    CalculationState before;
    before.cas = 5;
    before.dismant = 2;
    before.hydrononmetal = true;
    before.metal[5] = 1000.0;
    before.packmetal[packLevelSteelSlot] = 52.0;

    const ConfirmationCase& c = GetParam();
    const CalculationState after = confirmProcess(before, c.answers);
    EXPECT_EQ(after.cas, c.cas);
    EXPECT_EQ(after.dismant, c.dismant);
    EXPECT_EQ(after.hydrononmetal, c.hydrononmetal);
    EXPECT_EQ(after.metal, before.metal);
    EXPECT_EQ(after.packmetal, before.packmetal);
}

// Answers: thermal, mechanical, pyro, slag, dismantling No, module level, cell level.
INSTANTIATE_TEST_SUITE_P(
    Answers, ProcessConfirmation,
    ::testing::Values(
        ConfirmationCase{"NothingAnswered", {}, 0, 2, true},
        ConfirmationCase{"RejectedKeepsSlagButWritesLevel", {true, true, false, false, true, false, false}, 6, 0, true},
        ConfirmationCase{"RejectedIgnoresTheSlagBox", {false, true, false, false, false, true, false}, 2, 1, true},
        ConfirmationCase{"AcceptedWithSlag", {false, false, true, true, true, false, false}, 1, 0, true},
        ConfirmationCase{"AcceptedWithoutSlagClearsIt", {true, true, true, false, false, false, true}, 7, 2, false},
        ConfirmationCase{"AcceptedWithLevelUnanswered", {false, true, true, false, false, false, false}, 4, 2, false},
        ConfirmationCase{"ThermalAndPyro", {true, false, true, true, false, true, false}, 5, 1, true}),
    [](const ::testing::TestParamInfo<ConfirmationCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantrelrec
