#include "../emulated/recordingcom.h"

namespace platform {

std::shared_ptr<Com> DefaultBacking<Com>::create()
{
    return std::make_shared<RecordingCom>();
}

} // namespace platform
