// "处理数据": the raw record text decoded line by line into txtHaveDone.
#include "exporting.h"

#include <QCoreApplication>

namespace decoding {
namespace {

// The window gets its events this often during a long decoding; the lines
// decoded in between go into the display together, appended.
constexpr int kYieldMs = 20;

}  // namespace

void Exporting::Command3()
{
    if (!ctx_.shared.admits(accounts::Action::Download))
        return;
    auto lease = ctx_.link.begin();  // not in the middle of a download
    if (!lease)
        return;
    decode();
}

void Exporting::decode(const QString& command)
{
    records::Records& r = records_;
    r.txtHaveDone.clear();
    r.PicCounter.setVisible(true);
    r.Label5_0.setText(QCoreApplication::translate("decoding", "正在处理"));
    r.Label4_3.setText(u'共' + r.txtRecord.text() + u'条');
    r.lblCountIC.setText(QStringLiteral("1"));

    QString pending;
    qint64 lastYield = ctx_.clock.nowMs();
    const auto flush = [&] {
        r.txtHaveDone.append(pending);
        pending.clear();
    };
    decoded = Decode(
        r.recordSource(), r.txtRecord.text(), [&](int n) { r.lblCountIC.setText(QString::number(n)); },
        [&](const records::Record& record) {
            pending += DecodedLine(record);
            if (ctx_.clock.nowMs() - lastYield >= kYieldMs) {
                flush();
                ctx_.clock.waitFor(0);
                lastYield = ctx_.clock.nowMs();
            }
        });
    if (decoded.emptySource) {
        ctx_.tell(QCoreApplication::translate("decoding", "数据源为空，请先读取记录仪数据!"));
        return;  // the panel stays as it is
    }
    flush();
    r.PicCounter.setVisible(false);
    if (!decoded.limitNotANumber && onDecoded)
        onDecoded(decoded.set, command);
    ctx_.clock.waitFor(0);
}

}  // namespace decoding
