// Reading back a workbook: any bytes where the export finds an older file.
#include "platform/workbook_reader.h"

#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <unistd.h>

// The library's own over-reads are known (freexl.supp); report everything else.
extern "C" const char* __asan_default_options() { return "suppressions=" FREEXL_SUPPRESSIONS; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString path = QStringLiteral("/tmp/fuzz_workbook_%1.xls").arg(getpid());
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    QString error;
    const auto cells = platform::ReadFirstSheetHere(path, &error);
    if (cells) {
        for (const auto& [at, value] : *cells)
            if (at.first < 0 || at.first >= platform::kSheetRows || at.second < 0 || at.second >= platform::kSheetColumns)
                __builtin_trap();
    } else if (error.isEmpty()) {
        __builtin_trap();
    }
    return 0;
}
