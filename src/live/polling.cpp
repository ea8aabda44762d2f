#include "polling.h"

namespace live {

Polling::Polling(bus::Context& ctx, Grid& grid, QObject* parent) : QObject(parent), ctx_(ctx), grid_(grid) {}

}  // namespace live
