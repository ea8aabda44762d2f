#pragma once
#include "archive/archive.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLineEdit;
class QTableWidget;

namespace platform {
class Dialogs;
}

namespace ui {

// "校准记录": the archive's calibration records of the sensors, a form that
// adds one (each an audit entry of the hash chain) and the import of a CSV
// of certificates. `entry` gives each new record's audit entry its time and
// source; `sensors` are the serials the range's points name, offered first.
class CalibrationDialog : public QDialog {
    Q_OBJECT
public:
    CalibrationDialog(archive::Archive& archive, platform::Dialogs& dialogs, const QStringList& sensors,
                      std::function<archive::AuditEntry()> entry, QWidget* parent = nullptr);

    // Whether a record was added, so the page reads the calibrations again.
    bool changed() const { return changed_; }
    // Asked before a record is entered or imported: false keeps it out (the operator was told).
    void setAdmit(std::function<bool()> admit) { admit_ = std::move(admit); }

private:
    std::function<bool()> admit_;
    void showRecords();
    void add();
    void importCsv();

    archive::Archive& archive_;
    platform::Dialogs& dialogs_;
    std::function<archive::AuditEntry()> entry_;
    bool changed_ = false;
    QTableWidget* records_;
    QComboBox* sensor_;
    QLineEdit* date_;
    QLineEdit* due_;
    QLineEdit* certificate_;
    QComboBox* correction_;
    QLineEdit* points_;
};

}  // namespace ui
