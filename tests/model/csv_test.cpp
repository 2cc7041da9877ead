// The CSV files the windows and the command line write of one scenario:
// their columns, their records against the model's own texts, and tables of
// uneven rows made even.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/csv.h"
#include "model/flow.h"
#include "model/inventory.h"
#include "model/recovery.h"
#include "model/routes.h"

namespace vantrelrec {
namespace {

// Splits on CRLF alone, so the records come back without their terminator and a bare newline stays
// inside its record. Text after the last CRLF is not returned.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> found;
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        found.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    // After the loop, start sits just past the last CRLF, so it equals the size only if nothing
    // follows. Empty text passes too, as 0 == 0, and gives no records. EXPECT is needed here
    // because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(start, text.size()) << "the last record ends with CRLF";
    return found;
}

// One scenario and the text each of its records must begin with. The prefix ends in a comma, so
// the record's own columns can be appended directly.
struct ScenarioCase {
    std::size_t cell;
    std::size_t configuration;
    int process;
    bool slag;
    DismantlingLevel level;
    std::string prefix;
};

class ScenarioCsv : public ::testing::TestWithParam<ScenarioCase> {
protected:
    // The process number is turned into a route code here, while the prefix holds the process
    // number itself. The two differ: route code 1 is described as process 3.
    Scenario scenario() const
    {
        const ScenarioCase& c = GetParam();
        return {confirmPack(c.cell, c.configuration), {processRouteCode(c.process), c.slag, c.level}};
    }
};

TEST_P(ScenarioCsv, ResultsHoldEveryRowAndBothBasesAsShown)
{
    const Recovery recovered = recovery(scenario());
    const std::vector<std::string> records = lines(resultsCsv(scenario()));
    // One header, one record for each recovery row and two closing basis records. The assertion
    // stops the test before the indexing below could run past a shorter result.
    ASSERT_EQ(records.size(), 1 + recovered.rows.size() + 2);
    EXPECT_EQ(records[0], resultsCsvHeader);
    for (std::size_t i = 0; i < recovered.rows.size(); ++i) {
        const RecoveryRow& row = recovered.rows[i];
        EXPECT_EQ(records[i + 1], GetParam().prefix + std::string(row.label) + "," + row.initialMassText + "," +
                                      row.recycledMassText + "," + row.rateText);
    }
    const RecoveryBasis& whole = recovered.wholePack;
    const RecoveryBasis& regulation = recovered.regulation;
    EXPECT_EQ(records[records.size() - 2], GetParam().prefix + "Based on whole battery pack:," + whole.initialMassText +
                                               "," + whole.recycledMassText + "," + whole.percentText);
    EXPECT_EQ(records.back(), GetParam().prefix + "Acc. to regulation 2012/493/EC:," + regulation.initialMassText +
                                  "," + regulation.recycledMassText + "," + regulation.percentText);
}

TEST_P(ScenarioCsv, FlowsHoldEveryBoxOfEveryListedElement)
{
    const std::vector<std::string> records = lines(flowsCsv(scenario()));
    EXPECT_EQ(records.at(0), flowsCsvHeader);
    // Runs on across all elements and starts at 1 to pass over the header, so the boxes of one
    // element must directly follow those of the one before.
    std::size_t at = 1;
    for (int element : listedElements(scenario().pack)) {
        for (const TableRow& box : flowRows(materialFlow(scenario(), element))) {
            std::string expected = GetParam().prefix + std::string(elementLabel(element));
            for (const TableCell& cell : box) {
                expected += "," + cell.text;
            }
            if (box.size() == 3) {
                expected += ",";  // the input has no percentage
            }
            ASSERT_LT(at, records.size());
            EXPECT_EQ(records[at++], expected);
        }
    }
    // Catches surplus records at the end, which the loop would never reach.
    EXPECT_EQ(at, records.size());
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, ScenarioCsv,
    ::testing::Values(ScenarioCase{0, 0, 1, false, DismantlingLevel::None, "LG INR21700 M50,Renault ZOE,1,no,none,"},
                      ScenarioCase{1, 1, 2, true, DismantlingLevel::ToCell,
                                   "Samsung INR21700 48G,e. GO.,2,yes,cell,"},
                      ScenarioCase{4, 0, 4, false, DismantlingLevel::ToModule,
                                   "Sony 21700 50EL,Renault ZOE,4,no,module,"}));

TEST(TableCsv, FillsShortRowsAndQuotesWhatNeedsIt)
{
    const FigureTable table = {{{"", CellKind::Text}, {"a", CellKind::Text}, {"b", CellKind::Text}},
                               {{"Based on whole battery pack:", CellKind::Text}},
                               {{"x, y", CellKind::Text}, {"1.5", CellKind::Mass}, {"83.6%", CellKind::Rate}}};
    // The table is three cells wide, so the one-cell row gets two commas. Only "x, y" is quoted,
    // because its own comma would otherwise split it.
    EXPECT_EQ(tableCsv(table), ",a,b\r\nBased on whole battery pack:,,\r\n\"x, y\",1.5,83.6%\r\n");
    EXPECT_EQ(tableCsv({}), "");
}

}  // namespace
}  // namespace vantrelrec
