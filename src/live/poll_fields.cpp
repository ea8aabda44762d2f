#include "poll_fields.h"

#include "bus/numbers.h"

namespace live {

PollFields ReadPollFields(const bus::Shared& shared)
{
    const bus::FieldValue values[] = {
        bus::CheckNumber(shared.txtStationID.text(), QStringLiteral("设备地址"), 0, 255),
        bus::CheckNumber(shared.txtFunID.text(), QStringLiteral("功能号"), 0, 255),
        bus::CheckNumber(shared.txtStartID.text(), QStringLiteral("起始地址"), 1, 255),
        bus::CheckNumber(shared.txtDataLength.text(), QStringLiteral("数据长度"), 0, 255),
    };
    for (const bus::FieldValue& value : values)
        if (!value)
            return {std::nullopt, value.error};
    return {PollRequest{quint8(*values[0]), quint8(*values[1]), quint8(*values[2] - 1), quint8(*values[3])}, {}};
}

}  // namespace live
