#pragma once
#include "archive/archive.h"
#include "archive/destination.h"

#include <QObject>
#include <QString>
#include <functional>

namespace analysis_page {

// The window's one handle on its records archive (archive/destination.h):
// every decoding merged into it, the audit trail kept in it, the analysis
// page reading from it, and everything the destination says the operator is
// to hear told in the window's words. Whatever happens here, the caller's
// download, decoding, files, writes and export go on as they would without
// an archive.
class ArchiveKeeper : public QObject {
    Q_OBJECT
public:
    using Tell = std::function<void(const QString& text)>;

    // `address`, `outboxPath` and `options` as archive::Destination takes them.
    ArchiveKeeper(QString address, QString outboxPath, archive::Options options, Tell tell, QObject* parent = nullptr);
    ~ArchiveKeeper() override;

    archive::Destination& destination() { return destination_; }
    const QString& address() const { return destination_.address(); }
    const archive::Options& options() const { return destination_.options(); }
    archive::Options& options() { return destination_.options(); }

    // The archive, opened now if it is not open yet; none when it cannot be
    // opened (the operator was told). A later call tries again, so an archive
    // another program held is used once it is free.
    archive::Archive* archive();
    // Why the last opening gave no archive; no problem while one is open.
    const archive::Problem& openingProblem() const { return openingProblem_; }

    // Merges the records of a decoding in one transaction. A problem is told
    // (once) and answered; nothing else depends on it.
    archive::MergeResult merge(const records::RecordSet& set, const QString& command);

    // Tells the operator what the destination said they are to hear.
    void tell(const std::optional<archive::Notice>& notice);

signals:
    // After each merge that was stored, also one that added nothing.
    void merged(const archive::MergeResult& result);

private:
    archive::Destination destination_;
    Tell tell_;
    archive::Problem openingProblem_;  // why the last opening gave no archive
};

}  // namespace analysis_page
