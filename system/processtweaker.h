#pragma once

#include <QObject>

#include <chrono>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <unordered_set>

class ProcessHandle;
class QTimer;

// The two priority switches of the FPS boost screen: games raised to HIGH while they have
// relayed connections, and a fixed list of background processes lowered to IDLE every tick.
// It reads both switches each time it acts. What it changed it puts back: lowered processes
// when their switch goes off, and everything still changed when it is destroyed.
// GUI thread only.
class ProcessTweaker final : public QObject {
    Q_OBJECT

public:
    using Switch = std::function<bool()>;

    ProcessTweaker(Switch prioritizeGames, Switch deprioritizeSystem, QObject *parent = nullptr,
                   std::chrono::milliseconds interval = std::chrono::milliseconds(15000));
    ~ProcessTweaker() override;

    // Starts the timer once; the first tick comes one interval later.
    void start();
    void deprioritize_system();
    void prioritize_game(std::uint32_t pid, bool is_game);
    void revert_priority(std::uint32_t pid);

private:
    struct Lowered {
        std::uint64_t startTime;
        std::uint32_t originalClass;
    };

    void raise_to_high(ProcessHandle &process);
    void restore_lowered();
    void tick();

    Switch prioritizeGames_;
    Switch deprioritizeSystem_;
    std::chrono::milliseconds interval_;
    bool timer_started = false;
    std::unordered_set<std::uint32_t> denied_processes;
    std::unordered_map<std::uint32_t, std::uint32_t> original_priorities;
    std::unordered_map<std::uint32_t, Lowered> lowered_;
};
