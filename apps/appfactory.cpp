#include "appfactory.h"

#include "app.h"
#include "overwatch.h"

#include "core/initialdata.h"
#include "core/log.h"

#include <exception>

App *createApp(const InitialApp &info, std::shared_ptr<Datacenters> datacenters, QObject *parent)
{
    try {
        switch (info.id) {
        case 33: return new Overwatch(info, std::move(datacenters), parent);
        case 790:
        case 1217: return new Overwatch2(info, std::move(datacenters), parent);
        default: return new App(info, std::move(datacenters), parent);
        }
    } catch (const std::exception &error) {
        log_error(std::string("[AppFactory] finished with exception: ") + error.what());
    }
    return nullptr;
}
