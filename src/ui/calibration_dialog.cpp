/*
 * Shows the archive's calibration records in a table and takes new ones, either typed into the
 * form or read from a CSV file. Both ways run alike: the admit check, the input, the write to the
 * archive with a fresh audit entry, then the table read again from the archive. The form checks
 * nothing itself; a refusal comes back as text and is shown to the operator. The archive and the
 * dialogs are held by reference and must outlive this dialog, and the entry function must be set,
 * as it is called unchecked.
 */
#include "calibration_dialog.h"

#include "widgets.h"

#include "analysis_page/calibration_book.h"
#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ui {

CalibrationDialog::CalibrationDialog(archive::Archive& archive, platform::Dialogs& dialogs, const QStringList& sensors,
                                     std::function<archive::AuditEntry()> entry, QWidget* parent)
    : QDialog(parent), archive_(archive), dialogs_(dialogs), entry_(std::move(entry))
{
    setObjectName(QStringLiteral("dlgCalibrations"));
    setWindowTitle(QCoreApplication::translate("ui", "校准记录"));
    auto* layout = new QVBoxLayout(this);
    // The header list alone sets the number of columns, so the cells of each row must come in its
    // order.
    records_ = new QTableWidget(0, int(analysis_page::CalibrationHeader().size()), this);
    records_->setObjectName(QStringLiteral("tblCalibrations"));
    records_->setHorizontalHeaderLabels(analysis_page::CalibrationHeader());
    records_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    records_->verticalHeader()->setVisible(false);
    layout->addWidget(records_, 1);

    auto* form = new QFormLayout;
    sensor_ = new QComboBox(this);
    sensor_->setObjectName(QStringLiteral("cboCalibrationSensor"));
    // Editable, so a serial that is not among those offered can be typed; add() reads the text and
    // not the chosen index.
    sensor_->setEditable(true);
    sensor_->addItems(sensors);
    date_ = MakeEdit(QStringLiteral("txtCalibrationDate"), this, false);
    date_->setPlaceholderText(QStringLiteral("YYYY-MM-DD"));
    // Qt's ISO form is the YYYY-MM-DD the placeholder asks for. The due date has no such default
    // and starts empty.
    date_->setText(QDate::currentDate().toString(Qt::ISODate));
    due_ = MakeEdit(QStringLiteral("txtCalibrationDue"), this, false);
    due_->setPlaceholderText(QStringLiteral("YYYY-MM-DD"));
    certificate_ = MakeEdit(QStringLiteral("txtCalibrationCertificate"), this, false);
    correction_ = new QComboBox(this);
    correction_->setObjectName(QStringLiteral("cboCalibrationCorrection"));
    // The operator sees the translated name, while add() passes on the item's data, so these keys
    // must stay the same in every language. The first item is the one chosen at the start.
    correction_->addItem(QCoreApplication::translate("ui", "不修正"), QStringLiteral("none"));
    correction_->addItem(QCoreApplication::translate("ui", "偏移"), QStringLiteral("offset"));
    correction_->addItem(QCoreApplication::translate("ui", "两点"), QStringLiteral("two-point"));
    points_ = MakeEdit(QStringLiteral("txtCalibrationPoints"), this, false);
    points_->setPlaceholderText(QCoreApplication::translate("ui", "标准值/读数; 标准值/读数，例如 0/0.12; 25/25.2"));
    form->addRow(QCoreApplication::translate("ui", "传感器序列号"), sensor_);
    form->addRow(QCoreApplication::translate("ui", "校准日期"), date_);
    form->addRow(QCoreApplication::translate("ui", "到期日期"), due_);
    form->addRow(QCoreApplication::translate("ui", "校准证书编号"), certificate_);
    form->addRow(QCoreApplication::translate("ui", "修正"), correction_);
    form->addRow(QCoreApplication::translate("ui", "校准点"), points_);
    layout->addLayout(form);

    auto* buttons = new QHBoxLayout;
    auto* add = MakeButton(QStringLiteral("cmdAddCalibration"), QCoreApplication::translate("ui", "添加"), this);
    auto* import = MakeButton(QStringLiteral("cmdImportCalibrations"), QCoreApplication::translate("ui", "导入CSV…"), this);
    import->setToolTip(QCoreApplication::translate("ui", "列：sensor, calibrated_on, due_on, certificate, correction, points"));
    auto* close = MakeButton(QStringLiteral("cmdCloseCalibrations"), QCoreApplication::translate("ui", "关闭"), this);
    buttons->addWidget(add);
    buttons->addWidget(import);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(add, &QPushButton::clicked, this, &CalibrationDialog::add);
    connect(import, &QPushButton::clicked, this, &CalibrationDialog::importCsv);
    // Closing always accepts, whatever was done; changed() tells the caller whether records came
    // in.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    resize(900, 480);
    // Last, because it fills the table made above. If the archive cannot be read, its message
    // comes up before the dialog itself is shown.
    showRecords();
}

