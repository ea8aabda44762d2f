/*
 * Translates alarm kinds and states to words and back through two constant tables. One template
 * searches a table by value and another by word, so both directions read the same rows and a word
 * leads back to the value it came from. What a table lacks gives a null string or nullopt, not an
 * error. The longer message texts are a separate switch and have no way back.
 */
#include "alarm_words.h"

#include <array>
#include <utility>

namespace alarms {
namespace {

// A kind without a row here has an empty word and cannot be read back from any text. The array
// takes its size from the rows.
constexpr std::array kKinds{
    std::pair{AlarmKind::High, "high"},
    std::pair{AlarmKind::Low, "low"},
    std::pair{AlarmKind::WarningHigh, "warning-high"},
    std::pair{AlarmKind::WarningLow, "warning-low"},
    std::pair{AlarmKind::CommLost, "comm-lost"},
    std::pair{AlarmKind::ClockDrift, "clock-drift"},
    std::pair{AlarmKind::ArchiveUnwritable, "archive-unwritable"},
    std::pair{AlarmKind::ChainBroken, "chain-broken"},
    std::pair{AlarmKind::DataGap, "data-gap"},
};

constexpr std::array kStates{
    std::pair{AlarmState::Normal, "normal"},
    std::pair{AlarmState::Pending, "pending"},
    std::pair{AlarmState::Active, "active"},
    std::pair{AlarmState::Acknowledged, "acknowledged"},
    std::pair{AlarmState::Cleared, "cleared"},
};

template <class Table, class T>
QString WordIn(const Table& table, T value)
{
    for (const auto& [v, word] : table)
        if (v == value)
            return QString::fromLatin1(word);
    return {};
}

// T stands first because it appears only in the return type and cannot be deduced; callers name it
// and leave Table to the compiler.
template <class T, class Table>
std::optional<T> ValueIn(const Table& table, const QString& word)
{
    // The comparison is exact, case and spaces included: "high" is found, "High" gives nullopt.
    for (const auto& [v, w] : table)
        if (word == QLatin1String(w))
            return v;
    return std::nullopt;
}

}  // namespace

QString KindWord(AlarmKind kind) { return WordIn(kKinds, kind); }
QString StateWord(AlarmState state) { return WordIn(kStates, state); }
std::optional<AlarmKind> KindOfWord(const QString& word) { return ValueIn<AlarmKind>(kKinds, word); }
std::optional<AlarmState> StateOfWord(const QString& word) { return ValueIn<AlarmState>(kStates, word); }

bool IsLimitKind(AlarmKind kind)
{
    return kind == AlarmKind::High || kind == AlarmKind::Low || kind == AlarmKind::WarningHigh ||
           kind == AlarmKind::WarningLow;
}

QString KindText(AlarmKind kind, int point)
{
    // Only the four limit kinds put the point number in their text; for the others the argument is
    // ignored.
    switch (kind) {
    case AlarmKind::High: return QStringLiteral("high alarm of point %1").arg(point);
    case AlarmKind::Low: return QStringLiteral("low alarm of point %1").arg(point);
    case AlarmKind::WarningHigh: return QStringLiteral("high warning of point %1").arg(point);
    case AlarmKind::WarningLow: return QStringLiteral("low warning of point %1").arg(point);
    case AlarmKind::CommLost: return QStringLiteral("communication lost");
    case AlarmKind::ClockDrift: return QStringLiteral("clock drift");
    case AlarmKind::ArchiveUnwritable: return QStringLiteral("archive cannot be written");
    case AlarmKind::ChainBroken: return QStringLiteral("hash chain check failed");
    case AlarmKind::DataGap: return QStringLiteral("data gap");
    }
    return {};
}

}  // namespace alarms
