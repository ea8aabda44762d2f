#pragma once
#include "archive/calibrations.h"

#include <QString>
#include <optional>

namespace calibration {

// A calibration as the operator typed it (the dialog, the command line's
// options, a row of the CSV), every field a text.
struct Entry {
    QString sensor;        // 16 hex digits, with or without blanks, colons or dashes
    QString calibratedOn;  // YYYY-MM-DD
    QString dueOn;         // YYYY-MM-DD, after calibratedOn
    QString certificate;   // 1..100 characters, no control characters
    QString correction;    // "none", "offset" or "two-point"
    QString points;        // "reference/reading; ..." in the point's unit
};

// The checked record, or why the entry is refused (nothing is stored then):
// a correction needs points that imply it (offset: one or more, at most 10
// from the readings; two-point: exactly two, their readings at least 1 apart
// and a slope from 0.8 to 1.25), values from -100 to 1000, at most 20 points,
// each rounded to three decimals as the archive keeps them.
struct Checked {
    std::optional<archive::CalibrationRecord> record;
    QString refusal;
};
Checked CheckEntry(const Entry& entry);

// "28 FF 4C 1D 93 16 04 7B" from "28FF4C1D9316047B", "28:ff:4c:..." and the like; empty when it is none.
QString SensorOfText(const QString& text);

}  // namespace calibration
