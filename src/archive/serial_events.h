#pragma once
// Storing one serial event: what the serial calls of the archive and an
// import share.
#include "chain_form.h"
#include "dialect.h"
#include "problem.h"
#include "transaction.h"
#include "sensor_history.h"

#include <QSqlDatabase>
#include <QVector>

namespace archive {

// One position of a channel's table and the serial it held.
struct SerialPlace {
    int position = 0;
    Serial serial{};
};

// Inside a write transaction: one event with its serials, linked into the
// hash chain. Answers its id.
Answer<qint64> StoreSerialEvent(const Connection& c, SerialsContent event,
                                const QVector<SerialPlace>& places);

}  // namespace archive
