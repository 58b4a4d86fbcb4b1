#pragma once

// Makes sure the component-object runtime is initialised (apartment-threaded) on the calling
// thread, once; a failure throws std::runtime_error and the next call on the thread tries again.
void initComForThread();
