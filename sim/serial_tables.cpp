#include "logger_model.h"

namespace sim {

std::unique_ptr<Feature> MakeSerialTables() { return nullptr; }

}  // namespace sim
