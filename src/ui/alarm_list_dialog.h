#pragma once
#include "archive/archive.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QTableWidget;
class QTimer;

namespace ui {

class FormLogic;

// "报警列表": the monitor's alarms as the archive keeps them: id, logger,
// point, kind, state, since, value and who acknowledged them. The list only
// reads (the archive opened as a source is: never changed) and reads again every
// ten seconds while it is open, so a new alarm shows without a click.
// "确认报警…" acknowledges the selected alarm through the window's archive
// (alarm_acknowledging.h), signed once the archive has accounts.
class AlarmListDialog : public QDialog {
    Q_OBJECT
public:
    AlarmListDialog(QString address, archive::Options options, QWidget* parent = nullptr);

    // The dialog of `parent`, made and shown when it has none yet.
    static AlarmListDialog* ShowFor(FormLogic& form, QWidget* parent);

    // The operator's words for an alarm's kind and state.
    static QString KindCaption(const QString& kind);
    static QString StateCaption(const QString& state);

    // What "确认报警…" does with the selected alarm's id; true when it was acknowledged.
    void setAcknowledge(std::function<bool(qint64 id)> acknowledge) { acknowledge_ = std::move(acknowledge); }

public slots:
    void reload();
    void acknowledgeSelected();

private:
    QString address_;
    archive::Options options_;
    QCheckBox* activeOnly_;
    QTableWidget* table_;
    QLabel* state_;
    QTimer* timer_;
    std::function<bool(qint64)> acknowledge_;
};

}  // namespace ui
