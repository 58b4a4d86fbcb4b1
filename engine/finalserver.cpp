#include "finalserver.h"

#include "core/initialdata.h"

FinalServer::FinalServer(const InitialFinalServer &record)
    : id(record.id), name(record.name), alias(record.alias), group(record.group), country(record.countryCode),
      continent(record.continent), cdn(record.cdn != 0)
{
}
