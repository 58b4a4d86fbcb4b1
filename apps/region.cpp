#include "region.h"

std::shared_ptr<Region> Region::default_region()
{
    static const auto region = std::make_shared<Region>();
    return region;
}
