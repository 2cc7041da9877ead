/*
 * Lists the elements whose mass is not exactly zero, in ascending order, so recovery can divide by
 * each listed mass.
 */
#include "model/scenario.h"


namespace vantrelrec {

std::vector<int> listedElements(const ConfirmedPack& pack)
{
    std::vector<int> listed;
    for (int element = 0; element < elementCount; ++element) {
        if (pack.masses[static_cast<std::size_t>(element)] != 0.0) {
            listed.push_back(element);
        }
    }
    return listed;
}

}  // namespace vantrelrec
