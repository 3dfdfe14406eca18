/*
 * Writes files so that a failure leaves the old content in place. replace and copy go through
 * QSaveFile, which fills a temporary file beside the target and renames it over the target on
 * commit. append writes to the end, forces the data to disk and cuts the file back on failure.
 * isLeftoverOf recognises the temporary files that an interrupted save leaves behind.
 */
#include "core/foundation/atomic_file.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <unistd.h>

namespace AtomicFile {

namespace {

constexpr qint64 CopyChunk = 1 << 20;

// A single write may take fewer bytes than offered, so it loops until all are written. A write
// that takes none counts as a failure rather than looping forever.
bool writeAll(QFileDevice &file, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return file.flush();
}

} // namespace

FileResult replace(const QString &hostPath, QByteArrayView bytes)
{
    QSaveFile file(hostPath);
    // Keeps QSaveFile from writing into the target in place when it cannot create a temporary
    // file, which could leave the target half-written.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return FileResult::failure(FileResult::Error::WriteFailed, hostPath, file.errorString());
    if (!writeAll(file, bytes)) {
        // Read before cancelWriting, which replaces the device's error with its own.
        const QString why = file.errorString();
        file.cancelWriting();
        return FileResult::failure(FileResult::Error::WriteFailed, hostPath, why);
    }
    if (!file.commit())
        return FileResult::failure(FileResult::Error::WriteFailed, hostPath, file.errorString());
    return FileResult::success();
}

FileResult append(const QString &hostPath, QByteArrayView bytes)
{
    QFile file(hostPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return FileResult::failure(FileResult::Error::WriteFailed, hostPath, file.errorString());
    const qint64 oldSize = file.size();
    // Unbuffered writes reach the system directly and fsync forces them to disk. On failure the
    // file is cut back to oldSize, which is 0 for a file this call created.
    if (!writeAll(file, bytes) || ::fsync(file.handle()) != 0) {
        const QString why = file.errorString();
        file.resize(oldSize);
        return FileResult::failure(FileResult::Error::WriteFailed, hostPath, why);
    }
    return FileResult::success();
}

FileResult copy(const QString &fromHostPath, const QString &toHostPath)
{
    QFile from(fromHostPath);
    if (!from.exists())
        return FileResult::failure(FileResult::Error::NotFound, fromHostPath);
    if (!from.open(QIODevice::ReadOnly))
        return FileResult::failure(FileResult::Error::ReadFailed, fromHostPath, from.errorString());

    QSaveFile to(toHostPath);
    to.setDirectWriteFallback(false);
    if (!to.open(QIODevice::WriteOnly))
        return FileResult::failure(FileResult::Error::WriteFailed, toHostPath, to.errorString());
    QByteArray chunk;
    while (!from.atEnd()) {
        chunk = from.read(CopyChunk);
        // An empty read with no error is simply the end of the file, not a failure.
        if (chunk.isEmpty() && from.error() != QFileDevice::NoError) {
            const QString why = from.errorString();
            to.cancelWriting();
            return FileResult::failure(FileResult::Error::ReadFailed, fromHostPath, why);
        }
        if (!writeAll(to, chunk)) {
            const QString why = to.errorString();
            to.cancelWriting();
            return FileResult::failure(FileResult::Error::WriteFailed, toHostPath, why);
        }
    }
    if (!to.commit())
        return FileResult::failure(FileResult::Error::WriteFailed, toHostPath, to.errorString());

    // The copy keeps the original's time of last change, as a file copy does.
    QFile copied(toHostPath);
    // Opened because setting a file time needs an open file. If opening fails, the copy still
    // counts as done, only carrying the new time.
    if (copied.open(QIODevice::ReadWrite))
        copied.setFileTime(QFileInfo(from).lastModified(), QFileDevice::FileModificationTime);
    return FileResult::success();
}

bool isLeftoverOf(QStringView name, QStringView target)
{
    constexpr qsizetype Letters = 6;
    // Example: target "clients.txt" (11 characters) needs a name of exactly 18, such as
    // "clients.txt.kQzpTe".
    if (target.isEmpty() || name.size() != target.size() + 1 + Letters)
        return false;
    if (!name.startsWith(target, Qt::CaseInsensitive) || name[target.size()] != u'.')
        return false;
    for (QChar c : name.last(Letters)) {
        const char16_t u = c.unicode();
        if (!((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z')))
            return false;
    }
    return true;
}

} // namespace AtomicFile
