/*
 * Sets up the private mount namespace and the small tmpfs mounts that the fault tests fill, turn
 * read-only or pull away. enter() runs once and leaves in a file-wide string the reason mounting
 * is impossible, and unavailable() hands that string to the skip macro; an empty string means
 * mounting works. Each TmpfsMount mounts a sized tmpfs on its own temporary folder, measures it
 * through statvfs, and is later broken while other code writes to it.
 */
#include "private_mounts.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Starts non-empty, so the tests are skipped if enter() never ran; it is cleared only once every
// step of enter() has worked.
QString g_unavailable = u"the mount namespace was not entered"_s;

// Uses errno as it stands, so it must be called straight after the call that failed.
QString systemError(const char *what)
{
    return QString::fromLatin1(what) + u": "_s + QString::fromLocal8Bit(std::strerror(errno));
}

// True only when open succeeds and one write takes the whole text; the proc files take each map in
// a single write.
bool writeProcFile(const char *path, const QByteArray &text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return ok;
}

} // namespace

void PrivateMounts::enter()
{
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    const bool root = uid == 0;
    // A user without root also gets a user namespace, in which it holds the rights that mounting
    // needs.
    if (::unshare(CLONE_NEWNS | (root ? 0 : CLONE_NEWUSER)) != 0) {
        g_unavailable = systemError("no mount namespace of its own may be made here (unshare)");
        return;
    }
    // For uid 1000 the uid map line is "1000 1000 1": one id mapped to itself.
    if (!root) {
        // The user and group map to themselves; "setgroups" must be denied first.
        if (!writeProcFile("/proc/self/setgroups", "deny") ||
            !writeProcFile("/proc/self/uid_map",
                           QByteArray::number(uid) + ' ' + QByteArray::number(uid) + " 1") ||
            !writeProcFile("/proc/self/gid_map",
                           QByteArray::number(gid) + ' ' + QByteArray::number(gid) + " 1")) {
            g_unavailable = systemError("user namespace map");
            return;
        }
    }
    // MS_REC makes every mount below "/" private as well, not only the root one.
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        g_unavailable = systemError("making / private");
        return;
    }
    g_unavailable.clear();
    // Mounting may still be refused (a container's policy): try it once.
    const TmpfsMount probe(64 * 1024);
    // The probe is unmounted again when enter() returns; only whether mounting worked is kept.
    if (!probe.mounted())
        g_unavailable = probe.error();
}

QString PrivateMounts::unavailable()
{
    return g_unavailable;
}

TmpfsMount::TmpfsMount(qint64 bytes)
{
    if (!m_dir.isValid()) {
        m_error = u"no temporary folder"_s;
        return;
    }
    m_path = m_dir.path();
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    // size= caps the tmpfs at the requested bytes, so fill() and the tests hit a real "no space"
    // at that point.
    if (::mount("tmpfs", QFile::encodeName(m_path).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                options.constData()) != 0) {
        m_error = systemError("mount tmpfs");
        return;
    }
    m_mounted = true;
}

TmpfsMount::~TmpfsMount()
{
    // MNT_DETACH succeeds even while files on it are open. The destructor body runs before m_dir
    // is destroyed, so the folder is unmounted before QTemporaryDir removes it.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
}

qint64 TmpfsMount::freeBytes() const
{
    struct statvfs s {};
    if (::statvfs(QFile::encodeName(m_path).constData(), &s) != 0)
        return -1;
    return qint64(s.f_bavail) * qint64(s.f_frsize);
}

qint64 TmpfsMount::usedBytes() const
{
    struct statvfs s {};
    if (::statvfs(QFile::encodeName(m_path).constData(), &s) != 0)
        return -1;
    return qint64(s.f_blocks - s.f_bfree) * qint64(s.f_frsize);
}

// Appends to .filler with ever smaller writes; each size is repeated until a write comes back
// short or fails. From 65536 the sizes go 65536, 16384, 4096, 1024, 256, 64, 16, 4, 1.
bool TmpfsMount::fill()
{
    const QByteArray filler = QFile::encodeName(m_path + u"/.filler"_s);
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // Big pieces first, then smaller ones, down to single bytes that take up
    // what is left of the last page.
    const QByteArray piece(64 * 1024, 'f');
    for (qsizetype size = piece.size(); size >= 1; size /= 4) {
        while (::write(fd, piece.constData(), size_t(size)) == size) {
        }
    }
    ::fsync(fd);
    ::close(fd);
    return freeBytes() == 0;
}

bool TmpfsMount::remountReadOnly()
{
    const QByteArray path = QFile::encodeName(m_path);
    // EBUSY is retried right away, up to a million times with no pause; any other error gives up
    // at once.
    for (int attempt = 0; attempt < 1'000'000; ++attempt) {
        if (::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                    nullptr) == 0)
            return true;
        if (errno != EBUSY)
            return false;
    }
    return false;
}

// m_mounted is cleared so the destructor does not unmount a second time.
bool TmpfsMount::pull()
{
    const QByteArray path = QFile::encodeName(m_path);
    if (::umount2(path.constData(), MNT_DETACH) != 0)
        return false;
    m_mounted = false;
    return ::rmdir(path.constData()) == 0;
}
