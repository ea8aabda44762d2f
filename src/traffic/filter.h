#pragma once
#include "outcomes.h"

#include <QList>
#include <QString>

namespace traffic {

// Which outcomes a view of the history shows.
class OutcomeFilter {
public:
    static OutcomeFilter all();
    static OutcomeFilter errors();  // the outcomes IsError counts
    static OutcomeFilter only(bus::ExchangeOutcome outcome);

    bool accepts(bus::ExchangeOutcome outcome) const;
    bool operator==(const OutcomeFilter&) const = default;

private:
    explicit OutcomeFilter(quint32 mask) : mask_(mask) {}
    quint32 mask_;
};

// The choices of the window's outcome filter, in the order shown.
struct FilterChoice {
    QString label;
    OutcomeFilter filter;
};
QList<FilterChoice> FilterChoices();

}  // namespace traffic
