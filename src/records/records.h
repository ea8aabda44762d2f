#pragma once
#include "link/context.h"

#include <QObject>

namespace records {

// Page "记录操作": record count and clearing, block and record reading.
class Records : public QObject {
    Q_OBJECT
public:
    explicit Records(bus::Context& ctx, QObject* parent = nullptr);

    // The fields the record pages share with the decoding and the export.
    bus::Field txtRecord{QStringLiteral("0")};    // "条数": records the logger holds
    bus::Field txtRecPoint{QStringLiteral("0")};  // "指针"
    bus::Field txtRecPages{QStringLiteral("0")};  // "页数" (hidden)
    bus::Field txtRecCount{QStringLiteral("1")};  // "读取第": next record to read
    bus::RichField txtReceive;                    // "数据源": the raw record text
    bus::RichField txtHaveDone;                   // "数据显示": decoded lines
    bus::Field PicCounter;                        // the progress panel; only its visibility is used
    bus::Field Label5_0{QStringLiteral("已处理")};
    bus::Field Label4_3;
    bus::Field lblCountIC{QStringLiteral("0")};
    bool KeepReading = false;

private:
    bus::Context& ctx_;
};

}  // namespace records
