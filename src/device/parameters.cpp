#include "parameters.h"

#include <array>

namespace device {
namespace {

using P = WorkingParameter;

constexpr quint16 R(int i) { return ParameterRegister(i); }

const std::array<WorkingParameter, kParameterCount> kParameters = {{
    P{0, R(0), "运行模式", "operating mode: 0 polled, 1 active upload", 0, 1, "", std::nullopt, "0"},
    P{1, R(1), "开机待命时间间隔", "time left for configuration after power-on", 1, 60000, "about 1 s", 10, "0"},
    P{2, R(2), "休眠时间间隔", "sleep interval", 1, 65000, "about 8.912 s", 22, "0"},
    P{3, R(3), "工作时间间隔", "work interval", 10, 65000, "about 1 s", 180, "0"},
    P{4, R(4), "数据通讯协议类型", "protocol: 0 polled, 1 active upload, 2 custom upload", 0, 2, "", std::nullopt, "0"},
    P{5, R(5), "自定义协议起始符", "start characters of the custom upload", 0, 65535, "two ASCII characters",
      std::nullopt, "8542"},
    P{6, R(6), "自定义协议结束符", "end characters of the custom upload", 0, 65535, "two ASCII characters",
      std::nullopt, "23389"},
    P{7, R(7), "主动上传时间间隔", "upload and record this long before the work interval ends", 0, 65535, "s",
      std::nullopt, "5"},
    P{8, R(8), "工作时数据上传次数", "uploads before sleeping again", 1, 3, "", std::nullopt, "2"},
    P{9, R(9), "", "a time used in mode 0", 0, 65535, "s", std::nullopt, "2"},
    P{10, R(10), "时间间隔", "timed-record interval in mode 0", 0, 65000, "s", std::nullopt, "2"},
    P{11, R(11), "实际使用测点总数", "measuring points in use", 0, kMaxPoints, "points", std::nullopt, "2"},
    P{12, R(12), "通道3支持的测点数", "points supported on channel 3", 0, 50, "points", std::nullopt, "2"},
    P{13, R(13), "通道4支持的测点数", "points supported on channel 4", 0, 50, "points", std::nullopt, "2"},
    P{14, R(14), "设备实际使用通道数", "channels in use", 0, 65535, "channels", 2, "2"},
}};

}  // namespace

const WorkingParameter& Parameter(int i) { return kParameters[std::size_t(i)]; }

QString ParameterName(int i)
{
    if (!IsParameter(i))
        return {};
    const QString name = QString::fromUtf8(kParameters[std::size_t(i)].label);
    return name.isEmpty() ? QStringLiteral("参数 %1").arg(i) : name;
}

}  // namespace device
