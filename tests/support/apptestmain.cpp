#include "tests/support/apptestmain.h"

#include "app/quorvanapp.h"
#include "core/commandlineinterface.h"

#include <QNetworkAccessManager>
#include <QStringList>

#include <cstdio>
#include <memory>

namespace testgroup {
int runWithApp(int &argc, char **argv, const std::vector<const char *> &options, const std::function<int()> &test)
{
    std::vector<const char *> line{argv[0]};
    line.insert(line.end(), options.begin(), options.end());
    CommandLineInterface cli(static_cast<int>(line.size()), line.data());
    // A network manager deleted once no application exists has had its thread running into a
    // half-destroyed one: every test on the application checks its managers went in time.
    auto lateManagers = std::make_shared<QStringList>();
    int result = 0;
    {
        QuorvanApp app(argc, argv, &cli);
        QuorvanApp::setInstance(&app);
        result = test();
        QuorvanApp::setInstance(nullptr);
        for (QNetworkAccessManager *manager : app.findChildren<QNetworkAccessManager *>()) {
            const QString owner = manager->parent() ? manager->parent()->metaObject()->className() : QString();
            QObject::connect(manager, &QObject::destroyed, [lateManagers, owner] {
                if (!QCoreApplication::instance())
                    lateManagers->append(owner);
            });
        }
    }
    if (!lateManagers->isEmpty()) {
        std::fprintf(stderr, "FAIL: network managers outlived the application (owners: %s)\n",
                     qPrintable(lateManagers->join(QStringLiteral(", "))));
        return result ? result : 1;
    }
    return result;
}
} // namespace testgroup
