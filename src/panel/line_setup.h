#pragma once
#include "context.h"
#include "lines/line_settings.h"

#include <QObject>

namespace lines {
class AddressedPort;
}

namespace panel {

// The window's side of slow and network lines: line.set, read at start-up
// and written by the line settings, gives the link its least reply wait and
// the port its pause after connecting; a network line that dropped connects
// again at the next exchange; the status line says when a network line went
// away or cannot carry a command.
class LineSetup : public QObject {
    Q_OBJECT
public:
    // `addressed` is the port when it can open network lines (the real
    // window's); the settings still apply to the link without it.
    LineSetup(Context& ctx, lines::AddressedPort* addressed, QObject* parent = nullptr);

    lines::LineSettings settings;

    // Reads line.set; a missing file keeps the defaults, lines that cannot
    // be used are named on the status line.
    void load();
    // Applies and writes line.set; false, after telling the operator, when
    // the file cannot be written (the settings still apply until the end).
    bool save(const lines::LineSettings& changed);

private:
    void apply();

    Context& ctx_;
    lines::AddressedPort* addressed_;
};

}  // namespace panel
