#include "records.h"

namespace records {

Records::Records(panel::Context& ctx, QObject* parent)
    : QObject(parent), ctx_(ctx), timer3_(ctx.clock.createTimer())
{
    PicCounter.setVisible(false);
    connect(timer3_.get(), &platform::Timer::tick, this, &Records::Timer3_Timer);
    timer3_->setInterval(300);
    timer3_->setEnabled(true);
}

Records::~Records() = default;

void Records::cmdClearShow()
{
    txtReceive.clear();
    txtHaveDone.clear();
}

void Records::addToReceive(const QString& blockText)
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
}

}  // namespace records
