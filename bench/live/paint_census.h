#pragma once
#include <QMap>
#include <QObject>
#include <QString>

class QWidget;

// Counts, for the whole application, the paint events and the pixels they
// cover, the layout requests that reach one widget (the page tabs), and the
// wake-ups of the event loop by the serial line (socket notifier events).
class PaintCensus : public QObject {
    Q_OBJECT
public:
    struct Counts {
        qint64 paints = 0;
        qint64 pixels = 0;
        qint64 layoutRequests = 0;
        qint64 lineWakeUps = 0;
    };

    explicit PaintCensus(QWidget* watchedForLayout, QObject* parent = nullptr);
    ~PaintCensus() override;

    Counts counts() const { return counts_; }
    // Paint events and pixels by widget (its objectName, or its class), when asked for.
    void keepByWidget(bool on) { byWidget_ = on; }
    const QMap<QString, Counts>& byWidget() const { return perWidget_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* watched_;
    Counts counts_;
    bool byWidget_ = false;
    QMap<QString, Counts> perWidget_;
};
