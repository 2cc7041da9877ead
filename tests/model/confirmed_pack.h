#pragma once

#include "model/inventory.h"
#include "model/scenario.h"

namespace vantrelrec {

// The LG cell in the Renault ZOE pack.
inline Scenario lgZoe() { return {confirmPack(0, 0), {}}; }


}  // namespace vantrelrec
