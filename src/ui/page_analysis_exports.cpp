// "导出CSV", "导出Excel" and "导出报告" of the analysis page: the range and
// the shown points, written off the event loop (a year of 64 points is 34
// million cells), each file replaced only once it is complete. The report
// carries the archive's trail of the range and the sign-off names asked at
// the export, audited once the file is written.
#include "page_analysis.h"
#include "accounts/report_signing.h"

#include "form_logic.h"

#include "analysis_page/columns_recording.h"
#include "analysis_page/archive_sentences.h"
#include "platform/dialogs.h"
#include "writers/csv_writer.h"
#include "writers/calibration_input.h"
#include "writers/pdf_report.h"
#include "writers/report_trail_input.h"
#include "writers/xlsx_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QThread>

namespace ui {

namespace {

// "站号1_2025-03-01_2025-03-07": the logger and the days of the range.
QString SuggestedName(const writers::ReportInput& input)
{
    // The date alone, without the time: two ranges within the same day give the same suggested
    // name.
    const auto day = [](qint64 ms) { return analysis::WallDateTime(ms).date().toString(Qt::ISODate); };
    // A blank caption falls back to the station number, so the name never begins with nothing
    // before its first underscore.
    const QString logger = input.recording.logger.trimmed().isEmpty()
                               ? QCoreApplication::translate("ui", "站号%1").arg(input.recording.station)
                               : input.recording.logger.trimmed();
    // A logger captioned "冷库 A/1" over 1 to 7 March 2025 ends as "冷库_A_1_2025-03-01_2025-03-07":
    // the space and the slash are each replaced below, the hyphens stay.
    QString name = logger + u'_' + day(input.range.from) + u'_' + day(input.range.to);
    // Only what every file system takes in a name.
    for (QChar& c : name)
        if (QStringLiteral("\\/:*?\"<>|").contains(c) || c.isSpace())
            c = u'_';
    return name;
}

}  // namespace

// The gate the three exports share. An empty result means stop: a refusal has already been told
// here and a cancelled dialog needs no message, so callers just return.
QString AnalysisPage::askFile(const QString& title, const QString& filter, const QString& suffix)
{
    // Tests input_, the same data the exports copy, so what is asked for here is exactly what
    // would be written.
    if (input_.recording.series.isEmpty() || input_.recording.records() == 0) {
        form_.ctx.tell(QCoreApplication::translate("ui", "所选范围内没有要导出的记录或测点。"));
        return {};
    }
    // exporting_ is set from the start of a worker until its finished handler, and it holds one
    // thread only, so a second export has to wait.
    if (exporting_) {
        form_.ctx.tell(QCoreApplication::translate("ui", "上一次导出尚未完成，请稍候。"));
        return {};
    }
    // The dialog starts in the "data" folder beside the program if that exists as a folder, else
    // in the program's own folder; nothing is created here.
    const QString folder = QDir(form_.ctx.programFolder).filePath(QStringLiteral("data"));
    const QString initial = QDir(QFileInfo(folder).isDir() ? folder : form_.ctx.programFolder)
                                .filePath(SuggestedName(input_) + u'.' + suffix);
    QString path = form_.ctx.dialogs.saveFile(title, filter, initial, true);
    if (path.isEmpty())
        return {};
    // Compared without case, so "a.CSV" is kept while "a.txt" becomes "a.txt.csv". A dot within a
    // typed name counts as a suffix too: "2025.03" becomes "2025.03.csv".
    if (QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) != 0)
        path += u'.' + suffix;
    return path;
}

// Runs write on a worker thread and everything else on the page's thread. write must therefore not
// touch widgets or the page, while afterWritten may use both, and the archive as well.
void AnalysisPage::runExport(const QString& path, std::function<bool(QString* error)> write,
                             std::function<QString()> afterWritten)
{
    for (QPushButton* button : exportButtons_)
        button->setEnabled(false);
    const QString shown = QDir::toNativeSeparators(path);
    setStatus(QCoreApplication::translate("ui", "正在导出 %1 …").arg(shown));
    // Owned jointly by the worker and the finished handler, so they outlive this call. The worker
    // fills them before finished is emitted and the handler reads them afterwards, which is why
    // they need no lock.
    auto error = std::make_shared<QString>();
    auto written = std::make_shared<bool>(false);
    exporting_ = QThread::create([write = std::move(write), error, written] { *written = write(error.get()); });
    // With the page as context the handler is queued to the page's thread, and it is dropped if
    // the page is gone by then.
    connect(exporting_, &QThread::finished, this, [this, path, shown, error, written, afterWritten] {
        exporting_->deleteLater();
        // Cleared before the result is told and exportFinished emitted, so whoever reacts to them
        // finds the page ready for another export.
        exporting_ = nullptr;
        for (QPushButton* button : exportButtons_)
            button->setEnabled(true);
        QString told = *written ? QCoreApplication::translate("ui", "已导出 %1。").arg(shown)
                                : QCoreApplication::translate("ui", "%1 未能导出：%2").arg(shown, *error);
        // Runs only for a file that was written; its sentence is appended, so the status line and
        // the message tell both outcomes at once.
        if (*written && afterWritten)
            told += afterWritten();
        setStatus(told);
        form_.ctx.tell(told);
        emit exportFinished(path, *written);
    });
    exporting_->start();
}

