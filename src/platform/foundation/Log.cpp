/*
 * Formats and writes one debug line to standard output, flushing after each line.
 */
#include "ReaderMoxSDK/platform/foundation/Log.h"

#include <QFileInfo>

#include <cstdio>
#include <mutex>

namespace moxsdk {

void print(const QString& message, const char* file, const char* method, int line)
{
    const QString text = QFileInfo(QString::fromUtf8(file)).fileName() + QLatin1Char('[') + QString::number(line)
        + QStringLiteral("], ") + QString::fromUtf8(method) + QStringLiteral(": ") + message + QLatin1Char('\n');
    const QByteArray bytes = text.toUtf8();
    static std::mutex outputLock; // keeps lines from different threads whole
    std::lock_guard lock(outputLock);
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace moxsdk
