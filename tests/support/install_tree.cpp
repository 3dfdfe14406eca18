/*
 * Builds a throw-away tree in a temporary folder whose c subfolder is mapped as drive c:. The
 * module and content folders are made through RecordFile, so they follow the same drive mapping as
 * the code under test. The helpers take Windows-style paths and resolve them through hostPath to
 * host files, which they read, write or list. Extra drive letters can point into the tree or
 * elsewhere.
 */
#include "support/install_tree.h"

#include "core/foundation/install_paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

InstallTree::InstallTree()
{
    makeFolders();
}

InstallTree::InstallTree(const QString &parent)
    : m_dir(parent + u"/tree-XXXXXX"_s)
{
    makeFolders();
}

void InstallTree::makeFolders()
{
    // A temporary folder that could not be made fails the test, but setup goes on.
    EXPECT_TRUE(m_dir.isValid());
    const QString c = m_dir.path() + u"/c"_s;
    QDir().mkpath(c);
    m_drives = DriveMap(c);
    const RecordFile f(m_drives);
    for (const QString &module :
         {InstallPaths::clientsDir(), InstallPaths::lawbaseDir(), InstallPaths::yellowPageDir()})
        EXPECT_TRUE(f.makeDirectory(InstallPaths::installDir() + module).ok());
    EXPECT_TRUE(f.makeDirectory(InstallPaths::contentDir()).ok());
}

QString InstallTree::install(const QString &relative)
{
    return InstallPaths::installDir() + relative;
}

void InstallTree::writeRecords(const QString &path, const QList<Record> &records) const
{
    const QString host = hostPath(path);
    QDir().mkpath(QFileInfo(host).path());
    // Records go through the program's own writer, and the result of its commit decides pass or
    // fail.
    RecordWriter writer(host, RecordWriter::Mode::Replace);
    for (const Record &r : records)
        writer.write(r);
    const FileResult result = writer.commit();
    EXPECT_TRUE(result.ok()) << result.message().toStdString();
}

void InstallTree::writeBytes(const QString &path, const QByteArray &bytes) const
{
    const QString host = hostPath(path);
    QDir().mkpath(QFileInfo(host).path());
    QFile file(host);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << host.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray InstallTree::readBytes(const QString &path) const
{
    QFile file(hostPath(path));
    // A missing or unreadable file reads as empty, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QMap<QString, QByteArray> InstallTree::snapshot() const
{
    return filesBelow(root());
}

QMap<QString, QByteArray> filesBelow(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // Keys keep the leading slash after the folder prefix, so a file c/x.txt below the folder
        // has the key "/c/x.txt".
        files.insert(path.mid(folder.size()),
                     file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable"));
    }
    return files;
}

QString InstallTree::addDrive(QChar letter, std::optional<DriveType> type)
{
    // One subfolder per letter, lower-cased, so letter D gets drive-d.
    const QString folder = m_dir.path() + u"/drive-"_s + letter.toLower();
    QDir().mkpath(folder);
    m_drives.setDrive(letter, folder, type);
    return m_drives.drive(letter)->hostPath;
}

void InstallTree::mapDrive(QChar letter, const QString &hostPath, std::optional<DriveType> type)
{
    m_drives.setDrive(letter, hostPath, type);
}
