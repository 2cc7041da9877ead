/*
 * Checks the element catalogue by index: each label in order, and the split at 13 between cell
 * materials and module or pack materials. The named module element constants are looked up by
 * label, so reordering the catalogue without moving them fails.
 */
#include "model/elements.h"

#include <gtest/gtest.h>

namespace vantrelrec {
namespace {

TEST(ElementCatalogueTest, LabelsRunFromSteelHousingToModuleCopper)
{
    const char* expected[elementCount] = {
        "steel housing", "Al housing", "Cu foil", "Al foil", "Li", "Co", "Ni", "Mn", "Al (NCA)", "Fe (LFP)",
        "C", "Si", "Ti (LTO)", "Al (module/pack)", "Steel (module/pack)", "Cu (module/pack)"};
    for (int element = 0; element < elementCount; ++element) {
        EXPECT_EQ(elementLabel(element), expected[element]);
        EXPECT_EQ(isModuleElement(element), element >= 13);
    }
    EXPECT_EQ(elementLabel(modulePackAluminumElement), "Al (module/pack)");
    EXPECT_EQ(elementLabel(modulePackSteelElement), "Steel (module/pack)");
    EXPECT_EQ(elementLabel(modulePackCopperElement), "Cu (module/pack)");
}

}  // namespace
}  // namespace vantrelrec