void AnalysisPage::exportCsv()
{
    const QString path = askFile(QCoreApplication::translate("ui", "导出CSV"), QCoreApplication::translate("ui", "CSV 文件|*.csv"), QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    // The lambda holds its own copies of the recording and the scale, so the page may load another
    // range while the worker still writes this one.
    runExport(path, [path, recording = input_.recording, scale = input_.scale](QString* error) {
        return writers::WriteCsvFile(path, recording, scale, error);
    });
}

void AnalysisPage::exportExcel()
{
    const QString path =
        askFile(QCoreApplication::translate("ui", "导出Excel"), QCoreApplication::translate("ui", "Excel 工作簿|*.xlsx"), QStringLiteral("xlsx"));
    if (path.isEmpty())
        return;
    // The figures are those already worked out for the shown points, copied together with the
    // recording so that both belong to the same range.
    runExport(path, [path, recording = input_.recording, figures = input_.analysis, scale = input_.scale](QString* error) {
        return writers::WriteXlsxFile(path, {recording}, scale, error, {figures});
    });
}

// Gathers all that can be refused or cancelled before runExport: login, archive, matching logger,
// trail, names and password. Each early return thus leaves no file behind.
void AnalysisPage::exportReport()
{
    const QString path = askFile(QCoreApplication::translate("ui", "导出报告"), QCoreApplication::translate("ui", "PDF 报告|*.pdf"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    // The export is an audit entry: a login first, once the archive has accounts.
    if (!form_.shared.admits(accounts::Action::Read))
        return;
    archive::Archive* store = form_.archive.archive();
    const std::optional<archive::Logger> logger = pickedLogger();
    if (!store) {
        form_.ctx.tell(QCoreApplication::translate("ui", "报告未导出：") + analysis_page::ArchiveProblemText(form_.archive.openingProblem()));
        return;
    }
    // The records come from input_ but the trail is read by the picked logger's id. With station 3
    // shown and station 5 picked, the report would join one logger's records to the other's trail.
    if (!logger || logger->station != input_.recording.station) {
        form_.ctx.tell(QCoreApplication::translate("ui", "报告未导出：所显示的记录不属于所选的记录仪，请重新选择记录仪。"));
        return;
    }
    // A copy, so that the trail, calibrations and sign-off added below stay with this one report
    // and not with the page's data.
    writers::ReportInput input = input_;
    // Read once and used for the report, its sign-off and the electronic signature, so all of them
    // carry the same time.
    input.generatedAt = form_.ctx.clock.localNow();
    if (const archive::Problem p = writers::AddTrail(input, *store, logger->id); !p.ok()) {
        form_.ctx.tell(analysis_page::ArchiveRefusalText(p, QCoreApplication::translate("ui", "报告未导出：本范围的审计记录与序列号未能读出")));
        return;
    }
    writers::SetCalibrations(input, calibrationRecords_);
    // Printed names, not accounts: what is typed is printed and audited; an
    // empty name leaves a line to write on.
    // A reviewer logged in may also sign electronically: the meaning picked, the password again.
    const std::optional<accounts::Account> signer = form_.login.account();
    // Without a login signer is empty and the role is not looked at; the fields for signing are
    // then not offered.
    const bool maySign = signer && accounts::Allows(signer->role, accounts::Action::Sign);
    // The answers are read back by position: 0 and 1 are the printed names, 2 the meaning and 3
    // the password. A new field must go after these or the indexes below must change.
    QList<platform::FormField> fields{{QStringLiteral("txtReportPreparedBy"), QCoreApplication::translate("ui", "编制人"), {}},
                                      {QStringLiteral("txtReportReviewedBy"), QCoreApplication::translate("ui", "审核人"), {}}};
    // One entry longer than kMeanings, because the first stands for no signature; otherwise both
    // lists must keep the same order.
    const QStringList meanings{tr("不签名"), tr("已审核"), tr("已批准"), tr("对该操作负责")};
    constexpr accounts::Meaning kMeanings[] = {accounts::Meaning::Reviewed, accounts::Meaning::Approved,
                                               accounts::Meaning::Responsible};
    if (maySign) {
        fields.append({QStringLiteral("cboReportSignMeaning"), tr("电子签名"), meanings.first(), false, meanings});
        fields.append({QStringLiteral("txtReportSignPassword"), tr("密码（电子签名时再次输入）"), {}, true});
    }
    std::optional<QStringList> names = form_.ctx.dialogs.fillIn(
        QCoreApplication::translate("ui", "报告签字"),
        QCoreApplication::translate("ui", "填写签字栏上打印的姓名（可留空，打印后手写）。签名在打印件上手写；姓名记入审计记录。"),
        fields);
    // The count is checked because the answers at 2 and 3 are read without a further test.
    if (!names || names->size() != fields.size())
        return;
    input.signOff = writers::ReportSignOff(names->value(0).trimmed(), names->value(1).trimmed(), input.generatedAt);
    std::optional<accounts::Meaning> meaning;
    QString meaningCaption;
    if (maySign) {
        // -1 for a text not in the list, 0 for no signature, else one more than the index in
        // kMeanings: "已批准" is 2 and gives kMeanings[1], Approved.
        const qsizetype picked = meanings.indexOf(names->at(2));
        // From here the bytes are the working copy and the text in names is overwritten; each path
        // below either wipes the bytes or hands them to confirmPassword.
        QByteArray password = names->at(3).toUtf8();
        (*names)[3].fill(u'\0');
        if (picked < 0) {
            accounts::Wipe(password);
            form_.ctx.tell(tr("报告未导出：请从列表中选择电子签名的含义。"));
            return;
        }
        if (picked > 0) {
            meaning = kMeanings[picked - 1];
            meaningCaption = meanings[picked];
            // An empty answer means the password was accepted; otherwise it is the reason to tell,
            // and nothing has been written yet.
            if (const QString refused = form_.login.confirmPassword(std::move(password)); !refused.isEmpty()) {
                form_.ctx.tell(tr("报告未导出：%1").arg(refused));
                return;
            }
            input.signOff.electronic = {{signer->fullName, signer->name, input.generatedAt,
                                         accounts::MeaningText(*meaning)}};
        } else {
            accounts::Wipe(password);
        }
    }
    runExport(
        path, [path, input](QString* error) { return writers::WritePdfReport(path, input, error); },
        [this, path, input, signer, meaning, meaningCaption]() -> QString {
            // Fetched again rather than captured, since the event loop ran during the export and
            // the earlier pointer may no longer hold.
            archive::Archive* archive = form_.archive.archive();
            // The export's entry records the file's digest, so the file can be signed later too.
            const QString digest = accounts::FileSha256(path);
            // The audit entry comes before the signature, and a signature is attempted only once
            // that entry is stored.
            const archive::Problem problem = archive ? writers::AuditSignOff(*archive, input, path, digest).problem
                                                     : form_.archive.openingProblem();
            if (!problem.ok()) {
                if (meaning) {  // no file shows a signature the archive does not hold
                    QFile::remove(path);
                    return analysis_page::ArchiveRefusalText(problem, tr("报告未能记入审计记录，未签名，文件已删除"));
                }
                // Without an electronic signature the file stays, and only the missing audit entry
                // is told.
                return analysis_page::ArchiveRefusalText(problem, QCoreApplication::translate("ui", "签字未能记入审计记录"));
            }
            if (!meaning)
                return {};
            // meaning is set only where maySign held, so signer has a value here.
            const accounts::ReportSigned done = accounts::SignReportFile(
                *archive, *signer, *meaning, path, input.generatedAt.toMSecsSinceEpoch(), QStringLiteral("window"));
            if (done.ok())
                return tr("已由 %1（%2）电子签名：%3。").arg(signer->fullName, signer->name, meaningCaption);
            // The PDF already shows the signature, so it is removed when the archive did not take
            // it. An empty refused means the cause is in problem.
            QFile::remove(path);
            return done.refused.isEmpty()
                       ? analysis_page::ArchiveRefusalText(done.problem, tr("电子签名未能存入存档，文件已删除"))
                       : tr("电子签名未能存入存档，文件已删除：%1").arg(done.refused);
        });
}

}  // namespace ui
