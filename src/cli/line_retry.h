#pragma once
#include <QtGlobal>

namespace cli {

// An unattended command (download, poll) on a network line that dropped or
// did not connect tries again after 1, 2, 4, 8 and 16 s, then every 30 s,
// and gives up once it has waited kRetryGiveUpMs in all without a connection.
int RetryWaitMs(int attempt);  // attempt 0 is the first retry
inline constexpr qint64 kRetryGiveUpMs = 10 * 60 * 1000;

}  // namespace cli
