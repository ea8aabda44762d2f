#include "field_checks.h"

#include <limits>

namespace records {

bus::FieldValue WholeField(const bus::Field& field, const QString& label)
{
    const auto whole = bus::ToWhole(field.text(), bus::Rounding::WholePart);
    if (whole && *whole >= std::numeric_limits<int>::min() && *whole <= std::numeric_limits<int>::max())
        return {int(*whole), {}};
    return {std::nullopt, bus::FieldError(label, field.text(), QStringLiteral("整数"))};
}

}  // namespace records
