#pragma once
#include "page_layout.h"

#include "archive/audit.h"

#include <QFont>

class QPaintDevice;

namespace writers {

// The printed sign-off block: per signer the name typed at the export on a
// line (a blank line when none was typed), lines to sign and date by hand,
// and what the signature means; then when the names were given and that the
// signatures are handwritten on paper. One block, never cut; added last, it
// lies on the report's last page.
void AddSignOff(PageLayout& layout, const archive::SignOff& signOff, const QFont& font, QPaintDevice* device,
                qreal perMm);

// The note under the block.
QString SignOffNote(const archive::SignOff& signOff);

}  // namespace writers
