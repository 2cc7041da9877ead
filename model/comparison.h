#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "model/recovery.h"
#include "model/routes.h"
#include "model/scenario.h"
#include "model/tables.h"
#include "model/targets.h"

namespace vantrelrec {

// One accepted process of a comparison: its scenario, the figures a results
// window shows for it, and the targets held against them.
struct ComparedRoute {
    Scenario scenario;
    Recovery recovered;
    std::vector<TargetCheck> targets;
    // The best total recovery rate of the comparison on that basis; ties
    // are all best.
    bool bestWholePack = false;
    bool bestRegulation = false;
};

// Every accepted process for one pack, with one slag choice and one
// dismantling level, in process order ("Recycling process 1" first).
struct RouteComparison {
    ConfirmedPack pack;
    bool slagToMineralHydro = false;
    DismantlingLevel dismantling = DismantlingLevel::None;
    std::array<ComparedRoute, processCount> routes;
};

RouteComparison compareRoutes(const ConfirmedPack& pack, bool slagToMineralHydro, DismantlingLevel dismantling);

// The pack and the choices in words: cell, configuration, slag choice and
// dismantling level.
std::string comparisonDescription(const RouteComparison& comparison);

// The row headings of the comparison's table, top to bottom, and the texts
// of process `process` (0..3) in the same rows: for every listed element its
// recycled weight, then its recovery rate; then each basis as its heading
// (no figure) and its initial weight, recycled weight and rate.
std::vector<std::string> comparisonRowHeadings(const RouteComparison& comparison);
std::vector<TableCell> comparisonColumn(const RouteComparison& comparison, std::size_t process);

// Where each basis stands in those rows: its heading, which has no figure,
// and its total recovery rate, the row whose best is marked.
struct BasisRows {
    std::size_t heading;
    std::size_t totalRate;
};
BasisRows wholePackRows(const RouteComparison& comparison);
BasisRows regulationRows(const RouteComparison& comparison);

// The whole table: the description, a header row of the processes, then
// every row with its heading.
FigureTable comparisonTable(const RouteComparison& comparison);

// The targets table: a header row of the processes, then one row per target
// ("Cobalt 90% by 31 December 2027") with each process's check.
FigureTable targetsTable(const RouteComparison& comparison);

// A target as a row heading: "Cobalt 90% by 31 December 2027".
std::string targetHeading(const RecoveryTarget& target);

}  // namespace vantrelrec
