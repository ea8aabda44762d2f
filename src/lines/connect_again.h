#pragma once

namespace bus {
class Link;
}

namespace lines {

class AddressedPort;

// A network line that dropped, or did not connect, is connected again when
// the next exchange begins, so the operation after a drop works once the
// gateway is back; the operation that saw the drop ended as a lost port.
void ConnectAgainAtNextCycle(bus::Link& link, AddressedPort& port);

}  // namespace lines
