#pragma once
#include <QString>
#include <optional>

namespace live {

// Caption and unit of a sensor kind code; an empty caption leaves it unchanged,
// and codes without an entry change nothing.
struct SensorKindText {
    QString caption;
    QString unit;
};
// The caption in the language of the texts shown, for the live page.
std::optional<SensorKindText> KindText(int typeId);
// The caption as written, whatever the language: the default name of a
// point in the archive, its CSV columns and report.
std::optional<SensorKindText> KindKeyText(int typeId);

}  // namespace live
