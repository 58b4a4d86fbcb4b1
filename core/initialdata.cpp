#include "initialdata.h"

#include "datacenters.h"

InitialData::InitialData() : datacenters(std::make_shared<Datacenters>()) {}
InitialData::InitialData(const InitialData &other) = default;
InitialData::InitialData(InitialData &&other) noexcept = default;
InitialData::~InitialData() = default;
InitialData &InitialData::operator=(const InitialData &other) = default;
InitialData &InitialData::operator=(InitialData &&other) noexcept = default;

namespace {
// Lets the sign-in result travel as a queued signal argument.
const int initialDataMetaType = qRegisterMetaType<QSharedPointer<InitialData>>();
} // namespace
