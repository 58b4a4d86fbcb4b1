#pragma once

#include "log.h"

#include <boost/core/demangle.hpp>
#include <boost/format.hpp>

#include <atomic>
#include <cstdint>
#include <string>
#include <typeinfo>

// Counts the live instances of T and numbers each one, so that leaks of short-lived records show
// in the log as a total that never falls. Thread-safe; a copy is a new instance with a new number.
template <class T>
class Countable {
public:
    static std::uint64_t live_count() { return live().load(); }
    // Class name, " #" and the instance's number; empty when no log existed at construction.
    const std::string &counted_name() const { return countedName_; }

protected:
    Countable() { construct(); }
    Countable(const Countable &) { construct(); }
    Countable &operator=(const Countable &) { return *this; }
    ~Countable()
    {
        const std::uint64_t total = live().fetch_sub(1) - 1;
        if (!countedName_.empty())
            log_debug_fmt(boost::format("Destructed %1% (total: %2%)") % countedName_ % total);
    }

private:
    static std::atomic<std::uint64_t> &live()
    {
        static std::atomic<std::uint64_t> count{0};
        return count;
    }
    static std::atomic<std::uint64_t> &sequence()
    {
        static std::atomic<std::uint64_t> next{0};
        return next;
    }

    void construct()
    {
        const std::uint64_t number = sequence().fetch_add(1) + 1;
        const std::uint64_t total = live().fetch_add(1) + 1;
        if (!Log::isCreated())
            return;
        countedName_ = boost::core::demangle(typeid(T).name()) + " #" + std::to_string(number);
        log_debug_fmt(boost::format("Constructed %1% (total: %2%)") % countedName_ % total);
    }

    std::string countedName_;
};
