// What the windows show for every scenario, reached the way the windows
// reach it: the pack confirmed as the battery window confirms it, the route
// from the process window's answers, each figure the model's own text. One
// tab-separated record per line, for cli_test.py to hold the command line's
// output against:
//   S  cell  configuration  process name  slag (0/1)  level (0..2)  cell index  configuration index
//   R  element  initial  rate  recycled        (a results row)
//   B  heading  initial  recycled  percent     (a basis, whole pack first)
//   F  element  step  quantity  mass  percent  (a flow box, in diagram order)

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/flow.h"
#include "model/inventory.h"
#include "model/recovery.h"
#include "model/routes.h"

using namespace vantrelrec;

namespace {

void field(std::string_view text)
{
    // A tab or line break in a text would break the records apart.
    if (text.find_first_of("\t\r\n") != std::string_view::npos) {
        std::fprintf(stderr, "text with a tab or line break: %.*s\n", static_cast<int>(text.size()), text.data());
        std::exit(1);
    }
    std::fputc('\t', stdout);
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void basis(std::string_view heading, const RecoveryBasis& b)
{
    std::fputc('B', stdout);
    field(heading);
    field(b.initialMassText);
    field(b.recycledMassText);
    field(b.percentText);
    std::fputc('\n', stdout);
}

}  // namespace

int main()
{
    for (std::size_t cell = 0; cell < cellCount; ++cell) {
        for (std::size_t configuration = 0; configuration < packConfigurationCount; ++configuration) {
            const ConfirmedPack pack = confirmPack(cell, configuration);
            for (bool thermal : {false, true}) {
                for (bool mechanical : {false, true}) {
                    for (bool slag : {false, true}) {
                        for (DismantlingLevel level : dismantlingLevels) {
                            ProcessAnswers answers;
                            answers.dismantling = level;
                            answers.thermal = thermal;
                            answers.mechanical = mechanical;
                            answers.pyro = true;
                            answers.slagToMineralHydro = slag;
                            const std::optional<Route> route = confirmedRoute(answers);
                            if (!route) {
                                std::fprintf(stderr, "answers with pyrometallurgy confirm no route\n");
                                return 1;
                            }
                            const Scenario scenario{pack, *route};
                            std::fputc('S', stdout);
                            field(cellCatalogue()[cell].name);
                            field(packConfigurations()[configuration].name);
                            field(processName(route->code));
                            field(slag ? "1" : "0");
                            field(std::to_string(static_cast<int>(level)));
                            field(std::to_string(cell));
                            field(std::to_string(configuration));
                            std::fputc('\n', stdout);

                            const Recovery recovered = recovery(scenario);
                            for (const RecoveryRow& row : recovered.rows) {
                                std::fputc('R', stdout);
                                field(row.label);
                                field(row.initialMassText);
                                field(row.rateText);
                                field(row.recycledMassText);
                                std::fputc('\n', stdout);
                            }
                            basis(wholePackHeading, recovered.wholePack);
                            basis(regulationHeading, recovered.regulation);

                            for (const RecoveryRow& row : recovered.rows) {
                                const MaterialFlow flow = materialFlow(scenario, row.element);
                                for (std::size_t q = 0; q < flowQuantityCount; ++q) {
                                    if (!flow.boxes[q]) {
                                        continue;
                                    }
                                    const FlowBoxName name = flowBoxName(static_cast<FlowQuantity>(q));
                                    std::fputc('F', stdout);
                                    field(row.label);
                                    field(name.step);
                                    field(name.quantity);
                                    field(flow.boxes[q]->text);
                                    field(flow.boxes[q]->percentText);
                                    std::fputc('\n', stdout);
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
