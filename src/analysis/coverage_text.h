#pragma once
#include "coverage.h"

#include <QString>
#include <QStringList>

namespace analysis {

// "97.3 %": rounded down, so a range that misses anything never shows 100.0 %.
QString FormatShare(double share);

// The coverage as the page and the report tell it, one line each: the share,
// the stretch missing at the start and at the end (or "无"), the inner gaps.
QStringList CoverageLines(const Coverage& coverage);

// "本范围内没有记录" for a range without records; the report adds the
// command line's words.
QString NoRecordsText();

}  // namespace analysis
