/*
 * Implements RecordFile's operations by resolving each system path through the DriveMap to a host
 * path, then acting on that host path with Qt file classes or POSIX calls. Failures come back as
 * FileResult values. Reads take the whole file in one of three ways: readAll copies it into a
 * QByteArray, map hands out a memory mapping kept alive by the MappedFile, and readInto refills a
 * buffer the caller reuses. Tree copies come in two forms: copyTreeHost follows QDir's listing and
 * a leaveOut predicate, while CheckedCopier walks the raw folder entries, records what it skips
 * and why, and removes the empty folders it made when a copy fails. Discarding tries the desktop
 * trash only for paths on the same volume as the user's data folder, and otherwise deletes.
 */
#include "core/foundation/record_file.h"

#include "core/foundation/atomic_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>

namespace {

// Added to every listing so that hidden and system entries are included; "." and ".." are dropped,
// so recursion never revisits a folder or its parent.
constexpr auto EntryFilter = QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

QStringList sortedEntries(const QString &host, QDir::Filters kinds)
{
    QStringList names = QDir(host).entryList(kinds | EntryFilter, QDir::NoSort);
    // std::sort compares QString code units, so the order is case sensitive and independent of the
    // locale: "B.txt" sorts before "a.txt".
    std::sort(names.begin(), names.end());
    return names;
}

// Makes the folder `to` when it is not there. Only this one level is made:
// its parent must exist, so that a copy onto a drive that has gone (a stick
// pulled out, a share unmounted) fails instead of making the drive's folder
// anew on the system's own disk.
FileResult makeOneFolder(const QString &to)
{
    const QFileInfo target(to);
    if (target.isDir())
        return FileResult::success();
    // A folder, or a link to a folder, was accepted above; a file or a dangling link holding the
    // name is reported as NotADirectory and is not replaced.
    if (target.exists() || target.isSymLink())
        return FileResult::failure(FileResult::Error::NotADirectory, to);
    if (!QFileInfo(target.absolutePath()).isDir())
        return FileResult::failure(FileResult::Error::NotFound, target.absolutePath());
    // mkdir creates only the last component, which the parent check just before it relies on.
    if (!QDir().mkdir(to))
        return FileResult::failure(FileResult::Error::WriteFailed, to);
    return FileResult::success();
}

using LeaveOut = std::function<bool(const QStringList &names)>;

// `below` holds the names from the tree's top down to the current folder, so leaveOut sees the
// whole relative path, e.g. {"sounds", "a.wav"}. The copy stops at the first failure; entries
// already copied stay.
FileResult copyTreeHost(const QString &from, const QString &to, const QStringList &below,
                        const LeaveOut &leaveOut)
{
    const QFileInfo source(from);
    if (!source.isDir())
        return FileResult::failure(FileResult::Error::NotFound, from);
    if (FileResult made = makeOneFolder(to); !made)
        return made;
    const QDir dir(from);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | EntryFilter, QDir::Name | QDir::DirsFirst);
    for (const QFileInfo &entry : entries) {
        // Links to files and to folders are skipped without a word, since isDir and the copy would
        // follow them.
        if (entry.isSymLink())
            continue;
        const QStringList names = below + QStringList{entry.fileName()};
        // A folder that is left out is not entered, so nothing beneath it is asked about.
        if (leaveOut && leaveOut(names))
            continue;
        const QString target = to + u'/' + entry.fileName();
        FileResult r = entry.isDir() ? copyTreeHost(entry.filePath(), target, names, leaveOut)
                                     : AtomicFile::copy(entry.filePath(), target);
        if (!r)
            return r;
    }
    return FileResult::success();
}

// One entry of a folder as the host names it, with its kind; symbolic links
// are not followed.
struct HostEntry {
    enum class Kind { File, Folder, SymbolicLink, Other };
    QByteArray raw; // the name's bytes
    QString name;   // decoded from UTF-8
    Kind kind = Kind::Other;
};

