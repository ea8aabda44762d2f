#include "write_failure.h"

#include <QCoreApplication>
#include <cerrno>

// Qt's words for a system error, the ones a QFileDevice keeps as its errorString.
Q_CORE_EXPORT QString qt_error_string(int errorCode);

namespace platform {

bool IsOutOfSpace(int systemError) { return systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG; }

QString NoSpaceText()
{
    return QCoreApplication::translate("platform", "no space left on the disk, nothing was written; the file there "
                                                   "before is kept");
}

QString WriteFailure(const QFileDevice& file, int systemError)
{
    if (IsOutOfSpace(systemError))
        return NoSpaceText();
    // A QFileDevice keeps only the system's words for its error, not the number.
    const QString words = file.errorString();
    for (int error : {ENOSPC, EDQUOT, EFBIG})
        if (words == qt_error_string(error))
            return NoSpaceText();
    if (file.error() == QFileDevice::NoError && systemError != 0)
        return qt_error_string(systemError);
    return words;
}

}  // namespace platform
