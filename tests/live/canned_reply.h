#pragma once
#include "logger_model.h"

namespace testing {

// A logger that answers every read of holding registers with the same bytes
// (empty: it stays silent), to put exact replies on the line.
class CannedReply final : public sim::Feature {
public:
    explicit CannedReply(QByteArray reply) : reply_(std::move(reply)) {}
    std::optional<QByteArray> handle(sim::LoggerModel&, const QByteArray& request, qint64) override
    {
        if (request.size() > 1 && request[1] == 3)
            return reply_;
        return std::nullopt;
    }

private:
    QByteArray reply_;
};

}  // namespace testing
