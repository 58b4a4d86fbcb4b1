#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct Datacenter;

// A region of a game: where its servers stand. The default region (no id) stands for the
// automatic choice without a region.
struct Region {
    std::optional<std::int32_t> id;
    QString name;
    std::uint32_t continent = 0;
    // 0 final-server choice only, 1 game ping only, 2 both.
    std::uint32_t usage = 0;
    std::vector<std::shared_ptr<Datacenter>> datacenters;

    // The one region without an id, shared by the whole program.
    static std::shared_ptr<Region> default_region();
};

Q_DECLARE_METATYPE(Region)
