#pragma once
#include "archive_sentences.h"

#include "archive/archive.h"
#include "archive/destination.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace analysis_page {

// The window's records archive: opened at its first use, every decoding
// merged into it, and its problems told to the operator once per kind and
// path (ToldOnce). Whatever happens here, the caller's download, decoding,
// files and export go on as they would without an archive.
class ArchiveKeeper : public QObject {
    Q_OBJECT
public:
    using Tell = std::function<void(const QString& text)>;

    // address: where the archive lives (archive/address.h), by default
    // "archive.sqlite" in the program folder.
    ArchiveKeeper(QString address, Tell tell, QObject* parent = nullptr);
    ~ArchiveKeeper() override;

    // How the archive is opened; takes effect at the next opening.
    archive::Options options;
    // For a server archive: the local archive file that keeps its outbox,
    // through which every merge goes (archive/destination.h).
    QString outboxPath;

    const QString& address() const { return address_; }

    // The archive, opened now if it is not open yet; none when it cannot be
    // opened (the operator was told). A later call tries again, so an archive
    // another program held is used once it is free.
    archive::Archive* archive();
    // Why the last opening gave no archive; no problem while one is open.
    const archive::Problem& openingProblem() const { return openingProblem_; }

    // Merges the records of a decoding in one transaction. A problem is told
    // (once) and answered; nothing else depends on it.
    archive::MergeResult merge(const records::RecordSet& set, const QString& command);

signals:
    // After each merge that was stored, also one that added nothing.
    void merged(const archive::MergeResult& result);

private:
    void tellOnce(const archive::Problem& problem, const QString& setAside = {});

    QString address_;
    Tell tell_;
    ToldOnce told_;
    std::unique_ptr<archive::Archive> archive_;
    std::unique_ptr<archive::Destination> server_;  // a server archive and its outbox
    archive::Problem openingProblem_;  // why the last opening gave no archive
};

}  // namespace analysis_page
