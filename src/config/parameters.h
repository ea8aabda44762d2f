#pragma once
#include <QString>

namespace config {

// The fifteen working parameters live in holding registers 150..164.
inline constexpr int kParameterCount = 15;
inline constexpr int kPointCountParameter = 11;  // its row stands on the live page
inline constexpr quint8 ParameterRegister(int i) { return quint8(150 + i); }

// The name label of parameter i; rows without a label get a plain "参数 i".
QString ParameterName(int i);

}  // namespace config
