#include "model/state.h"

namespace vantrelrec {

CalculationState& calculationState()
{
    static CalculationState state;
    return state;
}

}  // namespace vantrelrec
