#pragma once
#include "archive/audit.h"
#include "archive/entries.h"

#include <QDateTime>
#include <QString>
#include <QVector>
#include <optional>

namespace trail_view {

// What the operator asked to see of the audit trail.
struct TrailFilter {
    qint64 logger = 0;                // one of Archive::loggers(); 0: every logger, and entries of none
    std::optional<QDateTime> from;    // the computer's clock, both ends included; none: open
    std::optional<QDateTime> to;
    bool allKinds = true;             // every kind, whatever `kinds` holds
    QVector<archive::AuditKind> kinds;  // the kinds picked when not all
    bool operator==(const TrailFilter&) const = default;
};

// The query of a filter, or why the filter is refused; a refused filter
// reads nothing. `known` are the archive's loggers.
struct FilterCheck {
    std::optional<archive::AuditQuery> query;
    QString problem;  // the operator's sentence when refused
};
FilterCheck QueryOf(const TrailFilter& filter, const QVector<archive::Logger>& known);

// Every kind of entry, in the order the filter lists them, with its caption.
struct KindChoice {
    archive::AuditKind kind;
    QString caption;
};
QVector<KindChoice> KindChoices();  // in the window's language
QString KindCaption(archive::AuditKind kind);
QString OutcomeCaption(archive::AuditOutcome outcome);

// A logger as the filter lists it: its site (when it has one), then its
// name and station.
QString LoggerCaption(const archive::Logger& logger);
QString AllLoggers();  // "全部记录仪"

// The time format of the view and of the range's ends.
inline const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

}  // namespace trail_view
