/*
 * Makes file operations fail for real, either by lowering the process's file size limit or by
 * stripping permissions, runs the given work, and then puts the limit and permissions back. The
 * superuser ignores permissions, so when the effective uid is 0 the permission helpers fork and
 * run the work in a child switched to user and group 65534. Only the FileResult error kind crosses
 * back, as the child's exit status. Any code above NotADirectory, such as 100 when the user switch
 * fails or 101 for an abnormal end, comes back as ReadFailed.
 */
#include "support/failing_writes.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>

#include <csignal>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

FileResult withFileSizeLimit(qint64 bytes, const std::function<FileResult()> &write)
{
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // SIGXFSZ is ignored so that a write past the limit fails with an error instead of killing the
    // test process; only the soft limit is lowered.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old;
    limited.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limited);
    FileResult result = write();
    // The limit and the handler are put back whatever write returned.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    return result;
}

FileResult inReadOnlyFolder(const QString &folder, const std::function<FileResult()> &write)
{
    const QFileDevice::Permissions old = QFile::permissions(folder);
    // Read and execute for everyone but no write bit, so entries can be listed but not created,
    // removed or renamed.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                      QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                      QFileDevice::ReadOther | QFileDevice::ExeOther);
    FileResult result;
    if (geteuid() != 0) {
        result = write();
    } else {
        const pid_t child = fork();
        if (child == 0) {
            const uid_t nobody = 65534;
            if (setgid(nobody) != 0 || setuid(nobody) != 0)
                _exit(100);
            _exit(int(write().error));
        }
        int status = 0;
        waitpid(child, &status, 0);
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 101;
        result.error = code <= int(FileResult::Error::NotADirectory)
                           ? FileResult::Error(code)
                           : FileResult::Error::ReadFailed;
        // In this branch the path is the folder even when the write succeeded.
        result.path = folder;
    }
    QFile::setPermissions(folder, old);
    return result;
}

namespace {

// Runs `work` in a child process under the unprivileged user "nobody".
FileResult asNobody(const QString &path, const std::function<FileResult()> &work)
{
    FileResult result;
    const pid_t child = fork();
    if (child == 0) {
        const uid_t nobody = 65534;
        // Supplementary groups are dropped too, so none inherited from root can grant access.
        if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)
            _exit(100);
        _exit(int(work().error));
    }
    int status = 0;
    waitpid(child, &status, 0);
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 101;
    result.error = code <= int(FileResult::Error::NotADirectory) ? FileResult::Error(code)
                                                                 : FileResult::Error::ReadFailed;
    if (!result.ok())
        result.path = path;
    return result;
}

} // namespace

FileResult withUnreadableFile(const QString &file, const QString &tree,
                              const std::function<FileResult()> &work)
{
    const QFileDevice::Permissions old = QFile::permissions(file);
    QFile::setPermissions(file, {});
    FileResult result;
    if (geteuid() != 0) {
        result = work();
    } else {
        // The tree open to everyone, so that only the file stands in the way.
        QHash<QString, QFileDevice::Permissions> kept;
        // Sets every read, write and execute flag of Qt's four permission groups.
        const auto open = QFileDevice::Permissions(0x7777);
        auto openUp = [&](const QString &path) {
            kept.insert(path, QFile::permissions(path));
            QFile::setPermissions(path, open);
        };
        openUp(tree);
        QDirIterator it(tree, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The file keeps no permissions, and symbolic links are left as they are.
            if (path != file && !it.fileInfo().isSymLink())
                openUp(path);
        }
        // Each ancestor up to the root gains execute for others so that the unprivileged user can
        // reach the tree; its old bits are kept in the same map for restoring.
        for (QString up = QFileInfo(tree).absolutePath(); up != u"/" && !up.isEmpty();
             up = QFileInfo(up).absolutePath()) {
            kept.insert(up, QFile::permissions(up));
            QFile::setPermissions(up, QFile::permissions(up) | QFileDevice::ExeOther);
        }
        result = asNobody(file, work);
        for (auto it = kept.cbegin(); it != kept.cend(); ++it)
            QFile::setPermissions(it.key(), it.value());
    }
    QFile::setPermissions(file, old);
    return result;
}
