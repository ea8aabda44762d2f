#pragma once
// An archive opened as a named operator on a named computer, for the tests
// of the audit trail, the hash chain and the serial history.
#include "archive_files.h"
#include "archive_fixture.h"

#include "archive/archive.h"

#include <QTest>
#include <memory>

namespace testing {

inline const QDateTime kMorning(QDate(2025, 3, 1), QTime(8, 0));  // the computer's local time

// An audited write to station 3, `minutes` after kMorning.
inline archive::AuditEntry Written(archive::AuditKind kind, int minutes, archive::AuditOutcome outcome,
                                   int station = 3)
{
    archive::AuditEntry e;
    e.at = kMorning.addSecs(60LL * minutes);
    e.station = station;
    e.kind = kind;
    e.target = QStringLiteral("working parameter 3 (register 153)");
    e.oldValue = QStringLiteral("10");
    e.oldValueReadAt = e.at.addSecs(-30);
    e.newValue = QStringLiteral("12");
    e.outcome = outcome;
    e.source = QStringLiteral("window");
    return e;
}

struct TrailArchive {
    ArchiveFolder folder;
    std::unique_ptr<archive::Archive> archive;

    archive::Options options(const QString& site = {}) const
    {
        archive::Options o = folder.options(site);
        o.user = QStringLiteral("anna");
        o.host = QStringLiteral("lab-pc-2");
        return o;
    }
    bool open(const QString& site = {})
    {
        archive.reset();
        archive::Opening opening = archive::Archive::open(folder.path(), options(site));
        if (!opening.archive)
            qWarning() << opening.problem.message();
        archive = std::move(opening.archive);
        return archive != nullptr;
    }
    archive::Archive& operator*() { return *archive; }
    archive::Archive* operator->() { return archive.get(); }
    void close() { archive.reset(); }
};

}  // namespace testing
