/*
 * Translates between the words of the command line and the model's scenarios. Each option has a
 * table of choices in the same order as the model's own list, so the index that findChoice()
 * returns can be used directly to pick the cell, level or process in scenarioOf(). The tables are
 * built on first use and returned by reference, and they hold views, so the texts they refer to
 * must live as long as the tables do. everyScenario() walks the same tables to list every
 * combination of indices.
 */
#include "cli/choices.h"

#include "model/cells.h"
#include "model/csv.h"
#include "model/inventory.h"
#include "model/pack.h"
#include "model/routes.h"

namespace vantrelrec::cli {

namespace {

// Case-insensitive for ASCII letters only: every key and name is ASCII, and
// the locale has no say in what a script's argument means.
bool sameText(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    // Only A to Z change, as in 'G' - 'A' + 'a' = 'g'; digits, hyphens and bytes beyond ASCII are
    // compared as they are.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

const std::array<Choice, 5>& cellChoices()
{
    // Keys are paired with catalogue entries by position, so a change in the number of cells stops
    // the build until this table is brought into line.
    static_assert(cellCount == 5);
    static const std::array<Choice, 5> choices = {{
        {"lg-m50", cellCatalogue()[0].name},
        {"samsung-48g", cellCatalogue()[1].name},
        {"samsung-50e", cellCatalogue()[2].name},
        {"sony-52em", cellCatalogue()[3].name},
        {"sony-50el", cellCatalogue()[4].name},
    }};
    return choices;
}

const std::array<Choice, 2>& configurationChoices()
{
    static_assert(packConfigurationCount == 2);
    static const std::array<Choice, 2> choices = {{
        {"zoe", packConfigurations()[0].name},
        {"ego", packConfigurations()[1].name},
    }};
    return choices;
}

const std::array<Choice, 4>& processChoices()
{
    static_assert(processCount == 4);
    // Key and name are equal, which makes validValues() list the bare numbers only.
    static const std::array<Choice, 4> choices = {{{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}}};
    return choices;
}

// Works backwards from the route code to the answers that lead to it. The slag and dismantling
// values only fill the Route, since just the thermal and mechanical answers are read; an answer
// that is absent counts as a step not taken.
std::string processSteps(int number)
{
    const ProcessAnswers answers = answersFor(Route{processRouteCode(number), false, DismantlingLevel::None});
    std::string steps;
    if (answers.thermal.value_or(false)) {
        steps += "thermal treatment, ";
    }
    if (answers.mechanical.value_or(false)) {
        steps += "mechanical treatment, ";
    }
    return steps + "pyrometallurgy";
}

const std::array<Choice, 2>& slagChoices()
{
    // The position carries the meaning: scenarioOf() takes index 1 as sending the slag to mineral
    // hydrometallurgy.
    static const std::array<Choice, 2> choices = {{{slagWords[0], slagWords[0]}, {slagWords[1], slagWords[1]}}};
    return choices;
}

const std::array<Choice, 3>& dismantlingChoices()
{
    // An index found among the words is later used in dismantlingLevels, so the two lists must
    // have the same length.
    static_assert(dismantlingLevels.size() == dismantlingWords.size());
    static const std::array<Choice, 3> choices = {{{dismantlingWords[0], dismantlingWords[0]},
                                                   {dismantlingWords[1], dismantlingWords[1]},
                                                   {dismantlingWords[2], dismantlingWords[2]}}};
    return choices;
}

// The first match in table order wins, and text that matches neither a key nor a name gives no
// value. "LG-M50" gives 0 among the cells, because case is ignored.
template <std::size_t N>
std::optional<std::size_t> findChoice(const std::array<Choice, N>& choices, std::string_view text)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (sameText(text, choices[i].key) || sameText(text, choices[i].name)) {
            return i;
        }
    }
    return std::nullopt;
}

template <std::size_t N>
std::string validValues(const std::array<Choice, N>& choices)
{
    std::string keys;
    std::string names;
    for (const Choice& choice : choices) {
        if (!keys.empty()) {
            keys += ", ";
        }
        keys += choice.key;
        // Names that repeat their key are left out. When every name does, as in the process table,
        // the result is "1, 2, 3, 4" with no part in brackets.
        if (choice.name != choice.key) {
            if (!names.empty()) {
                names += ", ";
            }
            names += '"';
            names += choice.name;
            names += '"';
        }
    }
    return names.empty() ? keys : keys + " (or by name: " + names + ")";
}

// The header only declares these templates, so other files can link only to the sizes instantiated
// here. A table of a new size needs its own two lines.
template std::optional<std::size_t> findChoice(const std::array<Choice, 5>&, std::string_view);
template std::optional<std::size_t> findChoice(const std::array<Choice, 4>&, std::string_view);
template std::optional<std::size_t> findChoice(const std::array<Choice, 3>&, std::string_view);
template std::optional<std::size_t> findChoice(const std::array<Choice, 2>&, std::string_view);
template std::string validValues(const std::array<Choice, 5>&);
template std::string validValues(const std::array<Choice, 4>&);
template std::string validValues(const std::array<Choice, 3>&);
template std::string validValues(const std::array<Choice, 2>&);

std::vector<ScenarioChoice> everyScenario()
{
    std::vector<ScenarioChoice> all;
    // 5 × 2 × 4 × 2 × 3 = 240 entries, reserved at once so that the vector does not grow in the
    // loops.
    all.reserve(cellChoices().size() * configurationChoices().size() * processChoices().size() *
                slagChoices().size() * dismantlingChoices().size());
    for (std::size_t cell = 0; cell < cellChoices().size(); ++cell) {
        for (std::size_t configuration = 0; configuration < configurationChoices().size(); ++configuration) {
            for (std::size_t process = 0; process < processChoices().size(); ++process) {
                for (std::size_t slag = 0; slag < slagChoices().size(); ++slag) {
                    for (std::size_t level = 0; level < dismantlingChoices().size(); ++level) {
                        // The nesting fixes each scenario's position: process index 1, slag 0 and
                        // level 2 of the first cell and configuration land at (1 × 2 + 0) × 3 + 2
                        // = 8.
                        all.push_back({cell, configuration, process, slag, level});
                    }
                }
            }
        }
    }
    return all;
}

Scenario scenarioOf(const ScenarioChoice& choice)
{
    Route route;
    // The choice counts processes from 0, the model from 1.
    route.code = processRouteCode(static_cast<int>(choice.process) + 1);
    route.slagToMineralHydro = choice.slag == 1;
    // at() throws for an index outside the list instead of reading past it.
    route.dismantling = dismantlingLevels.at(choice.dismantling);
    return {confirmPack(choice.cell, choice.configuration), route};
}

}  // namespace vantrelrec::cli