// The entries of a folder, sorted by name; nullopt when it cannot be read.
std::optional<QList<HostEntry>> hostEntries(const QString &folder)
{
    // opendir/readdir are used instead of QDir so that each name's exact bytes are kept, which
    // lets take() find names that do not survive decoding.
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return std::nullopt;
    QList<HostEntry> entries;
    const int fd = ::dirfd(dir);
    while (const dirent *e = ::readdir(dir)) {
        const QByteArray raw(e->d_name);
        if (raw == "." || raw == "..")
            continue;
        HostEntry entry{raw, QFile::decodeName(raw), HostEntry::Kind::Other};
        struct stat st {};
        // fstatat relative to the open folder with AT_SYMLINK_NOFOLLOW classifies a link itself,
        // not its target; when the call fails, the entry stays Other and is later left out as
        // NotAFileOrFolder.
        if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISLNK(st.st_mode))
                entry.kind = HostEntry::Kind::SymbolicLink;
            else if (S_ISREG(st.st_mode))
                entry.kind = HostEntry::Kind::File;
            else if (S_ISDIR(st.st_mode))
                entry.kind = HostEntry::Kind::Folder;
        }
        entries.append(std::move(entry));
    }
    ::closedir(dir);
    // Two different byte names can decode to the same text (invalid bytes turn into U+FFFD), so
    // the raw bytes break ties and keep the order fixed.
    std::sort(entries.begin(), entries.end(), [](const HostEntry &a, const HostEntry &b) {
        return a.name != b.name ? a.name < b.name : a.raw < b.raw;
    });
    return entries;
}

using LeftOut = RecordFile::LeftOut;

// The state of one copyTreeChecked call: it holds the rule only by reference, so it must not
// outlive the call that made it.
struct CheckedCopier {
    const RecordFile::CopyRule &rule;
    // The host path of an entry right inside the target folder.
    std::function<QString(const QString &name)> topTarget;
    QList<LeftOut> leftOut;
    QStringList made; // the folders made, in order

    // After a failure: the folders made that are still empty go again.
    void takeBackEmptyFolders() const
    {
        // Walking backwards removes a child folder before its parent. rmdir fails on a folder that
        // is not empty, so only folders left empty go, and folders that existed before the copy
        // were never recorded.
        for (auto it = made.crbegin(); it != made.crend(); ++it)
            QDir().rmdir(*it);
    }

    // The folder is read once; both passes below walk the same sorted list.
    FileResult copy(const QString &from, const QString &to, const QStringList &below)
    {
        const auto entries = hostEntries(from);
        if (!entries)
            return FileResult::failure(FileResult::Error::ReadFailed, from);
        // The files first, then the folders.
        for (const bool folders : {false, true}) {
            for (const HostEntry &entry : *entries) {
                // The first pass takes files, links and Other entries, and the second takes only
                // real folders. Example: "b.txt", folder "a" and link "c" are taken as b.txt, c,
                // then a.
                if ((entry.kind == HostEntry::Kind::Folder) != folders)
                    continue;
                if (FileResult r = take(entry, from, to, below); !r)
                    return r;
            }
        }
        return FileResult::success();
    }

    FileResult take(const HostEntry &entry, const QString &from, const QString &to,
                    const QStringList &below)
    {
        const QStringList names = below + QStringList{entry.name};
        // Records the entry and returns success, so a skipped entry never stops the copy.
        auto leave = [&](LeftOut::Why why, const QString &reason = {}) {
            leftOut.append({names, why, reason});
            return FileResult::success();
        };
        // If re-encoding the decoded name does not give back the raw bytes, entry.name could never
        // open this entry again.
        if (QFile::encodeName(entry.name) != entry.raw)
            return leave(LeftOut::Why::UnreadableName);
        if (entry.name.contains(u'\\'))
            return leave(LeftOut::Why::NameWithBackslash);
        if (entry.kind == HostEntry::Kind::SymbolicLink)
            return leave(LeftOut::Why::SymbolicLink);
        if (entry.kind == HostEntry::Kind::Other)
            return leave(LeftOut::Why::NotAFileOrFolder);
        const bool folder = entry.kind == HostEntry::Kind::Folder;
        // An empty reason skips the entry without a record; the result of leave is not needed
        // because success is returned either way.
        if (rule) {
            if (const auto why = rule(names, folder)) {
                if (!why->isEmpty())
                    leave(LeftOut::Why::Rule, *why);
                return FileResult::success();
            }
        }
        const QString source = from + u'/' + entry.name;
        // Top-level names go through the drive map's case-insensitive resolution, so "Sounds" in
        // the source merges into an existing "sounds" in the target; deeper names are joined
        // exactly.
        const QString target = below.isEmpty() ? topTarget(entry.name) : to + u'/' + entry.name;
        const QFileInfo there(target);
        if (folder) {
            // A file or link where the folder should go is recorded, and nothing beneath the
            // folder is copied.
            if ((there.exists() || there.isSymLink()) && !there.isDir())
                return leave(LeftOut::Why::FileInTheWay);
            // Read before makeOneFolder, so that only folders this copy creates are listed for
            // takeBackEmptyFolders.
            const bool existed = there.isDir();
            if (FileResult r = makeOneFolder(target); !r)
                return r;
            if (!existed)
                made.append(target);
            return copy(source, target, names);
        }
        // Only a folder in the way is skipped; anything else at the target is handed to
        // AtomicFile::copy, whose failure ends the whole copy.
        if (there.isDir())
            return leave(LeftOut::Why::FolderInTheWay);
        return AtomicFile::copy(source, target);
    }
};

} // namespace

