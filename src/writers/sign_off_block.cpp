/*
 * Lays out the sign-off part of a report: electronic signatures if there are any, fields per
 * signer to fill in by hand, and a wrapped note. AddSignOff measures the texts first and gives the
 * layout a height with a painting closure for each part. The closures do not report back what they
 * used, so a change to what they paint needs the same change in the height.
 */
#include "sign_off_block.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

namespace writers {
namespace {

// The meanings are kept in the archive as the report first wrote them
// (Chinese); those the catalogue knows are shown in the report's language,
// any other as stored.
QString ShownMeaning(const QString& stored)
{
    // The stored text is itself the catalogue key. translate() returns its source text when it
    // finds no entry, which is how an unknown meaning comes out as stored.
    const QByteArray key = stored.toUtf8();
    return QCoreApplication::translate("writers", key.constData());
}

}  // namespace

QString SignOffNote(const archive::SignOff& signOff)
{
    // One electronic signature is enough for the wording about the digest. Otherwise the note says
    // that the signatures are made on paper.
    if (!signOff.electronic.isEmpty())
        return QCoreApplication::translate("writers", "姓名于 %1 导出报告时填写。本报告带电子签名（见上）：报告文件的 SHA-256 摘要记入存档，"
                              "logger-tool report verify 文件 可查验本文件签名后是否被更改。")
            .arg(signOff.signedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    return QCoreApplication::translate("writers", "姓名于 %1 导出报告时填写。本栏为纸面签字：签名与日期须在打印件上手写，本报告不含电子签名。")
        .arg(signOff.signedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

void AddSignOff(PageLayout& layout, const archive::SignOff& signOff, const QFont& font, QPaintDevice* device,
                qreal perMm)
{
    struct Signer {
        QString role;
        QString name;
        QString meaning;
    };
    const QVector<Signer> signers = {{QCoreApplication::translate("writers", "编制人："), signOff.preparedBy, ShownMeaning(signOff.preparedMeaning)},
                                     {QCoreApplication::translate("writers", "审核人："), signOff.reviewedBy, ShownMeaning(signOff.reviewedMeaning)}};
    const QString note = SignOffNote(signOff);
    // Bound to the output device, because font metrics depend on its resolution; heights measured
    // for another device would not fit the painted text.
    const QFontMetricsF metrics(font, device);
    const qreal line = metrics.lineSpacing();
    QStringList electronic;
    for (const archive::SignOff::Electronic& e : signOff.electronic)
        electronic << QCoreApplication::translate("writers", "电子签名：%1（账户 %2）  时间：%3  含义：%4")
                          .arg(e.fullName, e.account, e.at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), ShownMeaning(e.meaning));
    // One line per signature and half a line of space, so 2 signatures take 2.5 lines. The closure
    // copies what it uses and does not depend on this function's locals still being alive.
    if (!electronic.isEmpty())
        layout.add((electronic.size() + 0.5) * line, [=](QPainter& painter, const QRectF& area) {
            painter.save();
            painter.setFont(font);
            for (int i = 0; i < electronic.size(); ++i)
                painter.drawText(QRectF(area.left(), area.top() + i * line, area.width(), line),
                                 Qt::AlignLeft | Qt::AlignTop, electronic[i]);
            painter.restore();
        });
    const qreal signerHeight = 3.2 * line;  // the name and signature line, the meaning, a gap
    // The height of 1e6 leaves the width as the only bound, so the result tells how tall the
    // wrapped note gets. It holds as long as the area painted later is as wide as layout.width().
    const qreal noteHeight =
        metrics.boundingRect(QRectF(0, 0, layout.width(), 1e6), Qt::TextWordWrap, note).height();
    // The extra line covers the half line left above the note. Two signers take 6.4 lines, so the
    // block is 7.4 lines plus the note.
    layout.add(signers.size() * signerHeight + line + noteHeight, [=](QPainter& painter, const QRectF& area) {
        painter.save();
        painter.setFont(font);
        painter.setPen(QPen(Qt::black, 0.2 * perMm));
        const qreal w = area.width();
        // A caption, then a line to write on up to `end` (a part of the width).
        const auto field = [&](qreal top, qreal start, qreal end, const QString& caption, const QString& text) {
            // `start` and `end` are fractions of the width: 0.38 to 0.70 of a 170 mm area runs
            // from 64.6 to 119 mm.
            const QRectF captionBox(area.left() + start * w, top, (end - start) * w, line);
            painter.drawText(captionBox, Qt::AlignLeft | Qt::AlignTop, caption);
            // Text and rule begin where the caption ends, so a longer translated caption shortens
            // the rule and is not struck through by it.
            const qreal from = captionBox.left() + metrics.horizontalAdvance(caption);
            painter.drawText(QRectF(from, top, area.left() + end * w - from, line), Qt::AlignLeft | Qt::AlignTop,
                             text);
            // Slightly below the text's baseline, so a typed name stands on the rule.
            const qreal baseline = top + metrics.ascent() + 0.6 * perMm;
            painter.drawLine(QPointF(from, baseline), QPointF(area.left() + end * w - 2 * perMm, baseline));
        };
        qreal top = area.top();
        for (const Signer& s : signers) {
            field(top, 0, 0.36, s.role, s.name);
            // Signature and date get no text even when electronic signatures are listed above;
            // both are left for the pen.
            field(top, 0.38, 0.70, QCoreApplication::translate("writers", "签名："), {});
            field(top, 0.72, 1.0, QCoreApplication::translate("writers", "日期时间："), {});
            painter.drawText(QRectF(area.left(), top + 1.2 * line, w, line), Qt::AlignLeft | Qt::AlignTop,
                             QCoreApplication::translate("writers", "签字含义：") + s.meaning);
            top += signerHeight;
        }
        painter.drawText(QRectF(area.left(), top + 0.5 * line, w, noteHeight + line),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, note);
        painter.restore();
    });
}

}  // namespace writers
