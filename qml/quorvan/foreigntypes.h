#pragma once

// The application's own objects that the interface reaches as singletons of module "quorvan",
// and the objects that controllers' properties hand it. They are registered by hand
// (moduleregistration.cpp) or not at all; these declarations only describe them to the QML
// tools, so that the linter knows their members.
#include "app/buildinfo.h"
#include "controllers/fsselectioncontroller.h"
#include "core/blurinterface.h"
#include "core/diagnosticsprogress.h"
#include "core/errorinterface.h"
#include "models/gamepagenetworkinterfacesmodel.h"

#include <QtQml/qqmlregistration.h>

struct BuildInfoForeign {
    Q_GADGET
    QML_FOREIGN(BuildInfo)
    QML_NAMED_ELEMENT(BuildInfo)
    QML_SINGLETON
};

struct BlurInterfaceForeign {
    Q_GADGET
    QML_FOREIGN(BlurInterface)
    QML_NAMED_ELEMENT(BlurInterface)
    QML_SINGLETON
};

struct ErrorInterfaceForeign {
    Q_GADGET
    QML_FOREIGN(ErrorInterface)
    QML_NAMED_ELEMENT(ErrorInterface)
    QML_SINGLETON
};

struct DiagnosticsProgressForeign {
    Q_GADGET
    QML_FOREIGN(DiagnosticsProgress)
    QML_NAMED_ELEMENT(DiagnosticsProgress)
    QML_SINGLETON
};

struct FsSelectionControllerForeign {
    Q_GADGET
    QML_FOREIGN(FsSelectionController)
    QML_ANONYMOUS
};

struct GamePageNetworkInterfacesModelForeign {
    Q_GADGET
    QML_FOREIGN(GamePageNetworkInterfacesModel)
    QML_ANONYMOUS
};
