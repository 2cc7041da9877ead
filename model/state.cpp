/*
 * Provides the state shared across the run and lists its elements of nonzero mass.
 */
#include "model/state.h"

namespace vantrelrec {

CalculationState& calculationState()
{
    // Created on the first call and kept until exit, so returned references stay valid.
    static CalculationState state;
    return state;
}

std::vector<int> listedElements(const CalculationState& state)
{
    std::vector<int> listed;
    for (int element = 0; element < elementCount; ++element) {
        if (state.metal[static_cast<std::size_t>(element)] != 0.0) {
            listed.push_back(element);
        }
    }
    return listed;
}

}  // namespace vantrelrec
