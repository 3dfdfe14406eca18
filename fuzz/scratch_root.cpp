/*
 * Gives every fuzz target one scratch folder for the whole process, made on the first call to
 * instance and used as the root of a drive map. put writes bytes to the host file that a program
 * path maps to, making its parent folders, and aborts when it cannot; remove deletes such a file.
 */
#include "scratch_root.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

ScratchRoot &ScratchRoot::instance()
{
    static ScratchRoot root;
    return root;
}

ScratchRoot::ScratchRoot()
{
    const QString shm = u"/dev/shm"_s;
    // /dev/shm is used when it is writable, so the many small writes of the targets stay in
    // memory; otherwise the system temporary folder.
    const QString base = QFileInfo(shm).isWritable() ? shm : QDir::tempPath();
    // The folder lives in a static, so it outlasts the constructor and is deleted only at process
    // exit; an invalid folder aborts, since no target could run without it.
    static QTemporaryDir dir(base + u"/veridane-fuzz-XXXXXX"_s);
    if (!dir.isValid()) {
        std::fprintf(stderr, "fuzz: no temporary folder in %s\n", qPrintable(base));
        std::abort();
    }
    m_folder = dir.path();
    m_drives = DriveMap(m_folder);
}

void ScratchRoot::put(const QString &systemPath, QByteArrayView bytes) const
{
    // The program path is mapped into the scratch folder, and missing folders on the way are made
    // before the file is opened.
    const QString host = m_files.hostPath(systemPath);
    QDir().mkpath(QFileInfo(host).path());
    QFile file(host);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), bytes.size()) != bytes.size()) {
        std::fprintf(stderr, "fuzz: cannot write %s\n", qPrintable(host));
        std::abort();
    }
}

void ScratchRoot::remove(const QString &systemPath) const
{
    QFile::remove(m_files.hostPath(systemPath));
}
