#pragma once

#include "log.h"

#include <boost/core/demangle.hpp>
#include <boost/format.hpp>

#include <atomic>
#include <cstdint>
#include <string>
#include <typeinfo>

// Counts the live objects of a long-lived class and writes their construction and destruction
// to the debug log, so that a leaked run shows up in the log's totals.
template <class T, class Counter = std::uint64_t>
class Countable {
public:
    Countable() : instance_number(next_number().fetch_add(1) + 1)
    {
        const Counter total = live().fetch_add(1) + 1;
        if (Log::isCreated()) {
            name = boost::core::demangle(typeid(T).name()) + " #" + std::to_string(instance_number);
            log_debug_fmt(boost::format("Constructed %1% (total: %2%)") % name % total);
        }
    }
    virtual ~Countable()
    {
        if (no_count)
            return;
        const Counter total = live().fetch_sub(1) - 1;
        if (Log::isCreated() && !name.empty())
            log_debug_fmt(boost::format("Destructed %1% (total: %2%)") % name % total);
    }
    Countable(const Countable &) = delete;
    Countable &operator=(const Countable &) = delete;

    static Counter live_count() { return live().load(); }

    const std::uint64_t instance_number;
    std::string name;
    bool no_count = false;

private:
    static std::atomic<Counter> &next_number()
    {
        static std::atomic<Counter> counter{0};
        return counter;
    }
    static std::atomic<Counter> &live()
    {
        static std::atomic<Counter> counter{0};
        return counter;
    }
};
