/*
 * Translates what the sensors page reports into the archive's own types. A table read becomes one
 * record of serials. A tried write becomes an audit entry and, for the history, a note; WentOut
 * tells the caller whether the note is due. The functions keep no state, so entry and note agree
 * because both are built from the same tried write.
 */
#include "sensor_notes.h"

#include "bus/hex.h"
#include "bus/register_writes.h"
#include "device/outcome_words.h"

namespace archive_feed {
namespace {

archive::Serial SerialOf(const sensors::SerialBytes& bytes)
{
    // std::copy checks no bounds: the page's serial must not be longer than the archive's. A
    // shorter one would leave zeros at the end.
    archive::Serial serial{};
    std::copy(bytes.begin(), bytes.end(), serial.begin());
    return serial;
}

QString RefusalWords(bus::Refusal refusal)
{
    switch (refusal) {
    case bus::Refusal::None: return {};
    case bus::Refusal::LinkBusy: return QStringLiteral("another operation held the link; nothing was sent");
    case bus::Refusal::PortClosed: return QStringLiteral("the port was closed; nothing was sent");
    case bus::Refusal::BadParameter: return QStringLiteral("a value was refused; nothing was sent");
    }
    return {};
}

QString FaultWords(const bus::StepFault& fault)
{
    // Empty when the outcome counts as answered, so that only a step without a proper answer puts
    // words in the entry's detail.
    return device::Answered(fault.outcome) ? QString() : device::OutcomeText(fault.outcome, fault.exceptionCode);
}

archive::AuditOutcome OutcomeOf(const bus::Outcome<sensors::SerialWrite>& write)
{
    // Looked at before the verdict: a lost port is recorded as such, whatever the steps before it
    // came to.
    if (write.portLost)
        return archive::AuditOutcome::PortLost;
    switch (bus::VerdictOf(write)) {
    case bus::WriteVerdict::Confirmed: return archive::AuditOutcome::Confirmed;
    case bus::WriteVerdict::NoReply: return archive::AuditOutcome::NoReply;
    case bus::WriteVerdict::Refused: return archive::AuditOutcome::Exception;
    case bus::WriteVerdict::Unconfirmed: return archive::AuditOutcome::Unconfirmed;
    case bus::WriteVerdict::NotSent: return archive::AuditOutcome::NotSent;
    }
    return archive::AuditOutcome::Unconfirmed;
}

}  // namespace

archive::SerialTableRead TableReadOf(const sensors::SerialTable& table, const QString& source)
{
    archive::SerialTableRead read{table.station, table.channel, table.time, {}, source};
    // Only the serials are taken over, in the table's order.
    for (const sensors::TableEntry& entry : table.entries)
        read.serials.append(SerialOf(entry.serial));
    return read;
}

bool WentOut(const sensors::SerialWriteTried& tried) { return tried.write.refused == bus::Refusal::None; }

archive::AuditEntry SerialWriteEntryOf(const sensors::SerialWriteTried& tried, const QString& source)
{
    // A refused or broken-off write may carry no value; the default one keeps the fields below
    // readable.
    const sensors::SerialWrite write = tried.write.value.value_or(sensors::SerialWrite{});
    archive::AuditEntry e;
    e.at = write.time;
    e.station = write.place.station;
    e.kind = archive::AuditKind::SerialWrite;
    e.target = QStringLiteral("serial at channel %1, position %2").arg(write.place.channel).arg(write.place.position);
    // Without an earlier read of that place the old value and its time stay unset.
    if (tried.lastRead) {
        e.oldValue = archive::SerialText(SerialOf(tried.lastRead->serial));
        e.oldValueReadAt = tried.lastReadTime;
    }
    e.newValue = archive::SerialText(SerialOf(write.serial));
    e.outcome = OutcomeOf(tried.write);
    // The first reason that applies wins: a refusal, then the first fault, then the lost port. The
    // echo is shown only when none of these happened.
    if (!WentOut(tried))
        e.detail = RefusalWords(tried.write.refused);
    else if (!tried.write.faults.isEmpty())
        e.detail = FaultWords(tried.write.faults.first());
    else if (tried.write.portLost)
        e.detail = QStringLiteral("the port went away");
    else
        e.detail = QStringLiteral("echo %1").arg(bus::ShowHex(write.echo).trimmed());
    e.source = source;
    return e;
}

archive::SerialWriteNote SerialWriteNoteOf(const sensors::SerialWriteTried& tried, const QString& source)
{
    // Built the same way as in the audit entry. The note also carries ok(), because Keeper files
    // one for each write that went out, confirmed or not.
    const sensors::SerialWrite write = tried.write.value.value_or(sensors::SerialWrite{});
    return {write.place.station, write.place.channel, write.place.position, SerialOf(write.serial), write.time,
            tried.write.ok(), source, archive::SerialHow::Written};
}

}  // namespace archive_feed
