#pragma once
#include "trail_view/trail_session.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QTableView;

namespace ui {

class FormLogic;

// "审计记录": the archive's audit trail with filters by logger, range and
// kind, and its CSV export. It only reads; the entries stay as they are.
// Not modal; the rows follow every change of a filter.
class AuditTrailDialog : public QDialog {
    Q_OBJECT
public:
    AuditTrailDialog(FormLogic& form, QWidget* parent = nullptr);

    // The dialog of `parent`, made and shown when it has none yet.
    static AuditTrailDialog* ShowFor(FormLogic& form, QWidget* parent);

    trail_view::TrailSession& session() { return session_; }

private:
    void loadLoggers();
    trail_view::TrailFilter typed() const;
    void apply();
    void exportCsv();
    void showState();

    FormLogic& form_;
    trail_view::TrailSession session_;
    QComboBox* logger_;
    QCheckBox* fromOn_;
    QDateTimeEdit* from_;
    QCheckBox* toOn_;
    QDateTimeEdit* to_;
    QListWidget* kinds_;
    QTableView* table_;
    QPushButton* export_;
    QLabel* status_;
};

}  // namespace ui
