#pragma once
#include "audit_rows.h"
#include "sensor_history.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace archive {

// The canonical byte form of a chained entry, the same whether it is made
// from what is being stored or from the rows read back, so that anyone can
// recompute a digest from the database alone. It begins with the entry's
// kind ("merge", "audit", "serials") as a text field, then its fields in a
// fixed order, each one of
//   'I' and 8 bytes big-endian       a whole number
//   'T' and 4 bytes big-endian length, then that many bytes of UTF-8   a text
//   'B' and 4 bytes big-endian length, then the bytes                  bytes
//   'N'                               an empty field
class Form {
public:
    explicit Form(const QString& kind) { text(kind); }
    Form& whole(qint64 value);
    Form& whole(const std::optional<qint64>& value);
    Form& text(const QString& value);
    Form& text(const std::optional<QString>& value);
    Form& bytes(const QByteArray& value);
    const QByteArray& data() const { return data_; }

private:
    void length(qsizetype size);
    QByteArray data_;
};

inline constexpr int kDigestBytes = 32;

// SHA-256 of the previous link's digest (32 bytes, zeros before the first)
// followed by the form.
QByteArray LinkDigest(const QByteArray& previous, const QByteArray& form);

// A merge's fields; the records it added follow with AddRecord, by stamp.
struct MergeContent {
    qint64 id = 0;
    qint64 mergedAtMs = 0;
    qint64 logger = 0;
    QString site;        // the logger's row
    int loggerStation = 0;
    int station = 0;     // the merge log's
    int added = 0;
    int present = 0;
    int skipped = 0;
    std::optional<qint64> first;
    std::optional<qint64> last;
    QString command;
};
Form MergeForm(const MergeContent& merge);
void AddRecord(Form& form, qint64 stamp, int pointCount, const QByteArray& valueWords);

// An audit entry as stored.
Form AuditForm(const AuditRow& row);

// A serial event (a table read or a write) and the serials it saw, by position.
struct SerialsContent {
    qint64 id = 0;
    qint64 atMs = 0;
    qint64 wall = 0;
    qint64 logger = 0;
    QString site;
    int station = 0;
    int channel = 0;
    QString how;
    bool echoed = true;
    std::optional<qint64> audit;
    QString source;
    int count = 0;
};
Form SerialsForm(const SerialsContent& event);
void AddSerial(Form& form, int position, const QString& serialText);

}  // namespace archive
