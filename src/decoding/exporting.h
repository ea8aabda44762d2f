#pragma once
#include "record_decoding.h"
#include "spreadsheet_export.h"

#include "panel/context.h"
#include "platform/workbook_xls.h"
#include "records/records.h"

#include <QObject>
#include <functional>

namespace decoding {

// "处理数据", "处理并导出EXCEL" and "一键读取所有记录": the adapter of the
// record decoding and the spreadsheet export on the records page. It takes
// the records to decode from the page (the download's, or those of the text
// the record box holds), maps the decoding's progress to the page's progress
// fields and tells the operator how it went.
class Exporting : public QObject {
    Q_OBJECT
public:
    Exporting(panel::Context& ctx, records::Records& records,
              WorkbookFactory makeWorkbook = platform::MakeXlsWorkbook, QObject* parent = nullptr);

    // RecordTop, RecordTimes and RecordValues of the last decoding, and its records.
    Decoding decoded;

    // Called after every decoding of records that ran (the one-key
    // download's, "处理数据" and "处理并导出EXCEL"; not an empty source or a
    // record count that is no number), with the records decoded and the
    // caption of the command that decoded them. The records archive merges
    // them here; empty until it is connected.
    std::function<void(const records::RecordSet& records, const QString& command)> onDecoded;

    // The decoding of the raw record text into txtHaveDone, with the progress
    // panel; for callers that already hold the link. command: the caption
    // handed to onDecoded.
    void decode(const QString& command = QStringLiteral("处理数据"));

public slots:
    void Command3();        // "处理数据"
    void cmdReadAllpage();  // "一键读取所有记录": record information, block loop, decoding
    void cmdDoWithData();   // "处理并导出EXCEL"

private:
    void exportWorkbook();
    // The export's end: the panel hidden and the operator told.
    void endWith(const QString& message);

    panel::Context& ctx_;
    records::Records& records_;
    WorkbookFactory makeWorkbook_;
};

}  // namespace decoding
