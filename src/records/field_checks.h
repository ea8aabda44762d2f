#pragma once
#include "panel/field.h"
#include "panel/numbers.h"

namespace records {

// The whole part of a decimal field ("3.7" gives 3), or the sentence that
// tells the operator the field is wrong.
panel::FieldValue WholeField(const panel::Field& field, const QString& label);

}  // namespace records
