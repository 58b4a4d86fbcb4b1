#include "finalserver.h"

#include "core/initialdata.h"

#include <utility>

FinalServer::FinalServer(const InitialFinalServer &record)
    : id(record.id), name(record.name), alias(record.alias), group(record.group), country(record.countryCode),
      continent(record.continent), cdn(record.cdn != 0)
{
}

FinalServer::FinalServer(std::int32_t id, QString name, didezerura::QUORVAN_CONTINENT continent)
    : id(id), name(std::move(name)), continent(continent), cdn(false)
{
}
