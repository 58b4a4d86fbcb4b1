#include "processhandle.h"

#include "platform/processtable.h"
#include "winapierror.h"

#include <boost/format.hpp>

ProcessHandle::ProcessHandle(std::uint32_t pid_, std::uint32_t desiredAccess)
    : pid(pid_), table(platform::get<platform::ProcessTable>())
{
    const auto opened = table->open(pid, desiredAccess);
    if (!opened)
        throw WinApiError(
            (boost::format("Cannot open process %1% with access rights %2%") % pid % desiredAccess).str());
    handle = *opened;
}

ProcessHandle::~ProcessHandle()
{
    if (handle != -1)
        table->close(handle);
}

std::uint32_t ProcessHandle::priority_class() const
{
    return table->priorityClass(handle);
}

bool ProcessHandle::set_priority_class(std::uint32_t priorityClass)
{
    return table->setPriorityClass(handle, priorityClass);
}
