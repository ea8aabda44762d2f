#pragma once
#include "schema.h"

namespace archive {

// The step that adds the audit trail, the sensor serial history and the hash
// chain, as schema version `version`.
MigrationStep TrailStep(int version);

}  // namespace archive
