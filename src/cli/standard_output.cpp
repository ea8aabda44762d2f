/*
 * Delivers output bytes either to a named file or to standard output. WriteOutputFile hands a real
 * path straight to the writer; for "-" it lets the writer fill a temporary file and passes the
 * content to a sink such as SinkOf makes.
 */
#include "standard_output.h"

#include <QFile>
#include <QTemporaryDir>

namespace cli {

StdoutSink SinkOf(Console& console)
{
    // The console is captured by reference and must outlive the sink. Text still buffered in the
    // stream is flushed first, or it would come out after these bytes.
    return [&console](const QByteArray& bytes) -> QString {
        console.out.flush();
        QIODevice* device = console.out.device();
        if (!device)
            return QStringLiteral("cannot write %1: it is no device").arg(kStandardOutputName);
        if (device->write(bytes) != bytes.size())
            return QStringLiteral("cannot write %1: %2").arg(kStandardOutputName, device->errorString());
        // A QFile buffers writes, so a full disk may show only at this flush.
        if (auto* file = qobject_cast<QFile*>(device); file && !file->flush())
            return QStringLiteral("cannot write %1: %2").arg(kStandardOutputName, file->errorString());
        return {};
    };
}

QString WriteOutputFile(const QString& file, const StdoutSink& sink, const std::function<QString(const QString& path)>& write)
{
    if (!IsStandardOutput(file))
        return write(file);
    // Removed with its content on each return path; the file declared later is closed before that.
    QTemporaryDir folder;
    if (!folder.isValid())
        return QStringLiteral("cannot make a temporary folder for %1: %2").arg(kStandardOutputName, folder.errorString());
    const QString path = folder.filePath(QStringLiteral("output"));
    if (const QString error = write(path); !error.isEmpty())
        return error;
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read back what was written for %1: %2").arg(kStandardOutputName, written.errorString());
    return sink(written.readAll());
}

}  // namespace cli
