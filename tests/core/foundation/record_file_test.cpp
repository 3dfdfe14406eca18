/*
 * Checks RecordFile, which reads, writes, maps, lists, copies and deletes files named by
 * drive-letter paths, through the drive map of an InstallTree. Most tests set files up straight on
 * the host with touch, act through RecordFile, then check through RecordFile again or read the
 * host with hostBytes, so both sides of the name mapping are covered. Failures come back as
 * FileResult values, and the tests compare their error field.
 */
#include "core/foundation/record_file.h"

#include "support/install_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Writes the bytes to a host path after making its parent folders, truncating any earlier content;
// a failed open ends only this helper, not the calling test.
void touch(const QString &hostPath, const QByteArray &bytes = "x")
{
    QDir().mkpath(QFileInfo(hostPath).path());
    QFile f(hostPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// An empty file and one that cannot be opened both give an empty array.
QByteArray hostBytes(const QString &hostPath)
{
    QFile f(hostPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(RecordFile, NamesDifferingInLetterCaseReachTheSameFile)
{
    InstallTree tree;
    // The value written is read back below as a qint16 through three spellings of the path, in
    // other letter cases and with forward slashes.
    tree.writeRecords(InstallTree::install(u"sounds\\SoundEffects.txt"_s), {{1}});
    const RecordFile files = tree.files();
    for (const QString &name : {u"c:\\program files\\quorix\\sounds\\soundeffects.txt"_s,
                                u"C:\\Program Files\\Quorix\\SOUNDS\\SoundEffects.TXT"_s,
                                u"c:/program files/quorix/sounds/soundeffects.txt"_s}) {
        EXPECT_TRUE(files.exists(name)) << name.toStdString();
        auto reader = files.openForReading(name);
        ASSERT_TRUE(reader) << name.toStdString();
        qint16 flag = 0;
        EXPECT_TRUE(reader->read(flag));
        EXPECT_EQ(flag, 1);
    }
    // exists is true only for files, while directoryExists answers for folders, here named in
    // capitals with a trailing backslash.
    EXPECT_FALSE(files.exists(InstallTree::install(u"sounds"_s))); // a folder is no file
    EXPECT_TRUE(files.directoryExists(InstallTree::install(u"SOUNDS\\"_s)));
}

TEST(RecordFile, ReadingAMissingFileSaysSo)
{
    InstallTree tree;
    const RecordFile files = tree.files();
    FileResult result;
    // A missing file and an unmapped drive give different errors, and the result's path holds the
    // host path the name was resolved to.
    EXPECT_FALSE(files.openForReading(InstallTree::install(u"nothing.txt"_s), &result));
    EXPECT_EQ(result.error, FileResult::Error::NotFound);
    EXPECT_TRUE(result.path.endsWith(u"/program files/quorix/nothing.txt"_s));
    EXPECT_FALSE(files.openForReading(u"q:\\x.txt"_s, &result));
    EXPECT_EQ(result.error, FileResult::Error::UnknownDrive);
    EXPECT_FALSE(files.exists(u"q:\\x.txt"_s));
}

TEST(RecordFile, MapsAFileForReading)
{
    InstallTree tree;
    const RecordFile files = tree.files();
    const QString path = InstallTree::install(u"clients\\clients.txt"_s);
    const QByteArray bytes = "\"\xBC\xD7\",\"t\"\r\n";
    touch(tree.hostPath(path), bytes);

    // The path differs in letter case from the host file, so map resolves names as reading does.
    std::optional<MappedFile> mapped =
        files.map(u"C:\\PROGRAM FILES\\quorix\\CLIENTS\\Clients.TXT"_s);
    ASSERT_TRUE(mapped);
    EXPECT_EQ(mapped->bytes(), bytes);
    EXPECT_EQ(mapped->rawData(), bytes);
    // The mapping outlives a replace of the file, and keeps the old bytes.
    const MappedFile moved = std::move(*mapped);
    // The mapping is moved first; the file is then replaced by writing a .new file, removing the
    // old one and renaming, and the moved mapping still gives the first bytes.
    touch(tree.hostPath(path) + u".new"_s, "other");
    ASSERT_TRUE(QFile::remove(tree.hostPath(path)));
    ASSERT_TRUE(QFile::rename(tree.hostPath(path) + u".new"_s, tree.hostPath(path)));
    EXPECT_EQ(moved.bytes(), bytes);

    // An empty file maps without error to no bytes.
    touch(tree.hostPath(path), QByteArray());
    mapped = files.map(path);
    ASSERT_TRUE(mapped);
    EXPECT_TRUE(mapped->bytes().isEmpty());

    FileResult result;
    EXPECT_FALSE(files.map(InstallTree::install(u"nothing.txt"_s), &result));
    EXPECT_EQ(result.error, FileResult::Error::NotFound);
    // A folder at the path gives NotFound, the same as nothing there at all.
    EXPECT_FALSE(files.map(InstallTree::install(u"clients"_s), &result)) << "a folder";
    EXPECT_EQ(result.error, FileResult::Error::NotFound);
}

TEST(RecordFile, WriteThenReadThroughSystemPaths)
{
    InstallTree tree;
    const RecordFile files = tree.files();
    // The folder is made spelled YellowPage, then the writer names it in lower case, and commit
    // reports the outcome of the write.
    ASSERT_TRUE(files.makeDirectory(InstallTree::install(u"YellowPage\\"_s)).ok());
    RecordWriter w = files.openForWriting(InstallTree::install(u"yellowpage\\ClassV.txt"_s));
    w.write({u"五类"_s, u"六类"_s});
    ASSERT_TRUE(w.commit().ok());
    // The existing folder's spelling is kept, the new file is named as given.
    EXPECT_TRUE(QFileInfo::exists(tree.root() + u"/program files/quorix/YellowPage/ClassV.txt"_s));

    // Appending through a third spelling adds a record after the first, and reading three fields
    // in order, then finding the end, shows that both writes reached one file.
    RecordWriter a = files.openForAppending(InstallTree::install(u"YELLOWPAGE\\classv.txt"_s), 1);
    a.write({u"七类"_s});
    ASSERT_TRUE(a.commit().ok());

    auto reader = files.openForReading(InstallTree::install(u"YellowPage\\ClassV.txt"_s));
    ASSERT_TRUE(reader);
    QString x, y, z;
    ASSERT_TRUE(reader->readFields(x, y, z));
    EXPECT_EQ(x + y + z, u"五类六类七类"_s);
    EXPECT_TRUE(reader->atEnd());
}

TEST(RecordFile, FolderOperations)
{
    InstallTree tree;
    const RecordFile files = tree.files();
    const QString clients = InstallTree::install(u"clients\\"_s);
    const QString folder = clients + u"张三"_s;

    // Making sub makes its parent 张三 too, and making an existing folder again succeeds.
    ASSERT_TRUE(files.makeDirectory(folder + u"\\sub"_s).ok());
    ASSERT_TRUE(files.makeDirectory(folder).ok()); // already there: fine
    touch(tree.hostPath(folder + u"\\b.doc"_s), "bb");
    touch(tree.hostPath(folder + u"\\A.jpg"_s), "aaaa");
    touch(tree.hostPath(folder + u"\\sub\\PACC.txt"_s), "ccc");

    // listFiles gives only the files, in the order shown, and an empty list for a missing folder;
    // listDirectories gives the subfolders.
    EXPECT_EQ(files.listFiles(folder), (QStringList{u"A.jpg"_s, u"b.doc"_s}));
    EXPECT_EQ(files.listDirectories(folder), QStringList{u"sub"_s});
    EXPECT_EQ(files.listFiles(clients + u"nobody"_s), QStringList());
    // treeSize adds every file below the folder, sub included: 2 + 4 + 3 = 9 bytes, and 0 for a
    // missing folder.
    EXPECT_EQ(files.treeSize(folder), 2 + 4 + 3);
    EXPECT_EQ(files.treeSize(clients + u"nobody"_s), 0);

    // The source is named a.jpg while the file is A.jpg, so the copy's source is resolved without
    // regard to case; a missing source gives NotFound.
    ASSERT_TRUE(files.copyFile(folder + u"\\a.jpg"_s, folder + u"\\copy.jpg"_s).ok());
    EXPECT_EQ(hostBytes(tree.hostPath(folder + u"\\copy.jpg"_s)), "aaaa");
    EXPECT_EQ(files.copyFile(folder + u"\\none"_s, folder + u"\\x"_s).error,
              FileResult::Error::NotFound);

    // Deleting COPY.JPG removes copy.jpg, and deleting it again gives NotFound.
    ASSERT_TRUE(files.deleteFile(folder + u"\\COPY.JPG"_s).ok());
    EXPECT_FALSE(files.exists(folder + u"\\copy.jpg"_s));
    EXPECT_EQ(files.deleteFile(folder + u"\\copy.jpg"_s).error, FileResult::Error::NotFound);

    // deleteDirectory fails with WriteFailed while b.doc, A.jpg and sub remain, and succeeds on
    // sub once its file is gone; deleteTree removes everything and gives NotFound when the folder
    // is already gone.
    EXPECT_EQ(files.deleteDirectory(folder).error, FileResult::Error::WriteFailed); // not empty
    EXPECT_TRUE(files.directoryExists(folder));
    ASSERT_TRUE(files.deleteFile(folder + u"\\sub\\pacc.txt"_s).ok());
    ASSERT_TRUE(files.deleteDirectory(folder + u"\\sub"_s).ok());

    ASSERT_TRUE(files.deleteTree(folder).ok());
    EXPECT_FALSE(files.directoryExists(folder));
    EXPECT_EQ(files.deleteTree(folder).error, FileResult::Error::NotFound);
}

TEST(RecordFile, CopyTreeReplacesSameNamesAndKeepsOthers)
{
    InstallTree tree;
    const QString backup = tree.addDrive(u'd');
    const RecordFile files = tree.files();
    const QString clients = InstallTree::install(u"clients"_s);
    touch(tree.hostPath(clients + u"\\clients.txt"_s), "new register");
    touch(tree.hostPath(clients + u"\\李四\\PACC.txt"_s), "ledger");
    touch(backup + u"/clients/clients.txt"_s, "old register");
    touch(backup + u"/clients/only-on-backup.txt"_s, "kept");

    // The copy merges into an existing target: same names are overwritten and files only on the
    // target stay, so the target's total is the source's plus the four bytes of kept.
    ASSERT_TRUE(files.copyTree(clients, u"d:\\clients"_s).ok());
    EXPECT_EQ(hostBytes(backup + u"/clients/clients.txt"_s), "new register");
    EXPECT_EQ(hostBytes(backup + u"/clients/李四/PACC.txt"_s), "ledger");
    EXPECT_EQ(hostBytes(backup + u"/clients/only-on-backup.txt"_s), "kept");
    EXPECT_EQ(files.treeSize(u"d:\\clients"_s), files.treeSize(clients) + 4);

    // A tree is never copied into itself.
    EXPECT_FALSE(files.copyTree(clients, clients + u"\\李四\\inner"_s).ok());
    EXPECT_FALSE(files.directoryExists(clients + u"\\李四\\inner"_s));
    // A missing source gives NotFound.
    EXPECT_EQ(files.copyTree(u"d:\\nothing"_s, clients).error, FileResult::Error::NotFound);
}

TEST(RecordFile, CopyTreeNeverMakesTheFolderOfADriveThatIsGone)
{
    InstallTree tree;
    const QString drive = tree.addDrive(u'd');
    const RecordFile files = tree.files();
    const QString clients = InstallTree::install(u"clients"_s);
    touch(tree.hostPath(clients + u"\\李四\\PACC.txt"_s), "ledger");

    // The stick is pulled out: its folder is no more.
    ASSERT_TRUE(QDir(drive).removeRecursively());
    // copyTree fails with NotFound and does not make the drive's folder itself to hold its target.
    EXPECT_EQ(files.copyTree(clients, u"d:\\clients"_s).error, FileResult::Error::NotFound);
    EXPECT_FALSE(QFileInfo::exists(drive));

    // A file where the copy's folder is to be.
    ASSERT_TRUE(QDir().mkpath(drive));
    // A file where the target folder would be gives NotADirectory and keeps its bytes.
    touch(drive + u"/clients"_s, "a file");
    EXPECT_EQ(files.copyTree(clients, u"d:\\clients"_s).error, FileResult::Error::NotADirectory);
    EXPECT_EQ(hostBytes(drive + u"/clients"_s), "a file");
}

TEST(RecordFile, SymbolicLinksAreNotFollowed)
{
    InstallTree tree;
    const RecordFile files = tree.files();
    const QString outside = tree.addDrive(u'e');
    touch(outside + u"/secret.txt"_s, "0123456789");
    const QString folder = InstallTree::install(u"clients\\王五"_s);
    ASSERT_TRUE(files.makeDirectory(folder).ok());
    touch(tree.hostPath(folder + u"\\note.txt"_s), "n");
    // The link points at a folder holding a 10-byte file; each tree operation below must leave the
    // link's target alone.
    ASSERT_TRUE(QFile::link(outside, tree.hostPath(folder) + u"/link"_s));

    // Only note.txt counts: the 10 bytes behind the link are not added.
    EXPECT_EQ(files.treeSize(folder), 1);
    ASSERT_TRUE(files.copyTree(folder, InstallTree::install(u"copy"_s)).ok());
    EXPECT_FALSE(QFileInfo::exists(tree.hostPath(InstallTree::install(u"copy\\link"_s))));
    ASSERT_TRUE(files.deleteTree(folder).ok());
    // Deleting the tree removes the link but not the file it leads to.
    EXPECT_EQ(hostBytes(outside + u"/secret.txt"_s), "0123456789");
}

TEST(RecordFile, ChineseFileNamesResolveAndRead)
{
    // The map's system root is a test data folder given at build time, with no InstallTree, and
    // the name is asked for in two letter cases.
    const DriveMap map(QString::fromUtf16(VERIDANE_TEST_DATA_DIR));
    const RecordFile files(map);
    ASSERT_TRUE(files.exists(u"c:\\客户名单.TXT"_s));
    auto reader = files.openForReading(u"C:\\客户名单.txt"_s);
    ASSERT_TRUE(reader);
    QString name, stamp, category;
    ASSERT_TRUE(reader->readFields(name, stamp, category));
    EXPECT_EQ(name, u"张三"_s);
    EXPECT_EQ(stamp, u"2026-12-10 09:30:00"_s);
    EXPECT_EQ(category, u"民事"_s);
    EXPECT_TRUE(reader->atEnd());
}
