#include "logger_model.h"

namespace sim {

std::unique_ptr<Feature> MakeDeviceSettings() { return nullptr; }

}  // namespace sim
