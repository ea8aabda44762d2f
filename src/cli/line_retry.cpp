#include "line_retry.h"

namespace cli {

int RetryWaitMs(int attempt)
{
    constexpr int kFirstMs = 1000;
    constexpr int kLongestMs = 30000;
    if (attempt < 0)
        return kFirstMs;
    if (attempt >= 5)  // 32 s would be past the cap
        return kLongestMs;
    return qMin(kLongestMs, kFirstMs << attempt);
}

}  // namespace cli
