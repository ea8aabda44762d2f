/*
 * Keeps the raw record box and the bytes behind it in step, and picks what a decoding works on.
 * The program's writes go through writeReceive, whose flag lets the box's change signals tell them
 * from edits made elsewhere. An outside change drops shown_ and found_, so that a decoding falls
 * back to the text itself. recordSource takes the records already found first, then the bytes,
 * then the text.
 */
#include "records.h"

#include "bus/hex.h"

namespace records {

Records::Records(panel::Context& ctx, QObject* parent)
    : QObject(parent), ctx_(ctx), timer3_(ctx.clock.createTimer())
{
    PicCounter.setVisible(false);
    connect(timer3_.get(), &platform::Timer::tick, this, &Records::Timer3_Timer);
    timer3_->setInterval(300);
    timer3_->setEnabled(true);
    // Emptied, by the program or by the operator: the next text comes from elsewhere.
    const auto forgetWhenEmpty = [this] {
        if (txtReceive.text().isEmpty())
            readFrom_.reset();
    };
    connect(&txtReceive, &panel::RichField::reset, this, forgetWhenEmpty);
    connect(&txtReceive, &panel::RichField::edited, this, forgetWhenEmpty);
    // Changed by anyone but the program's reads: from now on the text is what
    // a decoding reads, until the box is empty again.
    const auto changedElsewhere = [this] {
        // The program's own writes raise these signals too; without this return they would throw
        // away the bytes kept for the text.
        if (writingReceive_)
            return;
        found_.reset();
        // An empty box is known exactly, as no bytes, so later reads can be tracked from here
        // again.
        if (txtReceive.text().isEmpty())
            shown_ = ShownData{};
        else
            shown_.reset();
    };
    connect(&txtReceive, &panel::RichField::reset, this, changedElsewhere);
    connect(&txtReceive, &panel::RichField::appended, this, changedElsewhere);
    connect(&txtReceive, &panel::RichField::edited, this, changedElsewhere);
}

Records::~Records() = default;

void Records::cmdClearShow()
{
    clearReceive();
    txtHaveDone.clear();
}

template <class Write>
void Records::writeReceive(Write write)
{
    // The found records describe the text before this write, so keepDownload has to come after the
    // last block is written.
    found_.reset();
    writingReceive_ = true;
    write();
    writingReceive_ = false;
}

void Records::clearReceive()
{
    writeReceive([this] { txtReceive.clear(); });
    shown_ = ShownData{};
}

void Records::appendBlock(const Block& block)
{
    writeReceive([&] { txtReceive.append(bus::ShowHex(block.data)); });
    if (shown_) {
        // Taken before the bytes are added: with 10 bytes held, a block of 5 begins at 10 and the
        // next one at 15.
        shown_->blockStarts.append(shown_->bytes.size());
        shown_->bytes += block.data;
        shown_->blocks.append({block.index, {}, block.status});
    }
}

void Records::addToReceive(const QByteArray& data, quint8 station)
{
    const QString blockText = bus::ShowHex(data);
    const QString text = txtReceive.text();
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    writeReceive([&] {
        if (begin == 0 && end == text.size())
            txtReceive.append(blockText);  // nothing to trim: the text stays, the block goes at its end
        else
            txtReceive.setText(text.mid(begin, end - begin) + blockText);
    });
    // Trimmed of blanks, the text still shows the same bytes.
    if (shown_) {
        shown_->bytes += data;
        // Block starts and statuses would not cover the read just added, so both go while the
        // bytes stay.
        shown_->blockStarts.clear();
        shown_->blocks.clear();
    }
    if (!txtReceive.text().isEmpty())
        readFrom_ = station;
}

void Records::keepDownload(const FoundRecords& found) { found_ = found; }

WholeRecords Records::wholeRecords(const RecordSet& set) const
{
    // Once shown_ is gone the list is empty, and a record that names a block is left out as not
    // read.
    return KeepWholeRecords(set, shown_ ? shown_->blocks : QVector<Block>{});
}

FoundRecords Records::recordSource() const
{
    const int points = ctx_.shared.PointCount;
    // The point count sets a record's length, so a kept download serves only at its own count.
    if (found_ && found_->set.pointCount == points)
        return *found_;
    if (shown_)
        return FindRecordsInData(shown_->bytes, sourceStation(), points, shown_->blockStarts);
    return FindRecords(txtReceive.text(), sourceStation(), points);
}

quint8 Records::sourceStation() const
{
    if (readFrom_)
        return *readFrom_;
    const panel::FieldValue station = panel::CheckNumber(ctx_.shared.txtStationID.text(), {}, 1, 255);
    // 0 stands for a station field that fails the check.
    return station ? quint8(*station) : 0;
}

}  // namespace records
