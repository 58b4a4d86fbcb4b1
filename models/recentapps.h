#pragma once

#include <QObject>
#include <QSet>

#include <cstdint>
#include <functional>
#include <list>

class App;
class AppsRegistry;
class Setting;

// The games used lately, most recent first: the enabled ones, then the others. Stored as their
// ids in one comma-separated text. The games belong to the apps registry of the current sign-in.
// GUI thread only.
class RecentApps final : public QObject {
    Q_OBJECT

public:
    // `setting` holds the stored text and outlives the list.
    explicit RecentApps(Setting &setting, QObject *parent = nullptr);

    void load(const AppsRegistry &registry);
    void add(App *app);
    // The game was enabled or disabled.
    void update(App *app);
    bool remove(App *app);
    // Stops at the first call that answers false.
    void forEach(const std::function<bool(App *)> &f) const;
    // The registry the lists point into is going away: forget them without saving.
    void forget();

Q_SIGNALS:
    void changed();

private:
    enum { EnabledList = 0, OtherList = 1 };
    std::list<App *> &listOf(const App *app);
    void insert(App *app, bool atFront);
    void clear();
    void save();

    Setting &setting_;
    QSet<std::int32_t> ids_;
    std::list<App *> lists_[2];
};
