/*
 * Holds the display labels of the inventory elements, in Element order, and looks them up by
 * index.
 */
#include "model/elements.h"

namespace vantrelrec {

namespace {

constexpr std::array<std::string_view, elementCount> labels = {
    "steel housing", "Al housing", "Cu foil",          "Al foil",
    "Li",            "Co",         "Ni",               "Mn",
    "Al (NCA)",      "Fe (LFP)",   "C",                "Si",
    "Ti (LTO)",      "Al (module/pack)", "Steel (module/pack)", "Cu (module/pack)",
};

}  // namespace

// The cast turns a negative index into a huge one, so .at throws std::out_of_range for it too.
std::string_view elementLabel(int element) { return labels.at(static_cast<std::size_t>(element)); }

}  // namespace vantrelrec
