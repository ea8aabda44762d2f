#pragma once
#include "record_decoding.h"

#include "panel/context.h"
#include "platform/workbook.h"
#include "records/records.h"

#include <functional>
#include <memory>
#include <optional>

namespace exporter {

// The record decoding as the export runs it: the records, and the line
// "处理数据" shows for each of them.
struct Decoder {
    std::function<Decoding(const QString& raw, int pointCount, const QString& recordLimit,
                           const std::function<void(int n)>& progress)>
        decode;
    std::function<QString(const DecodedRecord&)> line;
};

// "处理并导出EXCEL": decodes the raw record text and writes the records into
// data/<month>-<day>-<hour>-<minute>.xls in the program folder.
class SpreadsheetExport {
public:
    using WorkbookFactory = std::function<std::unique_ptr<platform::Workbook>()>;

    SpreadsheetExport(panel::Context& ctx, records::Records& records, Decoder decoder,
                      WorkbookFactory makeWorkbook);

    // The decoding made, for the form-level results; nothing when the export
    // was refused before decoding or a click came during a running export.
    std::optional<Decoding> run();

private:
    bool refused(const Decoding& decoding);
    // Readies the workbook at path; false after telling the operator why not.
    bool openWorkbook(platform::Workbook& book, const QString& path);
    void endWith(const QString& message);

    panel::Context& ctx_;
    records::Records& records_;
    Decoder decoder_;
    WorkbookFactory makeWorkbook_;
    bool running_ = false;
};

}  // namespace exporter