// An empty resolution means the drive letter stands for no folder. *host is written in both cases,
// and the failure names the system path, not a host path.
FileResult RecordFile::resolveFor(const QString &path, QString *host) const
{
    *host = m_drives.resolve(path);
    if (host->isEmpty())
        return FileResult::failure(FileResult::Error::UnknownDrive, path);
    return FileResult::success();
}

bool RecordFile::exists(const QString &path) const
{
    const QString host = hostPath(path);
    // isFile follows links, so a link to a file counts as an existing file.
    return !host.isEmpty() && QFileInfo(host).isFile();
}

bool RecordFile::directoryExists(const QString &path) const
{
    const QString host = hostPath(path);
    return !host.isEmpty() && QFileInfo(host).isDir();
}

// *result is written whenever it is given, success included; bytes are returned only on success.
std::optional<QByteArray> RecordFile::readAll(const QString &path, FileResult *result) const
{
    QString host;
    FileResult r = resolveFor(path, &host);
    std::optional<QByteArray> bytes;
    if (r) {
        QFile file(host);
        if (!QFileInfo(host).isFile())
            r = FileResult::failure(FileResult::Error::NotFound, host);
        else if (!file.open(QIODevice::ReadOnly))
            r = FileResult::failure(FileResult::Error::ReadFailed, host, file.errorString());
        else {
            bytes = file.readAll();
            // QFile::readAll returns whatever it got even after an error, so the error is checked
            // and the partial bytes are dropped.
            if (file.error() != QFileDevice::NoError) {
                r = FileResult::failure(FileResult::Error::ReadFailed, host, file.errorString());
                bytes.reset();
            }
        }
    }
    if (result)
        *result = r;
    return bytes;
}

MappedFile::MappedFile() = default;
MappedFile::~MappedFile() = default;
MappedFile::MappedFile(MappedFile &&) noexcept = default;
MappedFile &MappedFile::operator=(MappedFile &&) noexcept = default;

std::optional<MappedFile> RecordFile::map(const QString &path, FileResult *result) const
{
    QString host;
    FileResult r = resolveFor(path, &host);
    std::optional<MappedFile> mapped;
    if (r) {
        auto file = std::make_unique<QFile>(host);
        if (!QFileInfo(host).isFile()) {
            r = FileResult::failure(FileResult::Error::NotFound, host);
        } else if (!file->open(QIODevice::ReadOnly)) {
            r = FileResult::failure(FileResult::Error::ReadFailed, host, file->errorString());
        } else {
            // Created before the size is known, so an empty file still yields a MappedFile whose
            // bytes are empty.
            mapped.emplace();
            const qint64 size = file->size();
            // An empty file has nothing to map.
            if (size > 0) {
                // m_bytes points into the mapping, which lasts only while the QFile lives; that is
                // why the file is moved into the result below.
                if (const uchar *data = file->map(0, size)) {
                    mapped->m_bytes =
                        QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size));
                } else {
                    // A failed map leaves an error on the QFile; clearing it makes the check after
                    // the fallback read refer only to that read.
                    file->unsetError();
                    mapped->m_read = file->readAll();
                    if (file->error() != QFileDevice::NoError) {
                        r = FileResult::failure(FileResult::Error::ReadFailed, host,
                                                file->errorString());
                        mapped.reset();
                    } else {
                        mapped->m_bytes = mapped->m_read;
                    }
                }
            }
            // The QFile is kept even when the bytes were read into m_read, so both paths own their
            // file the same way.
            if (mapped)
                mapped->m_file = std::move(file);
        }
    }
    if (result)
        *result = r;
    return mapped;
}

bool RecordFile::readInto(const QString &path, QByteArray &buffer, FileResult *result) const
{
    QString host;
    FileResult r = resolveFor(path, &host);
    buffer.resize(0); // keeps the capacity
    if (r) {
        QFile file(host);
        if (!QFileInfo(host).isFile()) {
            r = FileResult::failure(FileResult::Error::NotFound, host);
        } else if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            r = FileResult::failure(FileResult::Error::ReadFailed, host, file.errorString());
        } else {
            const qint64 size = file.size();
            // The size is taken once. If the file shrinks, say from 10 to 6 bytes, read returns 0
            // at 6, got (6) differs from size (10), and the call fails with ReadFailed.
            buffer.resize(size);
            qint64 got = 0;
            while (got < size) {
                const qint64 n = file.read(buffer.data() + got, size - got);
                // A return of 0 (end) and -1 (error) both end the loop; the check after it tells
                // them apart from a complete read.
                if (n <= 0)
                    break;
                got += n;
            }
            if (got != size || file.error() != QFileDevice::NoError) {
                r = FileResult::failure(FileResult::Error::ReadFailed, host, file.errorString());
                buffer.resize(0);
            }
        }
    }
    if (result)
        *result = r;
    return bool(r);
}

