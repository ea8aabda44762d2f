/*
 * Ties the settings file, the publisher and the live polls together. load reads the file and, if
 * it asks for publishing, starts a Publisher and puts a LivePublisher in front of it; polled hands
 * outcomes on while that exists. save writes the file and goes through load again, so the running
 * state follows what is on disk. problem_ holds why nothing is published and takes precedence in
 * the status text.
 */
#include "poll_publishing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace publish {

PollPublishing::PollPublishing(QString programFolder, live::Polling& polling, live::Grid& grid, QObject* parent)
    : QObject(parent), programFolder_(std::move(programFolder)), polling_(polling), grid_(grid)
{
    connect(&polling_, &live::Polling::polled, this, &PollPublishing::polled);
}

// Members go in reverse order of declaration, so live_ ends before the publisher it refers to.
PollPublishing::~PollPublishing() = default;

QString PollPublishing::filePath() const { return QDir(programFolder_).filePath(QString::fromLatin1(kMqttSetName)); }

QString PollPublishing::load()
{
    // live_ refers to *publisher_ and has to go first. The old publisher has ended its connection
    // before a new one starts, which matters because both would use the same client id for the
    // same site.
    live_.reset();
    publisher_.reset();
    problem_.clear();
    settings_ = PublishSettings{};
    QFile file(filePath());
    if (!file.exists()) {
        settings_.enabled = false;
        emit statusChanged(statusText());
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        problem_ = QStringLiteral("%1 cannot be read (%2)").arg(filePath(), file.errorString());
    } else {
        const MqttSetParse parse = ParseMqttSet(file.readAll());
        if (!parse.wellFormed) {
            problem_ = QStringLiteral("%1: %2").arg(filePath(), parse.problem);
            settings_.enabled = false;
        } else {
            settings_ = parse.settings;
        }
    }
    if (problem_.isEmpty() && settings_.enabled) {
        auto publisher = std::make_unique<Publisher>(settings_);
        // A publisher that did not start is dropped at the end of this block, so publisher_ is set
        // only for one that started.
        if (const QString problem = publisher->start(); !problem.isEmpty()) {
            problem_ = problem;
        } else {
            publisher_ = std::move(publisher);
            // Points count from 1 and the grid's labels from 0: point 1 takes label 0. The unit is
            // looked up at each poll, so a changed label shows in the next message.
            live_ = std::make_unique<LivePublisher>(*publisher_, [this](int point) {
                return point >= 1 && point <= live::Grid::kPoints ? grid_.lblUnit(point - 1).text() : QStringLiteral("℃");
            });
        }
    }
    emit statusChanged(statusText());
    return problem_;
}

QString PollPublishing::save(const PublishSettings& settings)
{
    if (const QString problem = CheckSettings(settings); !problem.isEmpty())
        return problem;
    QSaveFile file(filePath());
    // The old file stays in place until commit succeeds.
    if (!file.open(QIODevice::WriteOnly) || file.write(MqttSetText(settings)) < 0 || !file.commit())
        return QStringLiteral("%1 cannot be written (%2)").arg(filePath(), file.errorString());
    return load();
}

QString PollPublishing::statusText() const
{
    if (!problem_.isEmpty())
        return QCoreApplication::translate("publish", "MQTT：未发布（%1）").arg(problem_);
    if (!publisher_)
        return {};
    const Counters c = publisher_->counters();
    const QString state = c.connected ? QCoreApplication::translate("publish", "已连接")
                                      : c.problem.isEmpty() ? QCoreApplication::translate("publish", "未连接") : QCoreApplication::translate("publish", "未连接（%1）").arg(c.problem);
    return QCoreApplication::translate("publish", "MQTT %1:%2 %3，已发送 %4，丢弃 %5")
        .arg(settings_.host, QString::number(settings_.port), state, QString::number(c.sent),
             QString::number(c.dropped));
}

void PollPublishing::polled(const live::PollOutcome& outcome, bool cyclic)
{
    if (!live_)
        return;
    live_->polled(outcome, cyclic);
    // The counts are read right after queueing, so messages of this poll may still be waiting.
    if (cyclic)
        emit statusChanged(statusText());
}

}  // namespace publish
