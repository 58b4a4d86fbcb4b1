#include "namedmutex.h"

#include "platform/namedmutexes.h"

NamedMutex::NamedMutex(const std::wstring &name) : backing(platform::get<platform::NamedMutexes>())
{
    if (const auto created = backing->create(name)) {
        handle = created->handle;
        owned = !created->alreadyExisted;
    }
}

NamedMutex::~NamedMutex()
{
    release();
}

void NamedMutex::release()
{
    if (handle == -1)
        return;
    if (owned) {
        backing->release(handle);
        owned = false;
    }
    backing->close(handle);
    handle = -1;
}
