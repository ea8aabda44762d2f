#pragma once
#include <QFileDevice>
#include <QString>

namespace platform {

// Whether the system's error means the disk had no room for the write: no
// space left (ENOSPC), the user's quota used up (EDQUOT), or the size a file
// may reach on this disk (EFBIG).
bool IsOutOfSpace(int systemError);

// Said of a whole-file write (written beside the file, then put in its
// place) that the disk had no room for: "no space left on the disk, nothing
// was written; the file there before is kept".
QString NoSpaceText();

// Why a whole-file write through `file` failed, given errno as it was right
// after the failed call (set to 0 before the write began): NoSpaceText for
// a disk with no room, else the file's own words, or the system's where the
// file kept none. A write the disk cuts short after some bytes leaves no
// error on the file (its words would be "Unknown error"): only errno tells.
QString WriteFailure(const QFileDevice& file, int systemError);

}  // namespace platform
