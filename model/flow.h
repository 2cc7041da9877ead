#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/scenario.h"

namespace vantrelrec {

// The masses the material flow diagram shows for one element: what enters
// the route, and what each step collects, loses and recycles.
enum class FlowQuantity {
    Input,
    DismantlingLost,
    DismantlingRecycled,
    ThermalCollected,
    ThermalLost,
    MechanicalCollected,
    MechanicalRecycled,
    MechanicalLost,
    PyroCollected,
    PyroLost,
    MineralHydroCollected,
    MineralHydroRecycled,
    MineralHydroLost,
    MetalHydroCollected,
    MetalHydroRecycled,
    MetalHydroLost,
};

inline constexpr std::size_t flowQuantityCount = 16;

constexpr std::size_t quantityIndex(FlowQuantity quantity) { return static_cast<std::size_t>(quantity); }

// The order in which the window sets the percentage labels.
inline constexpr std::array<FlowQuantity, flowQuantityCount - 1> percentageOrder = {
    FlowQuantity::DismantlingRecycled,   FlowQuantity::DismantlingLost,      FlowQuantity::ThermalCollected,
    FlowQuantity::ThermalLost,           FlowQuantity::MechanicalCollected,  FlowQuantity::MechanicalLost,
    FlowQuantity::MechanicalRecycled,    FlowQuantity::PyroCollected,        FlowQuantity::PyroLost,
    FlowQuantity::MineralHydroCollected, FlowQuantity::MineralHydroLost,     FlowQuantity::MineralHydroRecycled,
    FlowQuantity::MetalHydroCollected,   FlowQuantity::MetalHydroLost,       FlowQuantity::MetalHydroRecycled,
};

// One box of the diagram and its percentage label.
struct FlowBox {
    double mass = 0.0;        // the number the box text denotes
    std::string text;         // the box text, truncated to two decimals
    std::string percentText;  // "83.63%" of the input; empty for the input itself
};

struct MaterialFlow {
    // By FlowQuantity; absent for the steps that the diagram does not show.
    std::array<std::optional<FlowBox>, flowQuantityCount> boxes;

    const std::optional<FlowBox>& operator[](FlowQuantity quantity) const { return boxes[quantityIndex(quantity)]; }
};

// Every box and percentage of element `element` (0..15) on the scenario's
// route. Each step truncates to two decimals and the next one computes
// from the shown number; a percentage of an input shown as "0" is "0%".
MaterialFlow materialFlow(const Scenario& scenario, int element);

// The step panels of the diagram.
enum class FlowPanel {
    Dismantle,
    Thermal,
    Mechanical,
    Pyro,
    MineralHydro,
    MetalHydro,
};

inline constexpr std::size_t flowPanelCount = 6;

constexpr std::size_t panelIndex(FlowPanel panel) { return static_cast<std::size_t>(panel); }

// Each step as the diagram labels it, on one line, by FlowPanel.
inline constexpr std::array<std::string_view, flowPanelCount> flowStepNames = {
    "dismantling",    "Thermal treatment",         "Mechanical treatment",
    "Pyrometallurgy", "Hydrometallurgy (mineral)", "Hydrometallurgy (metal)",
};

// The step a box belongs to, named as the diagram labels it, and what the
// step does with the box's mass, as the legend says.
struct FlowBoxName {
    std::string_view step;
    std::string_view quantity;
};

FlowBoxName flowBoxName(FlowQuantity quantity);

// Width of each step panel in base pixels, by FlowPanel: the placements
// below set the shown steps side by side by these widths.
inline constexpr std::array<int, flowPanelCount> panelWidths = {175, 211, 211, 247, 256, 331};

// Which steps the diagram shows for a route, by FlowPanel:
// dismantling when there is a level, the route's steps, and on a route with
// pyrometallurgy the mineral hydrometallurgy only when the slag goes there.
std::array<bool, flowPanelCount> shownSteps(const Route& route);

// Where a step panel stands in the drawing area, in base pixels.
struct PanelPlacement {
    bool visible = false;
    int x = 0;
    int y = 0;
};

// Placement of the six step panels, by FlowPanel. The shown steps stand side
// by side on the top row after the input panel, metal hydrometallurgy below
// pyrometallurgy; a hidden panel keeps its design position.
std::array<PanelPlacement, flowPanelCount> panelPlacements(const Route& route);

}  // namespace vantrelrec
