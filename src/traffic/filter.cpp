/*
 * Represents a set of outcomes as a bit mask in which an outcome's bit number is its OutcomeIndex,
 * and pairs ready-made masks with labels for the filter choices.
 */
#include "filter.h"

#include <QCoreApplication>

namespace traffic {
namespace {

quint32 Bit(bus::ExchangeOutcome outcome) { return 1u << OutcomeIndex(outcome); }

}  // namespace

// One bit per outcome: a count of 3 would give 8 - 1 = 7, bits 0 to 2.
OutcomeFilter OutcomeFilter::all() { return OutcomeFilter((1u << kOutcomeCount) - 1); }

OutcomeFilter OutcomeFilter::errors()
{
    quint32 mask = 0;
    for (bus::ExchangeOutcome outcome : kOutcomes)
        if (IsError(outcome))
            mask |= Bit(outcome);
    return OutcomeFilter(mask);
}

OutcomeFilter OutcomeFilter::only(bus::ExchangeOutcome outcome) { return OutcomeFilter(Bit(outcome)); }

bool OutcomeFilter::accepts(bus::ExchangeOutcome outcome) const
{
    const int index = OutcomeIndex(outcome);
    // An outcome outside kOutcomes has index -1 and is rejected before the shift, even by all().
    return index >= 0 && (mask_ & (1u << index));
}

QList<FilterChoice> FilterChoices()
{
    QList<FilterChoice> choices = {{QCoreApplication::translate("traffic", "全部"), OutcomeFilter::all()},
                                   {QCoreApplication::translate("traffic", "全部错误"), OutcomeFilter::errors()}};
    for (bus::ExchangeOutcome outcome : kOutcomes)
        choices.append({device::OutcomeWord(outcome), OutcomeFilter::only(outcome)});
    return choices;
}

}  // namespace traffic
