#pragma once
#include <QObject>

class QWidget;

// Counts, for the whole application, the paint events and the pixels they
// cover, and the layout requests that reach one widget (the page tabs).
class PaintCensus : public QObject {
    Q_OBJECT
public:
    struct Counts {
        qint64 paints = 0;
        qint64 pixels = 0;
        qint64 layoutRequests = 0;
    };

    explicit PaintCensus(QWidget* watchedForLayout, QObject* parent = nullptr);
    ~PaintCensus() override;

    Counts counts() const { return counts_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* watched_;
    Counts counts_;
};
