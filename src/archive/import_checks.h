#pragma once
#include "problem.h"

#include <QString>
#include <QStringList>

namespace archive {

class Archive;

// What of an import's source no download could have made: a logger at
// station 0 or above 255, a site, name, caption or unit with a control
// character (which would reach the operator's terminal), records whose
// value bytes are empty or of odd length, hold more values than their point
// count, or whose stamp is no date the logger's clock can show. Each kind
// counted, with the first place it was found.
struct SourceFaults {
    QStringList found;  // "3 records with value bytes of odd length or none (first: station 2, stamp 757382400)"
    bool clean() const { return found.isEmpty(); }
    QString text() const;  // the kinds, "; "-joined
};

// Reads the whole source once (its rows as they are stored, before any
// decoding smooths them over); only reads.
class SourceCheck {
public:
    static Answer<SourceFaults> run(const Archive& source);
};

// The text with each control character shown as \xNN, fit for a terminal.
QString Printable(const QString& text);

}  // namespace archive
