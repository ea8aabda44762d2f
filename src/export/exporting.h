#pragma once
#include "link/context.h"
#include "records/records.h"
#include "spreadsheet_export.h"

#include <QObject>

namespace exporter {

// "处理数据" and "处理并导出EXCEL": the record decoding and the spreadsheet export.
class Exporting : public QObject {
    Q_OBJECT
public:
    Exporting(bus::Context& ctx, records::Records& records, QObject* parent = nullptr);

public slots:
    void cmdDoWithData();  // "处理并导出EXCEL"

private:
    bus::Context& ctx_;
    records::Records& records_;
    SpreadsheetExport spreadsheet_;
};

}  // namespace exporter