std::optional<RecordReader> RecordFile::openForReading(const QString &path,
                                                       FileResult *result) const
{
    // readAll has already written any failure reason into *result.
    auto bytes = readAll(path, result);
    if (!bytes)
        return std::nullopt;
    return RecordReader(std::move(*bytes));
}

RecordWriter RecordFile::openForWriting(const QString &path) const
{
    return RecordWriter(hostPath(path), RecordWriter::Mode::Replace);
}

RecordWriter RecordFile::openForAppending(const QString &path, int fieldsPerRecord) const
{
    return RecordWriter(hostPath(path), RecordWriter::Mode::Append, fieldsPerRecord);
}

// Unlike makeOneFolder, mkpath makes every missing parent, so a folder under a drive whose folder
// is gone is made anew.
FileResult RecordFile::makeDirectory(const QString &path) const
{
    QString host;
    if (FileResult r = resolveFor(path, &host); !r)
        return r;
    if (QFileInfo(host).isDir())
        return FileResult::success();
    if (!QDir().mkpath(host))
        return FileResult::failure(FileResult::Error::WriteFailed, host);
    return FileResult::success();
}

namespace {

// Whether the desktop's trash in the user's data folder can take this path:
// it takes what lies on its own volume only (no trash folder is made on
// other volumes).
bool trashTakes(const QString &host)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    struct stat fileStat {
    }, dataStat{};
    // With no data location, or when either stat fails, the answer is false and the caller deletes
    // outright.
    return !data.isEmpty() && ::stat(QFile::encodeName(host).constData(), &fileStat) == 0 &&
           ::stat(QFile::encodeName(data).constData(), &dataStat) == 0 &&
           fileStat.st_dev == dataStat.st_dev;
}

} // namespace

FileResult RecordFile::discardFile(const QString &path) const
{
    QString host;
    if (FileResult r = resolveFor(path, &host); !r)
        return r;
    if (!QFileInfo(host).isFile())
        return FileResult::failure(FileResult::Error::NotFound, host);
    // When the trash does not take the file or moveToTrash fails, the system path is deleted
    // instead, resolved once more by deleteFile.
    if (trashTakes(host) && QFile::moveToTrash(host))
        return FileResult::success();
    return deleteFile(path);
}

FileResult RecordFile::discardTree(const QString &path) const
{
    QString host;
    if (FileResult r = resolveFor(path, &host); !r)
        return r;
    if (!QFileInfo(host).isDir())
        return FileResult::failure(FileResult::Error::NotFound, host);
    // The fallback deleteTree refuses a link to a folder, so a link is never deleted through.
    if (trashTakes(host) && QFile::moveToTrash(host))
        return FileResult::success();
    return deleteTree(path);
}

FileResult RecordFile::copyFile(const QString &from, const QString &to) const
{
    QString hostFrom;
    QString hostTo;
    if (FileResult r = resolveFor(from, &hostFrom); !r)
        return r;
    if (FileResult r = resolveFor(to, &hostTo); !r)
        return r;
    // Only the source is checked here; a missing target folder or a folder at the target is left
    // for AtomicFile::copy to fail on.
    if (!QFileInfo(hostFrom).isFile())
        return FileResult::failure(FileResult::Error::NotFound, hostFrom);
    return AtomicFile::copy(hostFrom, hostTo);
}

FileResult RecordFile::deleteFile(const QString &path) const
{
    QString host;
    if (FileResult r = resolveFor(path, &host); !r)
        return r;
    QFile file(host);
    if (!QFileInfo(host).isFile())
        return FileResult::failure(FileResult::Error::NotFound, host);
    if (!file.remove())
        return FileResult::failure(FileResult::Error::WriteFailed, host, file.errorString());
    return FileResult::success();
}

FileResult RecordFile::deleteDirectory(const QString &path) const
{
    QString host;
    if (FileResult r = resolveFor(path, &host); !r)
        return r;
    if (!QFileInfo(host).isDir())
        return FileResult::failure(FileResult::Error::NotFound, host);
    // rmdir fails on a folder that is not empty, which is reported as WriteFailed.
    if (!QDir().rmdir(host))
        return FileResult::failure(FileResult::Error::WriteFailed, host);
    return FileResult::success();
}

