#pragma once

#include "core/foundation/drive_map.h"
#include "core/foundation/file_result.h"
#include "core/foundation/record_reader.h"
#include "core/foundation/record_writer.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <memory>
#include <optional>

class QFile;

// A file's bytes mapped into memory for reading, without a copy: for large
// files read once from start to end, so that no buffer of their size is
// made (a file system that cannot map gets its bytes read instead). The
// bytes stay valid while the object lives.
class MappedFile
{
public:
    MappedFile();
    ~MappedFile();
    MappedFile(MappedFile &&) noexcept;
    MappedFile &operator=(MappedFile &&) noexcept;

    QByteArrayView bytes() const { return m_bytes; }
    // The bytes as a QByteArray that does not own them (no copy): it must
    // not outlive this object; copies taken of parts of it are independent.
    QByteArray rawData() const { return QByteArray::fromRawData(m_bytes.data(), m_bytes.size()); }

private:
    friend class RecordFile;
    std::unique_ptr<QFile> m_file;
    QByteArray m_read; // the bytes, when the file could not be mapped
    QByteArrayView m_bytes;
};

// The file operations of the system, on its own paths
// (c:\program files\quorix\clients\clients.txt) or on host paths, resolved
// through a DriveMap.
// Reading takes the whole file at once; writing collects records and puts
// them into the file on commit (see RecordWriter).
class RecordFile
{
public:
    explicit RecordFile(const DriveMap &drives)
        : m_drives(drives)
    {}

    const DriveMap &drives() const { return m_drives; }
    QString hostPath(const QString &path) const { return m_drives.resolve(path); }

    // A file (not a folder) of that name exists, letter case aside.
    bool exists(const QString &path) const;
    bool directoryExists(const QString &path) const;

    // Opens for reading; nullopt with the reason in *result when the file is
    // missing or unreadable.
    std::optional<RecordReader> openForReading(const QString &path,
                                               FileResult *result = nullptr) const;
    // Writing replaces the file's content on commit; appending adds records
    // of that many fields (creating the file when missing) so that they read
    // back as written (see RecordWriter).
    RecordWriter openForWriting(const QString &path) const;
    RecordWriter openForAppending(const QString &path, int fieldsPerRecord) const;

    // The whole file's bytes.
    std::optional<QByteArray> readAll(const QString &path, FileResult *result = nullptr) const;
    // The whole file's bytes mapped into memory; nullopt with the reason in
    // *result when the file is missing or cannot be read.
    std::optional<MappedFile> map(const QString &path, FileResult *result = nullptr) const;
    // The whole file's bytes into the buffer, which keeps its capacity from
    // call to call; false (the buffer emptied) when the file cannot be read.
    bool readInto(const QString &path, QByteArray &buffer, FileResult *result = nullptr) const;

    // Creates the folder and any missing parents; fine when it exists.
    FileResult makeDirectory(const QString &path) const;
    // Copies a file, replacing one of the same name.
    FileResult copyFile(const QString &from, const QString &to) const;
    FileResult deleteFile(const QString &path) const;
    // Moves a file to the desktop's trash, so that it can be got back; where
    // the system has no trash for it, deletes it.
    FileResult discardFile(const QString &path) const;
    // The same for a folder with everything in it.
    FileResult discardTree(const QString &path) const;
    // Removes an empty folder.
    FileResult deleteDirectory(const QString &path) const;

    // Names of the files (not folders) in a folder, sorted; empty if none.
    QStringList listFiles(const QString &folder) const;
    // Names of the folders in a folder, sorted.
    QStringList listDirectories(const QString &folder) const;
    // Copies a folder with everything in it, replacing files of the same
    // name and keeping the others. Symbolic links are not followed. Missing
    // folders are made one level at a time: the parent of `to` must exist,
    // so a copy onto a drive that is gone fails and never makes the drive's
    // folder anew. `leaveOut`, when given, is asked about each entry (its
    // names below `from`, the last its own) and leaves out those it answers
    // true for.
    FileResult copyTree(const QString &from, const QString &to,
                        const std::function<bool(const QStringList &names)> &leaveOut = {}) const;

    // The copy of a folder that comes from elsewhere (another computer's
    // backup), entry by entry: a plain file or folder is copied when its
    // host name can be reached by the system's paths and nothing of the
    // other kind stands in its place; anything else is left out, said why,
    // and the copy goes on. Nothing is written outside `to`. The entries
    // right inside `to` are matched as every system path is (letter case
    // aside); deeper ones by their exact names. Files of a folder are copied
    // before its folders. When the copy fails, the folders it made that are
    // still empty go again.
    //
    // `rule` decides about each entry (its names below `from`, the last its
    // own; whether it is a folder): nullopt copies it, an empty text leaves
    // it out without a word, any other text leaves it out with that reason.
    using CopyRule = std::function<std::optional<QString>(const QStringList &names, bool folder)>;
    struct LeftOut {
        enum class Why {
            Rule,              // the rule's reason
            SymbolicLink,      // never followed
            NotAFileOrFolder,  // a device, a pipe, a socket
            UnreadableName,    // a host name that is not UTF-8
            NameWithBackslash, // "\" separates the system's paths: none can name it
            FolderInTheWay,    // a file whose place holds a folder
            FileInTheWay,      // a folder whose place holds a file
        };
        QStringList names; // below `from`; a name that is not UTF-8 shows U+FFFD
        Why why = Why::Rule;
        QString reason; // the rule's words
        bool operator==(const LeftOut &) const = default;
    };
    struct CheckedCopy {
        FileResult result; // the first failure to read or write: the copy stops there
        QList<LeftOut> leftOut;
    };
    CheckedCopy copyTreeChecked(const QString &from, const QString &to, const CopyRule &rule) const;
    // Removes a folder with everything in it.
    FileResult deleteTree(const QString &path) const;
    // Bytes of all files under a folder (symbolic links not followed).
    qint64 treeSize(const QString &path) const;

private:
    FileResult resolveFor(const QString &path, QString *host) const;

    const DriveMap &m_drives;
};
