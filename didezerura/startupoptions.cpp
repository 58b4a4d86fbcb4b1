#include "startupoptions.h"

namespace didezerura {

HttpRequestUserData::HttpRequestUserData() = default;
HttpRequestUserData::~HttpRequestUserData() = default;

StartupOptions::StartupOptions(boost::asio::io_context &io_context) : io_context(io_context) {}

} // namespace didezerura
