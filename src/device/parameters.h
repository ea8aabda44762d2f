#pragma once
#include "geometry.h"

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include <iterator>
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
constexpr quint16 ParameterRegister(int i) { return quint16(kFirstParameterRegister + i); }

// The parameters, parameter i at place i. A new one is a row here.
inline constexpr WorkingParameter kParameters[] = {
    {0, ParameterRegister(0), QT_TRANSLATE_NOOP("device", "运行模式"), "operating mode: 0 polled, 1 active upload", 0, 1, "", std::nullopt, "0"},
    {1, ParameterRegister(1), QT_TRANSLATE_NOOP("device", "开机待命时间间隔"),
     "time left for configuration after power-on", 1, 60000, "about 1 s", 10, "0"},
    {2, ParameterRegister(2), QT_TRANSLATE_NOOP("device", "休眠时间间隔"), "sleep interval", 1, 65000, "about 8.912 s", 22, "0"},
    {3, ParameterRegister(3), QT_TRANSLATE_NOOP("device", "工作时间间隔"), "work interval", 10, 65000, "about 1 s", 180, "0"},
    {4, ParameterRegister(4), QT_TRANSLATE_NOOP("device", "数据通讯协议类型"),
     "protocol: 0 polled, 1 active upload, 2 custom upload", 0, 2, "", std::nullopt, "0"},
    {5, ParameterRegister(5), QT_TRANSLATE_NOOP("device", "自定义协议起始符"), "start characters of the custom upload", 0, 65535, "two ASCII characters",
      std::nullopt, "8542"},
    {6, ParameterRegister(6), QT_TRANSLATE_NOOP("device", "自定义协议结束符"), "end characters of the custom upload", 0, 65535, "two ASCII characters",
      std::nullopt, "23389"},
    {7, ParameterRegister(7), QT_TRANSLATE_NOOP("device", "主动上传时间间隔"), "upload and record this long before the work interval ends", 0, 65535, "s",
      std::nullopt, "5"},
    {8, ParameterRegister(8), QT_TRANSLATE_NOOP("device", "工作时数据上传次数"), "uploads before sleeping again", 1, 3, "", std::nullopt, "2"},
    {9, ParameterRegister(9), "", "a time used in mode 0", 0, 65535, "s", std::nullopt, "2"},
    {10, ParameterRegister(10), QT_TRANSLATE_NOOP("device", "时间间隔"), "timed-record interval in mode 0", 0, 65000, "s", std::nullopt, "2"},
    {11, ParameterRegister(11), QT_TRANSLATE_NOOP("device", "实际使用测点总数"), "measuring points in use", 0, kMaxPoints, "points", std::nullopt, "2"},
    {12, ParameterRegister(12), QT_TRANSLATE_NOOP("device", "通道3支持的测点数"), "points supported on channel 3", 0, 50, "points", std::nullopt, "2"},
    {13, ParameterRegister(13), QT_TRANSLATE_NOOP("device", "通道4支持的测点数"), "points supported on channel 4", 0, 50, "points", std::nullopt, "2"},
    {14, ParameterRegister(14), QT_TRANSLATE_NOOP("device", "设备实际使用通道数"), "channels in use", 0, 65535, "channels", 2, "2"},
};
inline constexpr int kParameterCount = int(std::size(kParameters));

inline constexpr int kRecordIntervalParameter = 10;  // seconds between timed records in mode 0
inline constexpr int kPointCountParameter = 11;      // points in use: it sizes the poll and the records
inline constexpr quint16 kPointCountRegister = ParameterRegister(kPointCountParameter);
inline constexpr quint16 kRecordIntervalRegister = ParameterRegister(kRecordIntervalParameter);

// Any 16-bit value may be written into a parameter's register.
inline constexpr int kLowestRegisterValue = 0;
inline constexpr int kHighestRegisterValue = 65535;

constexpr bool IsParameter(int i) { return i >= 0 && i < kParameterCount; }
// The parameter held by a register, if any.
constexpr std::optional<int> ParameterAt(quint16 address)
{
    const int i = int(address) - kFirstParameterRegister;
    return IsParameter(i) ? std::optional<int>(i) : std::nullopt;
}
// The point count is only read: the tool applies it to its own display.
constexpr bool IsWritableParameter(int i) { return IsParameter(i) && i != kPointCountParameter; }

// Parameter i; an index outside 0..kParameterCount - 1 is the caller's fault.
constexpr const WorkingParameter& Parameter(int i) { return kParameters[i]; }

// The name label of parameter i in the language of the texts shown; a
// parameter without one gets a plain "参数 i". Empty for an index that is no
// parameter.
QString ParameterName(int i);
// The same as written, whatever the language: the name --json gives.
QString ParameterKeyName(int i);

}  // namespace device
