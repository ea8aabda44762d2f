#include "workbook_reader.h"

#include <QDataStream>
#include <QFile>

#include <freexl.h>

#include <cerrno>
#include <cstddef>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

class Handle {
public:
    ~Handle()
    {
        if (handle)
            freexl_close(handle);
    }
    const void* handle = nullptr;
};

// libfreexl 1.0.6 converts a string of a crafted workbook with the length
// it claims, up to 65535 bytes, from a smaller buffer on its own stack. The
// workbook is opened from below this much plain stack of our own, so that
// read stays in memory the program owns instead of running off the top of a
// shallow stack; without address sanitizing, so the room has no poisoned
// edges for that read to touch.
constexpr std::size_t kRoomForTheLibrary = 72 * 1024;

[[gnu::noinline]] __attribute__((no_sanitize("address"))) int OpenWithRoom(const char* name, const void** handle)
{
    volatile char room[kRoomForTheLibrary] = {};
    const int rc = freexl_open(name, handle);
    room[0] = room[kRoomForTheLibrary - 1];  // the room lasts until the library returns
    return rc;
}

// The cells as the child hands them to the program.
QByteArray Pack(const std::optional<SheetCells>& cells, const QString& error)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << bool(cells) << error;
    if (cells) {
        out << quint32(cells->size());
        for (const auto& [at, value] : *cells) {
            out << qint32(at.first) << qint32(at.second) << bool(std::holds_alternative<double>(value));
            if (const double* number = std::get_if<double>(&value))
                out << *number;
            else
                out << std::get<QString>(value);
        }
    }
    return bytes;
}

std::optional<SheetCells> Unpack(const QByteArray& bytes, QString* error)
{
    QDataStream in(bytes);
    bool read = false;
    QString why;
    in >> read >> why;
    if (error)
        *error = why;
    if (!read || in.status() != QDataStream::Ok)
        return std::nullopt;
    quint32 count = 0;
    in >> count;
    SheetCells cells;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        qint32 row = 0, column = 0;
        bool number = false;
        in >> row >> column >> number;
        if (number) {
            double value = 0;
            in >> value;
            cells.emplace(std::make_pair(int(row), int(column)), value);
        } else {
            QString text;
            in >> text;
            cells.emplace(std::make_pair(int(row), int(column)), text);
        }
    }
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    return cells;
}

bool WriteAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

}  // namespace

std::optional<SheetCells> ReadFirstSheet(const QString& path, QString* error)
{
    const auto unreadable = [&](const QString& why) -> std::optional<SheetCells> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    int channel[2];
    if (::pipe(channel) != 0)
        return unreadable(QStringLiteral("无法读取工作簿 %1（无法建立读取通道）").arg(path));
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return unreadable(QStringLiteral("无法读取工作簿 %1（无法启动读取）").arg(path));
    }
    if (child == 0) {
        ::close(channel[0]);
        QString why;
        const auto cells = ReadFirstSheetHere(path, &why);
        ::_exit(WriteAll(channel[1], Pack(cells, why)) ? 0 : 1);
    }
    ::close(channel[1]);
    QByteArray bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(channel[0], chunk, sizeof chunk);
        if (n > 0)
            bytes.append(chunk, qsizetype(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return unreadable(QStringLiteral("工作簿 %1 的内容无法读取（读取时出错终止）").arg(path));
    return Unpack(bytes, error);
}

std::optional<SheetCells> ReadFirstSheetHere(const QString& path, QString* error)
{
    auto fail = [&](int code) -> std::optional<SheetCells> {
        if (error)
            *error = QStringLiteral("无法读取工作簿 %1（错误 %2）").arg(path).arg(code);
        return std::nullopt;
    };
    Handle xls;
    int rc = OpenWithRoom(QFile::encodeName(path).constData(), &xls.handle);
    if (rc != FREEXL_OK)
        return fail(rc);
    unsigned int sheets = 0;
    rc = freexl_get_info(xls.handle, FREEXL_BIFF_SHEET_COUNT, &sheets);
    if (rc != FREEXL_OK || sheets == 0)
        return fail(rc);
    if ((rc = freexl_select_active_worksheet(xls.handle, 0)) != FREEXL_OK)
        return fail(rc);
    unsigned int rows = 0;
    unsigned short columns = 0;
    if ((rc = freexl_worksheet_dimensions(xls.handle, &rows, &columns)) != FREEXL_OK)
        return fail(rc);

    SheetCells cells;
    for (unsigned int row = 0; row < rows && row < unsigned(kSheetRows); ++row) {
        for (unsigned short column = 0; column < columns && column < kSheetColumns; ++column) {
            FreeXL_CellValue value;
            if ((rc = freexl_get_cell_value(xls.handle, row, column, &value)) != FREEXL_OK)
                return fail(rc);
            const auto at = std::make_pair(int(row), int(column));
            switch (value.type) {
            case FREEXL_CELL_INT:
                cells.emplace(at, double(value.value.int_value));
                break;
            case FREEXL_CELL_DOUBLE:
                cells.emplace(at, value.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                cells.emplace(at, QString::fromUtf8(value.value.text_value));
                break;
            default:
                break;
            }
        }
    }
    return cells;
}

}  // namespace platform
