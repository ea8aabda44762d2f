#pragma once
#include <QObject>
#include <functional>

namespace ui {

// Watches the application for the operator's hand (a key, a click, the
// wheel) and says so, for the login's idle time.
class ActivityWatch : public QObject {
    Q_OBJECT
public:
    explicit ActivityWatch(std::function<void()> seen, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> seen_;
};

}  // namespace ui
