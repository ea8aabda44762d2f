#include "logger_model.h"

namespace sim {

std::unique_ptr<Feature> MakeLiveValues() { return nullptr; }

}  // namespace sim
