#pragma once

#include <string>
#include <string_view>

#include "model/scenario.h"

namespace vantrelrec {

// The dismantling level in words: "no dismantling", "dismantling to module
// level" or "dismantling to cell level".
std::string_view dismantlingDescription(DismantlingLevel level);

// The scenario in words, as results and flow windows name it: cell,
// configuration, process, slag choice and dismantling level.
std::string scenarioDescription(const Scenario& scenario);

// The same words for a pack and the choices every process shares, without
// a process: cell, configuration, slag choice and dismantling level.
std::string packChoicesDescription(const ConfirmedPack& pack, bool slagToMineralHydro, DismantlingLevel dismantling);

}  // namespace vantrelrec
