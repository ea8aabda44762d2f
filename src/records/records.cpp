#include "records.h"

namespace records {

Records::Records(bus::Context& ctx, QObject* parent) : QObject(parent), ctx_(ctx)
{
    PicCounter.setVisible(false);
}

}  // namespace records
