#pragma once

namespace device {

// How one exchange with the logger ended.
enum class ExchangeOutcome {
    NotSent,       // the port was closed: nothing went out
    Complete,      // a whole reply of the expected station, function, length and CRC
    StrayDropped,  // complete after one stray leading byte, which was dropped
    Exception,     // an exception reply (function | 0x80) with its code
    NoReply,       // nothing came
    Short,         // fewer bytes than the reply needs
    CrcError,      // enough bytes, but the CRC does not match
    Mismatch,      // a frame with a valid CRC from another station or for another function
};

}  // namespace device
