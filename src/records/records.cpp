#include "records.h"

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
}

Records::~Records() = default;

void Records::cmdClearShow()
{
    txtReceive.clear();
    txtHaveDone.clear();
}

void Records::addToReceive(const QString& blockText, quint8 station)
{
    const QString text = txtReceive.text();
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    if (begin == 0 && end == text.size())
        txtReceive.append(blockText);  // nothing to trim: the text stays, the block goes at its end
    else
        txtReceive.setText(text.mid(begin, end - begin) + blockText);
    if (!txtReceive.text().isEmpty())
        readFrom_ = station;
}

void Records::keepDownload(const QString& text, const FoundRecords& found) { downloaded_ = Downloaded{text, found}; }

FoundRecords Records::recordSource() const
{
    const QString& text = txtReceive.text();
    const int points = ctx_.shared.PointCount;
    if (downloaded_ && downloaded_->text == text && downloaded_->found.set.pointCount == points)
        return downloaded_->found;
    return FindRecords(text, sourceStation(), points);
}

quint8 Records::sourceStation() const
{
    if (readFrom_)
        return *readFrom_;
    const panel::FieldValue station = panel::CheckNumber(ctx_.shared.txtStationID.text(), {}, 1, 255);
    return station ? quint8(*station) : 0;
}

}  // namespace records
