#pragma once
#include <QString>
#include <QtGlobal>

namespace analysis {

// The logger records temperature points in tenths of a degree Celsius. The
// operator may see them in Fahrenheit; the records themselves never change.
enum class TemperatureScale { Celsius, Fahrenheit };

inline const QString kCelsiusUnit = QStringLiteral("℃");
inline const QString kFahrenheitUnit = QStringLiteral("℉");

bool IsCelsius(const QString& unit);

double ToFahrenheit(double celsius);
double ToCelsius(double fahrenheit);
// Tenths of a degree Celsius as tenths of a degree Fahrenheit, rounded half
// away from zero (the exact result is a multiple of 0.02, so it never ties).
qint64 FahrenheitTenths(qint64 celsiusTenths);

// How a value of a point of the given unit is shown under the scale: only
// Celsius points change. A difference (standard deviation, a range) scales
// without the offset.
QString DisplayUnit(const QString& unit, TemperatureScale scale);
double DisplayValue(const QString& unit, double value, TemperatureScale scale);
double DisplayDifference(const QString& unit, double difference, TemperatureScale scale);
qint64 DisplayTenths(const QString& unit, qint64 tenths, TemperatureScale scale);
// A value entered under the scale (a limit typed in Fahrenheit) in the point's own unit.
double NativeValue(const QString& unit, double shown, TemperatureScale scale);

}  // namespace analysis
