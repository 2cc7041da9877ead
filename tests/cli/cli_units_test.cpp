// The pieces of vantrelrec-cli that its real output never exercises in
// full: CSV quoting (no figure or name of the tool holds a comma or a
// quote), the value look-up and the scenario space.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "cli/choices.h"
#include "cli/csv.h"
#include "model/routes.h"

namespace vantrelrec::cli {
namespace {

// The raw text of one field and the exact characters expected for it in the CSV output.
struct QuotedField {
    std::string field;
    std::string written;
};

class CsvField : public ::testing::TestWithParam<QuotedField> {};

TEST_P(CsvField, IsQuotedOnlyWhereRfc4180AsksForIt)
{
    // The leading "x" shows that the field is appended and that what the string already holds is
    // kept.
    std::string out = "x";
    appendCsvField(out, GetParam().field);
    EXPECT_EQ(out, "x" + GetParam().written);
}

// Spaces, percent signs and bytes beyond ASCII call for no quotes. A comma, a quote, a line feed
// or a carriage return does, and each quote inside is doubled, so a lone quote is written as four.
INSTANTIATE_TEST_SUITE_P(Fields, CsvField,
                         ::testing::Values(QuotedField{"", ""}, QuotedField{"83.6%", "83.6%"},
                                           QuotedField{"e. GO.", "e. GO."}, QuotedField{" lead", " lead"},
                                           QuotedField{"a,b", "\"a,b\""}, QuotedField{"say \"hi\"", "\"say \"\"hi\"\"\""},
                                           QuotedField{"\"", "\"\"\"\""}, QuotedField{"two\nlines", "\"two\nlines\""},
                                           QuotedField{"cr\r", "\"cr\r\""}, QuotedField{"\xC3\x97", "\xC3\x97"}));

// An empty field leaves nothing between its commas, and a record of one field has no comma. The
// second call continues the same string, so each record must bring its own line end.
TEST(CsvRecord, SeparatesByCommasAndEndsWithCrLf)
{
    std::string out;
    appendCsvRecord(out, {"a", "", "b,c", "d"});
    appendCsvRecord(out, {"only"});
    EXPECT_EQ(out, "a,,\"b,c\",d\r\nonly\r\n");
}

TEST(Choices, FoundByKeyOrNameWithoutRegardToCase)
{
    for (std::size_t i = 0; i < cellChoices().size(); ++i) {
        const Choice& cell = cellChoices()[i];
        EXPECT_EQ(findChoice(cellChoices(), cell.key), i);
        EXPECT_EQ(findChoice(cellChoices(), cell.name), i);
        std::string upper(cell.key);
        for (char& c : upper) {
            // Changes ASCII letters only, independent of the locale; digits and hyphens in a key
            // stay as they are.
            c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        }
        EXPECT_EQ(findChoice(cellChoices(), upper), i);
    }
    EXPECT_EQ(findChoice(configurationChoices(), "E. go."), 1u);
    EXPECT_EQ(findChoice(configurationChoices(), "RENAULT zoe"), 0u);
    // A look-up takes neither a part of a key or name, nor surrounding spaces, nor an underscore
    // in place of a hyphen.
    for (const char* wrong : {"", "lg", "lg-m50 ", " lg-m50", "lg_m50", "LG INR21700"}) {
        EXPECT_FALSE(findChoice(cellChoices(), wrong)) << wrong;
    }
    // A process is not found by zero, nor by a number with a leading zero.
    EXPECT_FALSE(findChoice(processChoices(), "0"));
    EXPECT_FALSE(findChoice(processChoices(), "01"));
}

// One set collects the keys and names of cells and configurations alike, so the test also fails
// when the key of one entry equals the name of another.
TEST(Choices, EveryKeyAndNameIsOneChoiceOnly)
{
    std::set<std::string> seen;
    for (const Choice& c : cellChoices()) {
        EXPECT_TRUE(seen.insert(std::string(c.key)).second);
        EXPECT_TRUE(seen.insert(std::string(c.name)).second);
    }
    for (const Choice& c : configurationChoices()) {
        EXPECT_TRUE(seen.insert(std::string(c.key)).second);
        EXPECT_TRUE(seen.insert(std::string(c.name)).second);
    }
}

// Configurations list their keys and then their quoted names, while dismantling levels list keys
// alone.
TEST(Choices, ValidValuesNameKeysAndNames)
{
    EXPECT_EQ(validValues(configurationChoices()), "zoe, ego (or by name: \"Renault ZOE\", \"e. GO.\")");
    EXPECT_EQ(validValues(dismantlingChoices()), "none, module, cell");
}

TEST(CliScenarioSpace, HoldsEveryCombinationOnceInCatalogueOrder)
{
    const std::vector<ScenarioChoice> all = everyScenario();
    // 5 cells × 2 configurations × 4 processes × 2 slag choices × 3 dismantling levels make 240.
    // ASSERT ends the test here if the count is wrong.
    ASSERT_EQ(all.size(), 240u);
    std::set<std::tuple<std::size_t, std::size_t, std::size_t, std::size_t, std::size_t>> distinct;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const ScenarioChoice& s = all[i];
        distinct.insert({s.cell, s.configuration, s.process, s.slag, s.dismantling});
        if (i > 0) {
            const ScenarioChoice& p = all[i - 1];
            // The tuples compare from left to right, so the cell changes slowest and the
            // dismantling level fastest. A strict increase also rules out a repeated neighbour.
            EXPECT_LT(std::tie(p.cell, p.configuration, p.process, p.slag, p.dismantling),
                      std::tie(s.cell, s.configuration, s.process, s.slag, s.dismantling));
        }
    }
    EXPECT_EQ(distinct.size(), 240u);
}

// The process index starts at 0 and the process name at 1, hence the + 1. Cell and configuration
// keep their defaults, as only the route is checked.
TEST(CliScenarioSpace, EachProcessIsTheAcceptedRouteOfThatNumber)
{
    for (std::size_t process = 0; process < processChoices().size(); ++process) {
        ScenarioChoice choice;
        choice.process = process;
        choice.slag = 1;
        choice.dismantling = 2;
        const Scenario scenario = scenarioOf(choice);
        EXPECT_TRUE(isAcceptedRoute(scenario.route.code));
        EXPECT_EQ(processName(scenario.route.code), "Recycling process " + std::to_string(process + 1));
        EXPECT_TRUE(scenario.route.slagToMineralHydro);
        EXPECT_EQ(scenario.route.dismantling, DismantlingLevel::ToCell);
    }
}

TEST(Choices, ProcessStepsFollowTheRouteOfEachNumber)
{
    EXPECT_EQ(processSteps(1), "mechanical treatment, pyrometallurgy");
    EXPECT_EQ(processSteps(2), "thermal treatment, pyrometallurgy");
    EXPECT_EQ(processSteps(3), "pyrometallurgy");
    EXPECT_EQ(processSteps(4), "thermal treatment, mechanical treatment, pyrometallurgy");
    for (int number = 1; number <= 4; ++number) {
        const int code = processRouteCode(number);
        // The steps in words must agree with the route code built from the flags: thermal
        // treatment belongs to processes 2 and 4, mechanical treatment to 1 and 4. The first flag
        // of routeCode stands for thermal and the second for mechanical treatment.
        EXPECT_EQ(processSteps(number).find("thermal") != std::string::npos, code == routeCode(true, false, true) ||
                                                                               code == routeCode(true, true, true));
        EXPECT_EQ(processSteps(number).find("mechanical") != std::string::npos,
                  code == routeCode(false, true, true) || code == routeCode(true, true, true));
    }
}

}  // namespace
}  // namespace vantrelrec::cli
