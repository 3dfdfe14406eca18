/*
 * Checks the default tree: a folder laid out like an installation, which findDefaultTree() finds
 * and copyDefaultTree() copies into an InstallTree, and prepareFirstStart(), which on a first
 * start copies that tree and then writes the demo install for what is still missing. TreeFolder
 * builds the source in a temporary folder, with its files under the Install and Content folders.
 * The tests check that the user's files are kept even under another letter case, that the law
 * database comes over whole or not at all, that a file that cannot be written stops the copy, and
 * that a second start changes nothing.
 */
#include "core/clients/client_register.h"
#include "core/foundation/install_paths.h"
#include "core/lawdb/digit_code.h"
#include "core/lawdb/favorites.h"
#include "core/lawdb/law_index.h"
#include "demo/default_tree.h"
#include "support/install_tree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A fixed date, so the timestamps written on a first start can be checked.
const QDate Today(2024, 6, 15);

// A default tree in a folder of its own: files by their path below it.
class TreeFolder
{
public:
    void write(const QString &relative, const QByteArray &bytes) const
    {
        const QString path = m_dir.filePath(relative);
        // Parent folders are made first; a failed ASSERT returns only from this helper.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString path() const { return m_dir.path(); }

private:
    // QTemporaryDir removes the folder and its contents when the TreeFolder is destroyed.
    QTemporaryDir m_dir;
};

const QString Install = u"program files/quorix/"_s;
const QString Content = u"program files/common files/lab/"_s;

} // namespace

TEST(DefaultTree, IsFoundBesideTheProgramOrInTheDataFolders)
{
    QTemporaryDir prefix;
    const QString bin = prefix.filePath(u"bin"_s);
    const QString beside = prefix.filePath(u"share/veridane/default"_s);
    QTemporaryDir data;
    const QString inData = data.filePath(u"veridane/default"_s);
    // The first data folder does not exist, so the search must pass over it to the second.
    const QStringList dataDirs{data.filePath(u"none"_s), data.path()};

    ASSERT_TRUE(QDir().mkpath(bin));
    EXPECT_EQ(findDefaultTree(bin, dataDirs), QString());
    ASSERT_TRUE(QDir().mkpath(inData));
    EXPECT_EQ(findDefaultTree(bin, dataDirs), inData);
    ASSERT_TRUE(QDir().mkpath(beside));
    // Once both places exist, the folder under share beside bin wins over the data folders.
    EXPECT_EQ(findDefaultTree(bin, dataDirs), beside);
}

TEST(DefaultTree, CopiesWhatIsMissingAndKeepsTheUsersFiles)
{
    TreeFolder source;
    source.write(Install + u"objpics/exit1.jpg"_s, "picture");
    source.write(Install + u"sounds/SoundEffects.txt"_s, "1\r\n");
    source.write(Install + u"YellowPage/comcodes.txt"_s, "\"default\"\r\n");
    source.write(Install + u"help/helplist.txt"_s, "\"hint\"\r\n");

    InstallTree tree;
    // The user's own files, one under another letter case.
    tree.writeBytes(InstallTree::install(u"yellowpage\\COMCODES.TXT"_s), "\"mine\"\r\n");

    const DefaultTreeResult r = copyDefaultTree(tree.drives(), source.path());
    ASSERT_TRUE(r.ok()) << r.failure.toStdString();
    EXPECT_EQ(r.copied, 3);
    EXPECT_EQ(r.kept, 1);
    EXPECT_EQ(tree.readBytes(InstallTree::install(u"objpics\\exit1.jpg"_s)), "picture");
    EXPECT_EQ(tree.readBytes(InstallTree::install(u"sounds\\soundeffects.txt"_s)), "1\r\n");
    EXPECT_EQ(tree.readBytes(InstallTree::install(u"YellowPage\\comcodes.txt"_s)), "\"mine\"\r\n");
    EXPECT_EQ(tree.files().listFiles(InstallTree::install(u"YellowPage\\"_s)),
              QStringList{u"COMCODES.TXT"_s})
        << "no second file beside the user's";

    // Again: everything is there.
    const auto before = tree.snapshot();
    const DefaultTreeResult again = copyDefaultTree(tree.drives(), source.path());
    EXPECT_EQ(again.copied, 0);
    // A second run keeps all four files and leaves the tree byte for byte as it was.
    EXPECT_EQ(again.kept, 4);
    EXPECT_TRUE(tree.snapshot() == before);
}

