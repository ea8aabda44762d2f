#pragma once
// An archive whose trail holds entries of two loggers and of none, of
// several kinds and outcomes, ten minutes apart, and a merge.
#include "archive_files.h"
#include "trail_fixture.h"

#include <QMap>

namespace testing {

struct TrailOfSeveral {
    TrailArchive a;
    QMap<QString, archive::AuditEntry> stored;  // by name: "p3" is the parameter write to station 3
    qint64 logger3 = 0;
    qint64 logger5 = 0;

    static constexpr int kStation3 = 3;
    static constexpr int kStation5 = 5;

    bool make()
    {
        using archive::AuditKind;
        using archive::AuditOutcome;
        if (!a.open(QStringLiteral("hall-3")))
            return false;
        struct Planned {
            const char* name;
            AuditKind kind;
            int minutes;
            AuditOutcome outcome;
            std::optional<int> station;
        };
        const Planned plan[] = {
            {"p3", AuditKind::Parameter, 0, AuditOutcome::Confirmed, kStation3},
            {"c5", AuditKind::Clock, 10, AuditOutcome::NoReply, kStation5},
            {"s3", AuditKind::SerialWrite, 20, AuditOutcome::Exception, kStation3},
            {"i", AuditKind::Import, 30, AuditOutcome::Done, std::nullopt},
            {"p5", AuditKind::Parameter, 40, AuditOutcome::Unconfirmed, kStation5},
            {"m3", AuditKind::RecordMemoryClear, 50, AuditOutcome::Confirmed, kStation3},
        };
        for (const Planned& p : plan) {
            archive::AuditEntry e = Written(p.kind, p.minutes, p.outcome, p.station.value_or(0));
            e.station = p.station;
            if (!p.station)
                e.oldValue.reset();
            const archive::Answer<archive::AuditEntry> kept = a->audit(e);
            if (!kept.ok())
                return false;
            stored.insert(QString::fromLatin1(p.name), kept.value);
        }
        // A merge of station 3 is audited by the archive at its own clock (a month later).
        if (!a->merge(Minutes(kStation3, 2, 5), QStringLiteral("test")).ok())
            return false;
        const archive::Answer<QVector<archive::AuditEntry>> merges = a->auditEntries({0, {}, {}, {archive::AuditKind::Merge}});
        if (!merges.ok() || merges.value.size() != 1)
            return false;
        stored.insert(QStringLiteral("merge"), merges.value.first());
        logger3 = stored.value(QStringLiteral("p3")).logger;
        logger5 = stored.value(QStringLiteral("c5")).logger;
        return logger3 != 0 && logger5 != 0 && logger3 != logger5;
    }

    qint64 loggerOf(int station) const { return station == kStation3 ? logger3 : station == kStation5 ? logger5 : 0; }

    // The ids of the named entries, in the order they were stored.
    QVector<qint64> ids(const QStringList& names) const
    {
        QVector<qint64> out;
        for (const QString& name : names)
            out.append(stored.value(name).id);
        std::sort(out.begin(), out.end());
        return out;
    }
};

inline QVector<qint64> IdsOf(const QVector<archive::AuditEntry>& entries)
{
    QVector<qint64> out;
    for (const archive::AuditEntry& e : entries)
        out.append(e.id);
    return out;
}

}  // namespace testing
