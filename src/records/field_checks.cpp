/*
 * Turns the text of an input field into an int or an error sentence for the operator.
 */
#include "field_checks.h"

#include <QCoreApplication>
#include <limits>

namespace records {

panel::FieldValue WholeField(const panel::Field& field, const QString& label)
{
    const auto whole = panel::ToWhole(field.text(), panel::Rounding::WholePart);
    // The range is tested before the cast, so 3000000000 gives the error sentence and not a
    // changed number.
    if (whole && *whole >= std::numeric_limits<int>::min() && *whole <= std::numeric_limits<int>::max())
        return {int(*whole), {}};
    return {std::nullopt, panel::FieldError(label, field.text(), QCoreApplication::translate("records", "整数"))};
}

}  // namespace records
