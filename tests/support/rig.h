#pragma once
#include "fake_port.h"
#include "logger_model.h"
#include "manual_clock.h"
#include "scripted_dialogs.h"

#include "panel/context.h"
#include "bus/link.h"
#include "panel/shared.h"
#include "platform/disk_files.h"

#include <QStringList>
#include <QTemporaryDir>

namespace testing {

// A simulated logger on a fake port, virtual time, scripted dialogs and a
// temporary program folder: what an operation needs, without a window.
class Rig {
public:
    Rig();

    QTemporaryDir folder;
    sim::LoggerModel model;
    sim::ManualClock clock;
    sim::FakePort port{model, clock};
    ScriptedDialogs dialogs;
    platform::DiskFiles files;
    panel::Shared shared;
    bus::Link link{port, clock};
    panel::Echo echo{link};
    panel::Context ctx{port, clock, dialogs, files, folder.path(), link, echo, shared};

    // Opens COM4 as start-up would, without reading anything.
    void openPort(int portNumber = 4);
    // Frames sent since the last call, as echo texts ("02 03 00 00 00 10 44 3C ").
    QStringList sent();
    void writeFile(const QString& name, const QByteArray& bytes);
    QByteArray readFile(const QString& name) const;

private:
    int seen_ = 0;
};

}  // namespace testing
