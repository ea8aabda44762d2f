/*
 * Gives panel operations their shared first steps: checking a field, telling the operator, and
 * taking the link together with the station.
 */
#include "context.h"

#include "platform/dialogs.h"
#include "platform/files.h"

#include <QCoreApplication>

namespace panel {

QString Context::path(const QString& name) const { return platform::Join(programFolder, name); }

void Context::tell(const QString& text, const QString& title) const
{
    dialogs.message(text, title.isEmpty() ? QCoreApplication::translate("panel", "系统提示") : title, platform::Buttons::Ok, platform::Icon::Exclamation);
}

std::optional<quint8> Context::station() const
{
    const auto value = check(CheckNumber(shared.txtStationID.text(), QCoreApplication::translate("panel", "设备地址"), 0, 255));
    if (!value)
        return std::nullopt;
    // The check above limits the value to 0 to 255, so the cast loses nothing.
    return quint8(*value);
}

std::optional<Operation> Context::beginOperation() const
{
    // The link is asked for first, so a busy link ends the attempt before a wrong station field
    // can bring up a message box.
    auto lease = link.begin();
    if (!lease)
        return std::nullopt;
    const auto byte = station();
    if (!byte)
        return std::nullopt;
    return Operation{std::move(*lease), *byte};
}

std::optional<int> Context::check(const FieldValue& value) const
{
    if (!value) {
        tell(value.error);
        return std::nullopt;
    }
    return *value;
}

}  // namespace panel
