/*
 * Lets the user filter the audit trail by logger, time range and kind, shows the matching rows in
 * a table and exports them as CSV. The controls hold the filter: a change to one of them leads to
 * apply(), which reads them all through typed() and passes the result to session_. The session
 * owns the table's model and reports back by signals, on which showState() updates the status text
 * and the export button. Code that changes several controls at once blocks their signals and calls
 * apply() once afterwards.
 */
#include "audit_trail_dialog.h"

#include "form_logic.h"
#include "widgets.h"

#include "platform/clock.h"
#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

namespace ui {

using trail_view::TrailFilter;

namespace {

QDateTimeEdit* TimeEdit(const QString& name, const QDateTime& shown, QWidget* parent)
{
    auto* edit = new QDateTimeEdit(shown, parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(trail_view::kTimeFormat);
    edit->setCalendarPopup(true);
    edit->setEnabled(false);  // an open end until its box is ticked
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("2025-12-31 23:59:59")) + 48);
    return edit;
}

QCheckBox* EndBox(const QString& name, const QString& caption, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setToolTip(QCoreApplication::translate("ui", "不勾选：这一端不限"));
    return box;
}

}  // namespace

// form_ is kept as a reference, so the form logic has to outlive the dialog. The session gets the
// archive's address and options, not the window's open connection.
AuditTrailDialog::AuditTrailDialog(FormLogic& form, QWidget* parent)
    : QDialog(parent), form_(form), session_(form.archive.address(), form.archive.options())
{
    setObjectName(QStringLiteral("dlgAuditTrail"));
    setWindowTitle(QCoreApplication::translate("ui", "审计记录"));
    resize(Twips(17000), Twips(9000));

    logger_ = new QComboBox(this);
    logger_->setObjectName(QStringLiteral("cboAuditLogger"));
    logger_->setMinimumContentsLength(18);
    // The suggested range runs from midnight 30 days ago to the last second of today, but counts
    // only once its boxes are ticked.
    const QDateTime now = form_.ctx.clock.localNow();
    fromOn_ = EndBox(QStringLiteral("chkAuditFrom"), QCoreApplication::translate("ui", "从"), this);
    from_ = TimeEdit(QStringLiteral("dtpAuditFrom"), QDateTime(now.date().addDays(-30), QTime(0, 0)), this);
    toOn_ = EndBox(QStringLiteral("chkAuditTo"), QCoreApplication::translate("ui", "至"), this);
    to_ = TimeEdit(QStringLiteral("dtpAuditTo"), QDateTime(now.date(), QTime(23, 59, 59)), this);
    auto* refresh = MakeButton(QStringLiteral("cmdAuditRefresh"), QCoreApplication::translate("ui", "刷新"), this);
    auto* choices = new QHBoxLayout;
    choices->addWidget(MakeLabel(QCoreApplication::translate("ui", "记录仪"), this));
    choices->addWidget(logger_);
    choices->addSpacing(12);
    choices->addWidget(MakeLabel(QCoreApplication::translate("ui", "范围"), this));
    choices->addWidget(fromOn_);
    choices->addWidget(from_);
    choices->addWidget(toOn_);
    choices->addWidget(to_);
    choices->addStretch(1);
    choices->addWidget(refresh);

    kinds_ = new QListWidget(this);
    kinds_->setObjectName(QStringLiteral("lstAuditKinds"));
    for (const trail_view::KindChoice& choice : trail_view::KindChoices()) {
        auto* item = new QListWidgetItem(choice.caption, kinds_);
        // typed() turns this number back into an AuditKind, so a row's meaning does not depend on
        // its position or caption.
        item->setData(Qt::UserRole, int(choice.kind));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    kinds_->setMaximumWidth(kinds_->sizeHintForColumn(0) + 40);
    auto* allKinds = MakeButton(QStringLiteral("cmdAuditAllKinds"), QCoreApplication::translate("ui", "全选"), this);
    auto* noKinds = MakeButton(QStringLiteral("cmdAuditNoKinds"), QCoreApplication::translate("ui", "全不选"), this);
    auto* kindButtons = new QHBoxLayout;
    kindButtons->addWidget(allKinds);
    kindButtons->addWidget(noKinds);
    auto* kindColumn = new QVBoxLayout;
    kindColumn->addWidget(MakeLabel(QCoreApplication::translate("ui", "类型"), this));
    kindColumn->addWidget(kinds_, 1);
    kindColumn->addLayout(kindButtons);

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("tblAuditTrail"));
    table_->setModel(&session_.model());
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table_->horizontalHeader()->setStretchLastSection(true);
    // Characters a column; a cell too narrow shows its whole text as a tip.
    const int widths[trail_view::kColumnCount] = {19, 16, 8, 4, 10, 30, 28, 12, 8, 24, 12, 14};
    // Widths follow the font: 19 characters with a zero 8 pixels wide give 19 * 8 + 12 = 164
    // pixels.
    const int em = table_->fontMetrics().horizontalAdvance(u'0');
    for (int c = 0; c < trail_view::kColumnCount; ++c)
        table_->setColumnWidth(c, widths[c] * em + 12);
    auto* middle = new QHBoxLayout;
    middle->addLayout(kindColumn);
    middle->addWidget(table_, 1);

    status_ = MakeLabel({}, this, QStringLiteral("lblAuditStatus"));
    status_->setWordWrap(true);
    export_ = MakeButton(QStringLiteral("cmdAuditExport"), QCoreApplication::translate("ui", "导出CSV"), this);
    auto* close = MakeButton(QStringLiteral("cmdAuditClose"), QCoreApplication::translate("ui", "关闭"), this);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(status_, 1);
    bottom->addWidget(export_);
    bottom->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(middle, 1);
    layout->addLayout(bottom);

    // Filled before the signals are connected, so opening the dialog applies the filter just once,
    // at the end of the constructor.
    loadLoggers();
    connect(logger_, &QComboBox::currentIndexChanged, this, &AuditTrailDialog::apply);
    for (auto [box, edit] : {std::pair{fromOn_, from_}, std::pair{toOn_, to_}}) {
        // The edit is copied into the capture under its own name because a C++17 lambda cannot
        // capture a structured binding directly.
        connect(box, &QCheckBox::toggled, this, [this, edit = edit](bool on) {
            edit->setEnabled(on);
            apply();
        });
        connect(edit, &QDateTimeEdit::dateTimeChanged, this, &AuditTrailDialog::apply);
    }
    connect(kinds_, &QListWidget::itemChanged, this, &AuditTrailDialog::apply);
    const auto checkAll = [this](Qt::CheckState state) {
        {
            // Without the blocker each row that changes would send itemChanged and apply the
            // filter again. The inner braces end it before the single apply() below.
            const QSignalBlocker quiet(kinds_);
            for (int i = 0; i < kinds_->count(); ++i)
                kinds_->item(i)->setCheckState(state);
        }
        apply();
    };
    connect(allKinds, &QPushButton::clicked, this, [checkAll] { checkAll(Qt::Checked); });
    connect(noKinds, &QPushButton::clicked, this, [checkAll] { checkAll(Qt::Unchecked); });
    connect(refresh, &QPushButton::clicked, this, [this] {
        loadLoggers();
        apply();
    });
    connect(export_, &QPushButton::clicked, this, &AuditTrailDialog::exportCsv);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(&session_, &trail_view::TrailSession::statusChanged, this, &AuditTrailDialog::showState);
    connect(&session_, &trail_view::TrailSession::shownChanged, this, &AuditTrailDialog::showState);
    connect(&session_, &trail_view::TrailSession::exported, this, &AuditTrailDialog::showState);
    apply();
}

