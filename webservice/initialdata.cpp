#include "initialdata.h"

#include "storage/datacenters.h"

InitialData::InitialData() : datacenters(std::make_shared<Datacenters>()) {}
