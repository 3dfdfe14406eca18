#pragma once

#include <QString>
#include <QTemporaryDir>

// File systems of the fault tests' own: small tmpfs mounts that fill up, go
// read-only or are pulled away while the program works on them, in a mount
// namespace of the test process, so nothing of it is seen outside.
namespace PrivateMounts {

// Enters the mount namespace: called first thing in main, before any thread
// exists. The superuser gets a mount namespace; another user a user
// namespace too, in which it may mount (its own user and group mapped to
// themselves). "/" becomes private, so no mount of the tests leaks out.
void enter();

// Empty when the tests can mount; otherwise why not, for GTEST_SKIP.
QString unavailable();

} // namespace PrivateMounts

// Skips the test when no file system of its own can be mounted.
#define REQUIRE_PRIVATE_MOUNTS()                                                                   \
    do {                                                                                           \
        if (const QString why = PrivateMounts::unavailable(); !why.isEmpty())                      \
            GTEST_SKIP() << "no private mounts: " << why.toStdString();                            \
    } while (false)

// A tmpfs of a given size mounted on a new temporary folder; unmounted and
// removed with the object.
class TmpfsMount
{
public:
    explicit TmpfsMount(qint64 bytes);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount &) = delete;
    TmpfsMount &operator=(const TmpfsMount &) = delete;

    bool mounted() const { return m_mounted; }
    const QString &error() const { return m_error; }
    // The mount point.
    const QString &path() const { return m_path; }

    // Bytes a new file could still take.
    qint64 freeBytes() const;
    qint64 usedBytes() const;
    // Fills the file system to its last byte with a file of its own
    // (".filler", right on the mount point); false when it could not.
    bool fill();
    // Makes the mount read-only, waiting for a moment when no file on it is
    // open for writing (until then the system refuses); false when it
    // could not.
    bool remountReadOnly();
    // Pulls the file system away as a stick pulled out: the mount is
    // detached at once and its mount point removed.
    bool pull();

private:
    QTemporaryDir m_dir;
    QString m_path;
    bool m_mounted = false;
    QString m_error;
};
