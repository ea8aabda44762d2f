#pragma once
#include "bus/field.h"
#include "bus/numbers.h"

namespace records {

// The whole part of a decimal field ("3.7" gives 3), or the sentence that
// tells the operator the field is wrong.
bus::FieldValue WholeField(const bus::Field& field, const QString& label);

}  // namespace records
