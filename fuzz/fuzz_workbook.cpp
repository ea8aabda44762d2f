// Reading back a workbook: any bytes where the export finds an older file.
#include "platform/workbook_reader.h"

#include <QFile>
#include <QString>

#include <freexl.h>

#include <cstddef>
#include <cstdint>
#include <unistd.h>

// The library's own over-reads (freexl.supp) and leaks (freexl_leaks.supp)
// are known; report everything else.
extern "C" const char* __asan_default_options() { return "suppressions=" FREEXL_SUPPRESSIONS; }
extern "C" const char* __lsan_default_options() { return "suppressions=" FREEXL_LEAK_SUPPRESSIONS; }

// The library's leaks are suppressed, so a handle the reader does not close
// is counted here instead (the reader's calls are wrapped at link time).
namespace {
int openHandles = 0;
}

extern "C" int __real_freexl_open(const char* path, const void** handle);
extern "C" int __real_freexl_close(const void* handle);

extern "C" int __wrap_freexl_open(const char* path, const void** handle)
{
    const int rc = __real_freexl_open(path, handle);
    if (*handle)
        ++openHandles;
    return rc;
}

extern "C" int __wrap_freexl_close(const void* handle)
{
    --openHandles;
    return __real_freexl_close(handle);
}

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
    if (openHandles != 0)
        __builtin_trap();
    return 0;
}