void CalibrationDialog::showRecords()
{
    const archive::Answer<QVector<archive::CalibrationRecord>> all = archive_.calibrations();
    const QVector<QStringList> rows = analysis_page::CalibrationRows(all.value);
    // Rows left over from a longer list go here; setItem below replaces and deletes the old cells,
    // which the table owns.
    records_->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            records_->setItem(r, c, new QTableWidgetItem(rows[r][c]));
    records_->resizeColumnsToContents();
    // Told after the table is filled with whatever the answer held, so the message stands over the
    // present state.
    if (!all.ok())
        dialogs_.message(all.problem.message(), QCoreApplication::translate("ui", "系统提示"), platform::Buttons::Ok,
                         platform::Icon::Exclamation);
}

void CalibrationDialog::add()
{
    // Without an admit function every record is let through to the archive's own checks.
    if (admit_ && !admit_())
        return;
    // Filled by position: sensor, date, due date, certificate, correction key, points. All go as
    // typed, unparsed.
    const calibration::Entry entry{sensor_->currentText(), date_->text(),        due_->text(),
                                   certificate_->text(),  correction_->currentData().toString(), points_->text()};
    // An empty answer means the record was added. The audit entry is made at this moment, not when
    // the dialog opened.
    const QString refused = analysis_page::AddCalibration(archive_, entry, entry_());
    if (!refused.isEmpty()) {
        dialogs_.message(refused, QCoreApplication::translate("ui", "系统提示"), platform::Buttons::Ok,
                         platform::Icon::Exclamation);
        // The form keeps what was typed, so the operator can correct it and add again.
        return;
    }
    changed_ = true;
    // Sensor, dates and correction stay for the next record; certificate and points must be
    // entered anew.
    certificate_->clear();
    points_->clear();
    showRecords();
}

void CalibrationDialog::importCsv()
{
    // Asked before the file is chosen, so a refused operator does not pick one in vain.
    if (admit_ && !admit_())
        return;
    const QString path = dialogs_.openFile(QCoreApplication::translate("ui", "导入校准记录"), QCoreApplication::translate("ui", "CSV 文件|*.csv"), {});
    // An empty path means no file was chosen, which ends the import without a message.
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        dialogs_.message(QCoreApplication::translate("ui", "%1 不能读取：%2").arg(path, file.errorString()), QCoreApplication::translate("ui", "系统提示"),
                         platform::Buttons::Ok, platform::Icon::Exclamation);
        return;
    }
    // The whole file goes in one call with a single audit entry as its pattern; the path goes
    // along with the bytes.
    const analysis_page::CsvTold told = analysis_page::ImportCalibrationCsv(archive_, file.readAll(), path, entry_());
    // Or-ed in, so an import that keeps nothing does not take back an earlier addition.
    changed_ |= told.kept;
    // Read again before the result is told, so the new rows already stand behind the message.
    showRecords();
    dialogs_.message(told.text, QCoreApplication::translate("ui", "系统提示"), platform::Buttons::Ok,
                     told.kept ? platform::Icon::None : platform::Icon::Exclamation);
}

}  // namespace ui
