#pragma once
#include <QByteArray>

namespace platform {

// A compound file (version 3, 512-byte sectors) holding one stream named
// "Workbook". The stream is padded to 4096 bytes so it lives in ordinary
// sectors; the sheet ends at its EOF record, so readers ignore the padding.
QByteArray BuildCompoundFile(QByteArray workbookStream);

}  // namespace platform
