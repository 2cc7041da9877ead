#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/scenario.h"

namespace vantrelrec::cli {

// One value an option takes: the short key a script types, and the name the
// tool shows, which the option accepts as well (both without regard to case).
struct Choice {
    std::string_view key;
    std::string_view name;
};

// The cells in catalogue order; each name is the catalogue's.
const std::array<Choice, 5>& cellChoices();

// The pack configurations in catalogue order.
const std::array<Choice, 2>& configurationChoices();

// Recycling process 1..4, as the route messages number them.
const std::array<Choice, 4>& processChoices();

// The steps of recycling process `number` (1..4) before hydrometallurgy, in
// words: "mechanical treatment, pyrometallurgy".
std::string processSteps(int number);

// Where the slag of pyrometallurgy goes: "no" keeps it out of mineral
// hydrometallurgy, "yes" sends it there.
const std::array<Choice, 2>& slagChoices();

// Dismantling before the route, by DismantlingLevel.
const std::array<Choice, 3>& dismantlingChoices();

// The index of the choice that `text` names, by key or by name.
template <std::size_t N>
std::optional<std::size_t> findChoice(const std::array<Choice, N>& choices, std::string_view text);

// The valid values of an option, for help texts and error lines:
// "lg-m50, samsung-48g, ..." and, where names differ from keys, the names.
template <std::size_t N>
std::string validValues(const std::array<Choice, N>& choices);

// One point of the scenario space, as indices into the choices above.
struct ScenarioChoice {
    std::size_t cell = 0;
    std::size_t configuration = 0;
    std::size_t process = 0;  // 0..3 for recycling process 1..4
    std::size_t slag = 0;
    std::size_t dismantling = 0;

    bool operator==(const ScenarioChoice&) const = default;
};

// Every scenario: cell, configuration, process, slag and dismantling level,
// the last varying fastest.
std::vector<ScenarioChoice> everyScenario();

// The pack confirmed and the route chosen, as the battery and process
// windows confirm them.
Scenario scenarioOf(const ScenarioChoice& choice);

}  // namespace vantrelrec::cli
