#include "engineglobals.h"

#include "didezerura/engine.h"
#include "didezerura/pingprotocols.h"
#include "didezerura/testing.h"

void resetEngineGlobals()
{
    using namespace didezerura;
    testing::reset();
    UpperPingProtocols::m_user_protocols = UpperPingProtocols::Auto;
    UpperPingProtocols::m_remote_protocols = UpperPingProtocols::Auto;
    LowerPingProtocols::m_user_protocols = LowerPingProtocols::Auto;
    LowerPingProtocols::m_remote_protocols = LowerPingProtocols::Auto;
    quorvan_webservice_on_alert_received = nullptr;
    quorvan_webservice_on_authentication_expired = nullptr;
}
