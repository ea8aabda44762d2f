#pragma once
#include <QVector>
#include <QtGlobal>

namespace analysis {

// The recording interval the records show: the median of the steps between
// consecutive records (so a few gaps or a changed schedule do not move it);
// 0 when there are fewer than two records.
qint64 RecordingInterval(const QVector<qint64>& times);

// Records are missing where the step between two records is longer than
// twice the recording interval.
qint64 GapThreshold(qint64 interval);

// A stretch without records: from the last record before it to the first
// record after it.
struct Gap {
    qint64 from = 0;
    qint64 to = 0;
    qint64 duration() const { return to - from; }
    bool operator==(const Gap&) const = default;
};

QVector<Gap> FindGaps(const QVector<qint64>& times, qint64 interval);

// The positions i where a gap lies between record i - 1 and record i.
QVector<qsizetype> GapStarts(const QVector<qint64>& times, qint64 interval);

}  // namespace analysis
