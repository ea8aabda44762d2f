#pragma once
#include <QString>

#include <map>
#include <utility>
#include <variant>

namespace platform {

// The cells of one worksheet, by (row, column) counted from 0, in row order.
using CellValue = std::variant<QString, double>;
using SheetCells = std::map<std::pair<int, int>, CellValue>;

constexpr int kSheetRows = 65536;
constexpr int kSheetColumns = 256;

}  // namespace platform
