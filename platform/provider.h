#pragma once

#include <memory>
#include <mutex>

namespace platform {

// Each concern specialises this with the backing that a normal run uses.
template <class T>
struct DefaultBacking;

// The one place where a concern's implementation is chosen. A test swaps in a stand-in with
// set(); set(nullptr) brings the default back.
template <class T>
class Provider {
public:
    static std::shared_ptr<T> get()
    {
        std::lock_guard lock(mutex());
        auto &current = slot();
        if (!current)
            current = DefaultBacking<T>::create();
        return current;
    }

    static void set(std::shared_ptr<T> backing)
    {
        std::lock_guard lock(mutex());
        slot() = std::move(backing);
    }

private:
    static std::shared_ptr<T> &slot()
    {
        static std::shared_ptr<T> current;
        return current;
    }
    static std::mutex &mutex()
    {
        static std::mutex m;
        return m;
    }
};

template <class T>
std::shared_ptr<T> get()
{
    return Provider<T>::get();
}

// Restores the previous backing when a test scope ends.
template <class T>
class ScopedBacking {
public:
    explicit ScopedBacking(std::shared_ptr<T> backing) : previous_(Provider<T>::get())
    {
        Provider<T>::set(std::move(backing));
    }
    ~ScopedBacking() { Provider<T>::set(previous_); }
    ScopedBacking(const ScopedBacking &) = delete;
    ScopedBacking &operator=(const ScopedBacking &) = delete;

private:
    std::shared_ptr<T> previous_;
};

} // namespace platform