AuditTrailDialog* AuditTrailDialog::ShowFor(FormLogic& form, QWidget* parent)
{
    // At most one dialog per parent is open through this call. One already open keeps its filter
    // and only comes to the front; a closed one has been deleted, so the next call starts with
    // default choices. parent must not be null.
    auto* dialog = parent->findChild<AuditTrailDialog*>(QString(), Qt::FindDirectChildrenOnly);
    if (!dialog) {
        dialog = new AuditTrailDialog(form, parent);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

void AuditTrailDialog::loadLoggers()
{
    // The window's own connection, as the analysis page uses it.
    archive::Archive* store = form_.archive.archive();
    session_.loadLoggers(store, form_.archive.openingProblem());
    // Read before clear() loses it. A logger that is still listed is picked again; otherwise the
    // box falls back to its first entry, all loggers, whose id is 0. An empty box also reads as 0,
    // which covers the first call.
    const qint64 picked = logger_->currentData().toLongLong();
    // Refilling would otherwise send currentIndexChanged and apply a half-built list; the refresh
    // button calls apply() itself once this returns.
    const QSignalBlocker quiet(logger_);
    logger_->clear();
    logger_->addItem(trail_view::AllLoggers(), qint64(0));
    for (const archive::Logger& logger : session_.loggers()) {
        logger_->addItem(trail_view::LoggerCaption(logger), logger.id);
        if (logger.id == picked)
            logger_->setCurrentIndex(logger_->count() - 1);
    }
}

TrailFilter AuditTrailDialog::typed() const
{
    TrailFilter filter;
    filter.logger = logger_->currentData().toLongLong();
    // An end whose box is not ticked stays unset in the filter, whatever time its greyed edit
    // shows.
    if (fromOn_->isChecked())
        filter.from = from_->dateTime();
    if (toOn_->isChecked())
        filter.to = to_->dateTime();
    // Stays true only when every row is ticked. With none ticked, kinds is empty and allKinds
    // false, which keeps "no kind" apart from "all kinds".
    filter.allKinds = true;
    for (int i = 0; i < kinds_->count(); ++i) {
        const QListWidgetItem* item = kinds_->item(i);
        if (item->checkState() == Qt::Checked)
            filter.kinds.append(archive::AuditKind(item->data(Qt::UserRole).toInt()));
        else
            filter.allKinds = false;
    }
    return filter;
}

// Reads all the controls each time, so it does not matter which of them changed or in what order.
void AuditTrailDialog::apply() { session_.apply(typed()); }

void AuditTrailDialog::exportCsv()
{
    if (!session_.shown()) {
        session_.exportCsv({});  // says why there is nothing to export
        return;
    }
    // The local time down to the second is part of the suggested name, so exports made at
    // different seconds are offered different names.
    const QString suggested = form_.ctx.path(
        QCoreApplication::translate("ui", "审计记录_%1.csv").arg(form_.ctx.clock.localNow().toString(QStringLiteral("yyyyMMdd_HHmmss"))));
    QString path = form_.ctx.dialogs.saveFile(QCoreApplication::translate("ui", "导出审计记录"), QCoreApplication::translate("ui", "CSV 文件|*.csv"), suggested, true);
    if (path.isEmpty())
        return;
    // "trail" becomes "trail.csv", "trail.CSV" stays as it is, and "trail.txt" becomes
    // "trail.txt.csv".
    if (!path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        path += QStringLiteral(".csv");
    session_.exportCsv(path);
    // Called directly as well as by signal, so the button reflects exporting() as soon as the call
    // returns.
    showState();
}

void AuditTrailDialog::showState()
{
    status_->setText(session_.status());
    // Export needs a result to write and no other export still running.
    export_->setEnabled(session_.shown().has_value() && !session_.exporting());
}

}  // namespace ui
