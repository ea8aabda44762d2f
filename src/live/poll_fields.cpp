/*
 * Turns the four Modbus text fields into one PollRequest, or into the message of the first field
 * that fails, in the order listed.
 */
#include "poll_fields.h"

#include "panel/numbers.h"

#include <QCoreApplication>

namespace live {

PollFields ReadPollFields(const panel::Shared& shared)
{
    const panel::FieldValue values[] = {
        panel::CheckNumber(shared.txtStationID.text(), QCoreApplication::translate("live", "设备地址"), 0, 255),
        panel::CheckNumber(shared.txtFunID.text(), QCoreApplication::translate("live", "功能号"), 0, 255),
        panel::CheckNumber(shared.txtStartID.text(), QCoreApplication::translate("live", "起始地址"), 1, 255),
        panel::CheckNumber(shared.txtDataLength.text(), QCoreApplication::translate("live", "数据长度"), 0, 255),
    };
    for (const panel::FieldValue& value : values)
        if (!value)
            return {std::nullopt, value.error};
    // The typed start becomes a zero-based register: 1 gives 0 and 255 gives 254, so it still fits
    // the cast.
    return {PollRequest{quint8(*values[0]), quint8(*values[1]), quint8(*values[2] - 1), quint8(*values[3])}, {}};
}

}  // namespace live
