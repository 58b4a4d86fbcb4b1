#pragma once

#include <QJsonObject>
#include <QString>

namespace platform {

// A black-box run of the client can replace the backings of a normal run by stand-ins set up
// from a JSON file named by the environment variable QUORVAN_PLATFORM_SCENARIO, e.g.
//     {"journal": "/tmp/run/journal.jsonl",
//      "wmi": {"state": "broken", "error": "0x80041014", "healthyAfterStep": 2},
//      "messageBox": {"answers": ["yes", "no"]}}
// Only the backings' factories read it. With a scenario no real message box is ever shown.
class Scenario {
public:
    static constexpr const char *environmentVariable = "QUORVAN_PLATFORM_SCENARIO";

    // Null when no scenario is named. A named file that cannot be read throws.
    static const Scenario *current();

    QJsonObject section(const QString &name) const;
    // Appends the entry as one line of the journal file, when the scenario names one.
    void record(const QJsonObject &entry) const;

private:
    explicit Scenario(QJsonObject root);
    QJsonObject root_;
    QString journal_;
};

} // namespace platform
