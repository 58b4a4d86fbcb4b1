#include "probetargets.h"

namespace probetargets {
namespace {
Targets &table()
{
    static Targets targets;
    return targets;
}
} // namespace

const Targets &current()
{
    return table();
}

void set(const Targets &targets)
{
    table() = targets;
}

} // namespace probetargets