TEST(DefaultTree, TheLawDatabaseIsCopiedWholeOrNotAtAll)
{
    TreeFolder source;
    source.write(Install + u"lawbase/index.txt"_s, "\"default\",\"2001-01-01\",\"9\",\"有效\"\r\n");
    source.write(Install + u"lawbase/favorites.txt"_s, "\"2024-06-15\",\"default\",\"\"\r\n");
    source.write(Install + u"lawbase/GovURLs.txt"_s, "\"table\"\r\n");
    source.write(Content + contentFileName(2001, 1) + u".dll"_s, "content");

    {
        InstallTree empty;
        const DefaultTreeResult r = copyDefaultTree(empty.drives(), source.path());
        ASSERT_TRUE(r.ok()) << r.failure.toStdString();
        EXPECT_FALSE(r.lawsKept);
        // All four source files come over: index, favourites, the URL table and the content file.
        EXPECT_EQ(r.copied, 4);
        EXPECT_EQ(LoadIndex2(empty.files()).count(), 1);
        EXPECT_EQ(readFavorites(empty.files()).size(), 1);
    }

    // A user's database (here its content files alone) is not mixed with the
    // default one: neither index, content nor favourites come over; the
    // other tables do.
    InstallTree users;
    // One content file is enough for the tree to count as holding its own law database.
    users.writeBytes(InstallPaths::contentDir() + (contentFileName(2003, 8) + u".dll"_s),
                     "user's content");
    const DefaultTreeResult r = copyDefaultTree(users.drives(), source.path());
    ASSERT_TRUE(r.ok()) << r.failure.toStdString();
    EXPECT_TRUE(r.lawsKept);
    // Only the URL table is copied; index, favourites and the default content file stay out.
    EXPECT_EQ(r.copied, 1);
    EXPECT_FALSE(users.files().exists(lawIndexPath()));
    EXPECT_FALSE(users.files().exists(favoritesPath()));
    EXPECT_EQ(users.files().listFiles(InstallPaths::contentDir()),
              QStringList{(contentFileName(2003, 8) + u".dll"_s)});
    EXPECT_TRUE(users.files().exists(InstallTree::install(u"lawbase\\GovURLs.txt"_s)));
}

TEST(DefaultTree, AFileThatCannotBeWrittenStopsTheCopy)
{
    TreeFolder source;
    source.write(Install + u"objpics/exit1.jpg"_s, "picture");
    InstallTree tree;
    // A plain file stands where the objpics folder must go, so the folder cannot be made.
    tree.writeBytes(InstallTree::install(u"objpics"_s), "in the way");
    const DefaultTreeResult r = copyDefaultTree(tree.drives(), source.path());
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.failure.contains(u"objpics"_s)) << r.failure.toStdString();
    EXPECT_EQ(tree.readBytes(InstallTree::install(u"objpics"_s)), "in the way");

    // A source folder that does not exist is a failure too.
    const DefaultTreeResult none = copyDefaultTree(tree.drives(), source.path() + u"/none"_s);
    EXPECT_FALSE(none.ok());
}

TEST(DefaultTree, TheFirstStartCopiesTheTreeThenWritesTheClientsOfToday)
{
    TreeFolder source;
    source.write(Install + u"objpics/exit1.jpg"_s, "picture");
    source.write(Install + u"lawbase/index.txt"_s, "\"default\",\"2001-01-01\",\"9\",\"有效\"\r\n");

    InstallTree tree;
    // The copy brings the picture and the law index, so the demo install that follows keeps that
    // database yet still writes its other pictures and its clients.
    const FirstStartResult r = prepareFirstStart(tree.drives(), source.path(), Today);
    ASSERT_TRUE(r.made);
    ASSERT_TRUE(r.failure().isEmpty()) << r.failure().toStdString();
    EXPECT_EQ(r.copied.copied, 2);
    // The tree's own picture and law database are kept; what it lacks is written.
    EXPECT_EQ(tree.readBytes(InstallTree::install(u"objpics\\exit1.jpg"_s)), "picture");
    EXPECT_TRUE(r.demo.lawsKept);
    EXPECT_EQ(LoadIndex2(tree.files()).count(), 1);
    EXPECT_GT(r.demo.pictures.written, 0);
    const ClientsLoad clients = LoadClients(tree.files());
    ASSERT_GT(clients.reg.count(), 0);
    // The first client's timestamp starts with the date passed in, Today.
    EXPECT_TRUE(clients.reg.row(1).timestamp.startsWith(u"2024-06-15"_s));

    // The next start finds a tree and leaves it alone.
    const auto before = tree.snapshot();
    // made is false once a tree is there, and the snapshot shows nothing changed.
    EXPECT_FALSE(prepareFirstStart(tree.drives(), source.path(), Today).made);
    EXPECT_TRUE(tree.snapshot() == before);
}

TEST(DefaultTree, WithoutADefaultTreeTheFirstStartWritesTheDemo)
{
    InstallTree tree;
    // An empty source path copies nothing, so the whole demo is written: DemoInstallLaws documents
    // and DemoFavorites favourites.
    const FirstStartResult r = prepareFirstStart(tree.drives(), QString(), Today);
    ASSERT_TRUE(r.made);
    ASSERT_TRUE(r.failure().isEmpty()) << r.failure().toStdString();
    EXPECT_EQ(r.copied.copied, 0);
    EXPECT_EQ(r.demo.laws.documents, DemoInstallLaws);
    EXPECT_EQ(r.demo.favorites, DemoFavorites);
}
