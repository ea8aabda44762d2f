#include "logger_model.h"

namespace sim {

std::unique_ptr<Feature> MakeRecordMemory() { return nullptr; }

}  // namespace sim
