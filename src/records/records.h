#pragma once
#include "link/context.h"

#include <QObject>

namespace records {

// Page "记录操作": record count and clearing, block and record reading.
class Records : public QObject {
    Q_OBJECT
public:
    explicit Records(bus::Context& ctx, QObject* parent = nullptr);

private:
    bus::Context& ctx_;
};

}  // namespace records