QStringList RecordFile::listFiles(const QString &folder) const
{
    const QString host = hostPath(folder);
    // An unknown drive and a missing folder both give an empty list, the same as an empty folder.
    return host.isEmpty() ? QStringList() : sortedEntries(host, QDir::Files);
}

QStringList RecordFile::listDirectories(const QString &folder) const
{
    const QString host = hostPath(folder);
    return host.isEmpty() ? QStringList() : sortedEntries(host, QDir::Dirs);
}

namespace {

// A tree is never copied into itself.
bool nested(const QString &hostFrom, const QString &hostTo)
{
    const QString a = QDir::cleanPath(QFileInfo(hostFrom).absoluteFilePath());
    const QString b = QDir::cleanPath(QFileInfo(hostTo).absoluteFilePath());
    // The '/' suffix stops "/a/bc" from counting as inside "/a/b"; the comparison is textual on
    // cleaned absolute paths.
    return b == a || b.startsWith(a + u'/');
}

} // namespace

FileResult RecordFile::copyTree(const QString &from, const QString &to,
                                const std::function<bool(const QStringList &names)> &leaveOut) const
{
    QString hostFrom;
    QString hostTo;
    if (FileResult r = resolveFor(from, &hostFrom); !r)
        return r;
    if (FileResult r = resolveFor(to, &hostTo); !r)
        return r;
    // Checked before anything is made, so a refused copy leaves no folder behind.
    if (nested(hostFrom, hostTo))
        return FileResult::failure(FileResult::Error::WriteFailed, hostTo);
    return copyTreeHost(hostFrom, hostTo, {}, leaveOut);
}

RecordFile::CheckedCopy RecordFile::copyTreeChecked(const QString &from, const QString &to,
                                                    const CopyRule &rule) const
{
    CheckedCopy out;
    QString hostFrom;
    QString hostTo;
    // Each early failure is returned in out.result with an empty leftOut.
    if (out.result = resolveFor(from, &hostFrom); !out.result)
        return out;
    if (out.result = resolveFor(to, &hostTo); !out.result)
        return out;
    if (!QFileInfo(hostFrom).isDir()) {
        out.result = FileResult::failure(FileResult::Error::NotFound, hostFrom);
        return out;
    }
    if (nested(hostFrom, hostTo)) {
        out.result = FileResult::failure(FileResult::Error::WriteFailed, hostTo);
        return out;
    }
    // The target itself is made before the copier starts and is not in copier.made, so it stays
    // even when the copy fails.
    if (out.result = makeOneFolder(hostTo); !out.result)
        return out;
    // A name right inside the target holds no separator (hostEntries and the
    // checks before this see to it), so it stays inside the target.
    CheckedCopier copier{
        rule, [&](const QString &name) { return hostPath(to + u'\\' + name); }, {}, {}};
    out.result = copier.copy(hostFrom, hostTo, {});
    if (!out.result)
        copier.takeBackEmptyFolders();
    // leftOut is returned even after a failure, listing what was skipped before the copy stopped.
    out.leftOut = std::move(copier.leftOut);
    return out;
}

FileResult RecordFile::deleteTree(const QString &path) const
{
    QString host;
    if (FileResult r = resolveFor(path, &host); !r)
        return r;
    const QFileInfo info(host);
    // A dangling link does not exist but is a link, so it goes on to the NotADirectory case
    // instead of NotFound.
    if (!info.exists() && !info.isSymLink())
        return FileResult::failure(FileResult::Error::NotFound, host);
    // A link to a folder is refused, so removeRecursively never works through a link.
    if (!info.isDir() || info.isSymLink())
        return FileResult::failure(FileResult::Error::NotADirectory, host);
    if (!QDir(host).removeRecursively())
        return FileResult::failure(FileResult::Error::WriteFailed, host);
    return FileResult::success();
}

qint64 RecordFile::treeSize(const QString &path) const
{
    const QString host = hostPath(path);
    // An unknown drive and a missing folder both give 0, the same as an empty folder.
    if (host.isEmpty() || !QFileInfo(host).isDir())
        return 0;
    qint64 total = 0;
    // Without QDirIterator::FollowSymlinks, links to folders are not descended into.
    QDirIterator it(host, QDir::Files | EntryFilter, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // Links to files are skipped so that their targets' sizes are not counted.
        if (!info.isSymLink())
            total += info.size();
    }
    return total;
}
