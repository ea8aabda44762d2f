#pragma once
#include <QDialog>

class QSpinBox;

namespace panel {
class LineSetup;
}

namespace ui {

// "线路设置": what a slow line (a gateway on the network) needs, as line.set
// keeps it: the least wait for every reply and the pause after a line is
// opened. OK applies and saves; 0 keeps the serial behaviour.
class LineDialog : public QDialog {
    Q_OBJECT
public:
    LineDialog(panel::LineSetup& setup, QWidget* parent = nullptr);
    void accept() override;

private:
    panel::LineSetup& setup_;
    QSpinBox* replyWait_;
    QSpinBox* connectPause_;
};

}  // namespace ui
