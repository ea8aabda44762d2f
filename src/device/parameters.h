#pragma once
#include "geometry.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace device {

// The logger's working parameters: parameter i lives in holding register
// 150 + i. Each is a plain 16-bit value 0..65535 on the wire; the range of a
// parameter is what the device documents as meaningful, not a bound of the
// register.
struct WorkingParameter {
    int index = 0;
    quint16 address = 0;
    const char* label = "";    // the name the tool shows (UTF-8), "" for the one without a name
    const char* meaning = "";  // what it sets, in plain words
    quint16 lowest = 0;        // the range the device documents
    quint16 highest = 65535;
    const char* unit = "";     // what one step of the value is worth, "" for a choice or a count
    std::optional<quint16> deviceDefault;  // the value the device documents as its default
    const char* startText = "0";           // the text of its box before the first read
};

inline constexpr quint16 kFirstParameterRegister = 150;
inline constexpr int kParameterCount = 15;
inline constexpr int kRecordIntervalParameter = 10;  // seconds between timed records in mode 0
inline constexpr int kPointCountParameter = 11;      // points in use: it sizes the poll and the records
inline constexpr quint16 kPointCountRegister = kFirstParameterRegister + kPointCountParameter;
inline constexpr quint16 kRecordIntervalRegister = kFirstParameterRegister + kRecordIntervalParameter;

// Any 16-bit value may be written into a parameter's register.
inline constexpr int kLowestRegisterValue = 0;
inline constexpr int kHighestRegisterValue = 65535;

constexpr bool IsParameter(int i) { return i >= 0 && i < kParameterCount; }
constexpr quint16 ParameterRegister(int i) { return quint16(kFirstParameterRegister + i); }
// The parameter held by a register, if any.
constexpr std::optional<int> ParameterAt(quint16 address)
{
    const int i = int(address) - kFirstParameterRegister;
    return IsParameter(i) ? std::optional<int>(i) : std::nullopt;
}
// The point count is only read: the tool applies it to its own display.
constexpr bool IsWritableParameter(int i) { return IsParameter(i) && i != kPointCountParameter; }

// Parameter i; an index outside 0..kParameterCount - 1 is the caller's fault.
const WorkingParameter& Parameter(int i);

// The name label of parameter i; a parameter without one gets a plain
// "参数 i". Empty for an index that is no parameter.
QString ParameterName(int i);

}  // namespace device
