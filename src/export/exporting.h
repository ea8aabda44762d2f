#pragma once
#include "record_decoding.h"

#include "panel/context.h"
#include "records/records.h"
#include "spreadsheet_export.h"

#include <QObject>

namespace exporter {

// "处理数据" and "处理并导出EXCEL": the record decoding and the spreadsheet export.
class Exporting : public QObject {
    Q_OBJECT
public:
    Exporting(panel::Context& ctx, records::Records& records, QObject* parent = nullptr);

    // RecordTop, RecordTimes and RecordValues of the last decoding.
    Decoding decoded;

    // The decoding of the raw record text into txtHaveDone, with the progress
    // panel; for callers that already hold the link.
    void decode();

public slots:
    void Command3();        // "处理数据"
    void cmdReadAllpage();  // "一键读取所有记录": record information, block loop, decoding
    void cmdDoWithData();   // "处理并导出EXCEL"

private:
    panel::Context& ctx_;
    records::Records& records_;
    SpreadsheetExport spreadsheet_;
};

}  // namespace exporter
