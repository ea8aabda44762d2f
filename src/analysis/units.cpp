/*
 * Converts values between the unit a point is recorded in and the unit shown. Each display
 * function changes a value only when the scale is Fahrenheit and the unit is Celsius; otherwise it
 * returns its input, so other units pass through. NativeValue is the way back for entered values.
 */
#include "units.h"

namespace analysis {

bool IsCelsius(const QString& unit) { return unit.trimmed() == kCelsiusUnit; }

double ToFahrenheit(double celsius) { return celsius * 9.0 / 5.0 + 32.0; }

double ToCelsius(double fahrenheit) { return (fahrenheit - 32.0) * 5.0 / 9.0; }

qint64 FahrenheitTenths(qint64 celsiusTenths)
{
    // F = C * 9/5 + 32, so in tenths (9 * c + 1600) / 5.
    const qint64 fifths = 9 * celsiusTenths + 1600;
    // Adding 2 before dividing by 5 rounds to the nearest; negatives are mirrored because division
    // truncates toward zero. -401 gives -2009 fifths and so -402 (exactly -401.8).
    return fifths >= 0 ? (fifths + 2) / 5 : -((-fifths + 2) / 5);
}

QString DisplayUnit(const QString& unit, TemperatureScale scale)
{
    return scale == TemperatureScale::Fahrenheit && IsCelsius(unit) ? kFahrenheitUnit : unit;
}

double DisplayValue(const QString& unit, double value, TemperatureScale scale)
{
    return scale == TemperatureScale::Fahrenheit && IsCelsius(unit) ? ToFahrenheit(value) : value;
}

double DisplayDifference(const QString& unit, double difference, TemperatureScale scale)
{
    return scale == TemperatureScale::Fahrenheit && IsCelsius(unit) ? difference * 9.0 / 5.0 : difference;
}

qint64 DisplayTenths(const QString& unit, qint64 tenths, TemperatureScale scale)
{
    return scale == TemperatureScale::Fahrenheit && IsCelsius(unit) ? FahrenheitTenths(tenths) : tenths;
}

double NativeValue(const QString& unit, double shown, TemperatureScale scale)
{
    return scale == TemperatureScale::Fahrenheit && IsCelsius(unit) ? ToCelsius(shown) : shown;
}

}  // namespace analysis
