#pragma once
#include "live_publisher.h"
#include "publisher.h"
#include "settings.h"

#include "live/grid.h"
#include "live/polling.h"

#include <QObject>
#include <memory>

namespace publish {

// The window's publish setting for its cyclic poll, kept in the program
// folder's mqtt.set: without the file, or with "publish = off", nothing is
// published. Each point goes out with the unit the live grid shows for it.
class PollPublishing : public QObject {
    Q_OBJECT
public:
    PollPublishing(QString programFolder, live::Polling& polling, live::Grid& grid, QObject* parent = nullptr);
    ~PollPublishing() override;

    // Reads mqtt.set and starts (or stops) publishing as it says. Answers
    // why it does not publish although the file asks it to, or an empty text.
    QString load();
    // Writes mqtt.set (checked first: nothing is written when it cannot be
    // used) and loads it again. Answers the problem, or an empty text.
    QString save(const PublishSettings& settings);

    const PublishSettings& settings() const { return settings_; }
    bool publishing() const { return publisher_ != nullptr; }
    // For the status line: the broker's state and the counts, or empty when
    // nothing is published.
    QString statusText() const;
    QString filePath() const;

signals:
    // After each poll that was published, and when publishing starts or stops.
    void statusChanged(const QString& text);

private:
    void polled(const live::PollOutcome& outcome, bool cyclic);

    QString programFolder_;
    live::Polling& polling_;
    live::Grid& grid_;
    PublishSettings settings_;
    QString problem_;
    std::unique_ptr<Publisher> publisher_;
    std::unique_ptr<LivePublisher> live_;
};

}  // namespace publish
