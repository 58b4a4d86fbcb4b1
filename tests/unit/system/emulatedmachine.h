#pragma once

#include "platform/emulated/answeringmessagebox.h"
#include "platform/emulated/emulatedcommandrunner.h"
#include "platform/emulated/emulatedcpu.h"
#include "platform/emulated/emulatedprocesstable.h"
#include "platform/emulated/emulatedregistry.h"
#include "platform/emulated/emulatedsystemfolders.h"
#include "platform/emulated/emulatedversionresources.h"
#include "platform/emulated/emulatedwmi.h"
#include "platform/emulated/recordingshutdown.h"

#include <memory>

// Every facility the system helpers stand on, emulated for the length of one test. Starting
// the management service ("net start winmgmt") reaches the emulated WMI, as on Windows.
struct EmulatedMachine {
    std::shared_ptr<platform::EmulatedWmi> wmi = platform::EmulatedWmi::withStandardClasses();
    std::shared_ptr<platform::EmulatedCommandRunner> commands = std::make_shared<platform::EmulatedCommandRunner>();
    std::shared_ptr<platform::AnsweringMessageBox> boxes = std::make_shared<platform::AnsweringMessageBox>();
    std::shared_ptr<platform::EmulatedRegistry> registry = std::make_shared<platform::EmulatedRegistry>();
    std::shared_ptr<platform::RecordingShutdown> shutdown = std::make_shared<platform::RecordingShutdown>();
    std::shared_ptr<platform::EmulatedSystemFolders> folders = std::make_shared<platform::EmulatedSystemFolders>();
    std::shared_ptr<platform::EmulatedProcessTable> processes = std::make_shared<platform::EmulatedProcessTable>();
    std::shared_ptr<platform::EmulatedCpu> cpu = std::make_shared<platform::EmulatedCpu>();
    std::shared_ptr<platform::EmulatedVersionResources> versions =
        std::make_shared<platform::EmulatedVersionResources>();

    platform::ScopedBacking<platform::Wmi> wmiScope{wmi};
    platform::ScopedBacking<platform::CommandRunner> commandScope{commands};
    platform::ScopedBacking<platform::MessageBox> boxScope{boxes};
    platform::ScopedBacking<platform::Registry> registryScope{registry};
    platform::ScopedBacking<platform::Shutdown> shutdownScope{shutdown};
    platform::ScopedBacking<platform::SystemFolders> folderScope{folders};
    platform::ScopedBacking<platform::ProcessTable> processScope{processes};
    platform::ScopedBacking<platform::Cpu> cpuScope{cpu};
    platform::ScopedBacking<platform::VersionResources> versionScope{versions};

    EmulatedMachine()
    {
        commands->script("net start winmgmt", [w = wmi](const platform::EmulatedCommandRunner::Call &) {
            w->serviceStarted();
            return platform::CommandResult{true, false, 0, {}};
        });
    }
};
