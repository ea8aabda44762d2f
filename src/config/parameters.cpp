/*
 * Looks up a parameter's label in a fixed table, with a numbered text for blank entries.
 */
#include "parameters.h"

namespace config {

QString ParameterName(int i)
{
    static const char* const names[kParameterCount] = {
        "运行模式", "开机待命时间间隔", "休眠时间间隔", "工作时间间隔", "数据通讯协议类型",
        "自定义协议起始符", "自定义协议结束符", "主动上传时间间隔", "工作时数据上传次数", "",
        "时间间隔", "实际使用测点总数", "通道3支持的测点数", "通道4支持的测点数", "设备实际使用通道数",
    };
    // Tested before the table is indexed; a bad index gets no numbered text.
    if (i < 0 || i >= kParameterCount)
        return {};
    const QString name = QString::fromUtf8(names[i]);
    return name.isEmpty() ? QStringLiteral("参数 %1").arg(i) : name;
}

}  // namespace config
