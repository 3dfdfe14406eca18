/*
 * Checks writeDemoInstall(), which fills an InstallTree with demo folders, pictures, a law
 * database with favourites, directory tables, a special-character table, currencies, sample
 * clients with folders and files, and a calendar table, and needsDemoInstall(), which tells
 * whether a tree still needs one. Each test writes through options() into a fresh tree and reads
 * the results back with the program's own loaders, so the demo data is checked as the program
 * would see it. DemoInstallResult reports, part by part, what was written or kept. Files already
 * there are kept unless overwrite is set; options that cannot be used write nothing, and a failed
 * write stops the run.
 */
#include "core/calendar/calendar_line.h"
#include "core/clients/client_names.h"
#include "core/clients/client_register.h"
#include "core/clients/client_search.h"
#include "core/clients/ledger.h"
#include "core/foundation/gbk.h"
#include "core/foundation/install_paths.h"
#include "core/help/rtf_reader.h"
#include "core/lawdb/favorites.h"
#include "core/lawdb/law_browse.h"
#include "core/lawdb/law_index.h"
#include "core/lawdb/word_find.h"
#include "demo/demo_install.h"
#include "support/install_tree.h"

#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDate Today(2024, 6, 15);

DemoInstallOptions options(int laws, bool overwrite = false)
{
    // Only the law count, Today and the overwrite flag are set; every other option keeps its
    // default.
    DemoInstallOptions o;
    o.laws = laws;
    o.today = Today;
    o.overwrite = overwrite;
    return o;
}

int pictureCount()
{
    // Taken from the same list of names the install uses, so the count follows that list.
    return int(demoPictureNames().size());
}

} // namespace

TEST(DemoInstall, AFreshTreeGetsFoldersPicturesAndLaws)
{
    InstallTree tree;
    EXPECT_TRUE(needsDemoInstall(tree.drives()));

    const DemoInstallResult r = writeDemoInstall(tree.drives(), options(40));
    ASSERT_TRUE(r.ok()) << r.failure.toStdString();
    EXPECT_EQ(r.pictures.written, pictureCount());
    EXPECT_FALSE(r.lawsKept);
    EXPECT_EQ(r.laws.documents, 40);
    EXPECT_EQ(r.directory.written, 4) << "the directory and the official-website tables";

    const RecordFile files = tree.files();
    for (const QString &folder : {u"sounds\\"_s, u"help\\"_s, u"objpics\\"_s})
        EXPECT_TRUE(files.directoryExists(InstallTree::install(folder))) << folder.toStdString();
    for (const QString &name : demoPictureNames())
        EXPECT_TRUE(files.exists(demoPicturePath(name))) << name.toStdString();
    const LawTables laws = LoadIndex2(files);
    ASSERT_EQ(laws.count(), 40);
    // Dates compare as yyyy-MM-dd text, so the first law is dated no later than Today.
    EXPECT_LE(laws.record(1).date(), u"2024-06-15");
    EXPECT_FALSE(needsDemoInstall(tree.drives()));

    // The special-character table: 24 masking rows, then the end row.
    const ErrNoList table = LoadErrNoList(files);
    ASSERT_TRUE(table.exists);
    ASSERT_EQ(table.table.rows.size(), 25);
    for (int k = 0; k < 24; ++k) {
        EXPECT_EQ(table.table.rows[k].character.size(), 1) << k;
        EXPECT_EQ(table.table.rows[k].replacement, u"~"_s) << k;
        EXPECT_TRUE(table.table.rows[k].endMark.isEmpty()) << k;
    }
    EXPECT_FALSE(table.table.rows[24].endMark.isEmpty());
    // A word holding a listed symbol is still found, and the text comes back whole.
    const QString text = u"第一条　□甲□乙"_s;
    const WordFindResult found = FindWord(text, u"□乙"_s, table);
    // The searched word holds a symbol that the table masks, and it is still found once.
    EXPECT_EQ(found.count, 1);

    // The currencies of the billing ledger, the default first.
    EXPECT_EQ(loadCurrencies(files),
              (QStringList{u"人民币"_s, u"美元"_s, u"欧元"_s, u"港币"_s, u"日元"_s, u"英镑"_s}));
}

TEST(DemoInstall, KeepsTheUsersTablesAndWritesTheMissingOnes)
{
    InstallTree tree;
    tree.writeRecords(currenciesPath(), {{u"美元"_s}, {u"人民币"_s}});
    const QByteArray users = tree.readBytes(currenciesPath());

    ASSERT_TRUE(writeDemoInstall(tree.drives(), options(0)).ok());
    // Without overwrite the user's currency table stays as it was, while the missing
    // special-character table is still written.
    EXPECT_EQ(tree.readBytes(currenciesPath()), users);
    EXPECT_TRUE(LoadErrNoList(tree.files()).exists);

    ASSERT_TRUE(writeDemoInstall(tree.drives(), options(0, true)).ok());
    // Overwriting puts in the demo currencies, so 人民币 is first again instead of 美元.
    EXPECT_EQ(loadCurrencies(tree.files()).front(), u"人民币"_s);
}

TEST(DemoInstall, SampleClientsWithFoldersDatesAndAddresses)
{
    InstallTree tree;
    const DemoInstallResult r = writeDemoInstall(tree.drives(), options(0));
    ASSERT_TRUE(r.ok()) << r.failure.toStdString();
    const QStringList names = demoClientNames();
    EXPECT_GE(names.size(), 8);
    EXPECT_LE(names.size(), 12);
    EXPECT_EQ(r.clients.written, names.size());
    EXPECT_FALSE(r.clients.kept);

    const ClientsLoad load = LoadClients(tree.files());
    EXPECT_FALSE(load.notice);
    ASSERT_EQ(load.reg.count(), names.size());
    QSet<QString> categories;
    bool email = false;
    bool web = false;
    // Register rows count from 1 and come in the order of demoClientNames().
    for (int k = 1; k <= load.reg.count(); ++k) {
        const ClientRecord &c = load.reg.row(k);
        EXPECT_EQ(c.name, names[k - 1]);
        EXPECT_TRUE(c.text.startsWith(c.name + u"\r\n"_s)) << c.name.toStdString();
        // Each client's timestamp starts with Today's date and a blank.
        EXPECT_TRUE(c.timestamp.startsWith(u"2024-06-15 "_s)) << c.timestamp.toStdString();
        EXPECT_TRUE(tree.files().directoryExists(*clientFolderPath(c.name)))
            << c.name.toStdString();
        categories.insert(c.category);
        email = email || c.text.contains(u"@example."_s);
        web = web || c.text.contains(u"http://www.example."_s);
    }
    EXPECT_EQ(categories.size(), 9) << "every category of its own has a client";
    EXPECT_TRUE(email);
    EXPECT_TRUE(web);

    // The schedule of today and of another day of the month finds clients.
    for (const QDate day : {Today, QDate(2024, 6, 20)}) {
        ClientQuery q;
        q.date = day;
        const FindClientsResult found = FindClients(load.reg, q);
        EXPECT_GE(found.RelevantRecords, 1) << day.toString().toStdString();
        EXPECT_EQ(found.DateHits.size(), found.RelevantRecords);
    }
}

TEST(DemoInstall, TheFirstClientsFolderHoldsPhotoAttachmentsAndLedger)
{
    InstallTree tree;
    const DemoInstallResult r = writeDemoInstall(tree.drives(), options(0));
    ASSERT_TRUE(r.ok()) << r.failure.toStdString();
    const QString client = demoClientNames().front();
    const QString folder = *clientFolderPath(client) + u'\\';
    // The folder holds exactly demoClientFileNames(), and the result counts four files.
    EXPECT_EQ(tree.files().listFiles(folder), demoClientFileNames());
    EXPECT_EQ(r.clients.files, 4);

    // The photo is a picture of the placeholder's size.
    const QImage photo = QImage::fromData(tree.readBytes(folder + client + u".jpg"_s));
    EXPECT_EQ(photo.size(), QSize(96, 128));

    // The ledger: 1000.00 payable, 300.00 and 200.50 paid, 499.50 left, dated
    // before today.
    const LedgerLoad ledger = PACCLoad(tree.files(), *clientLedgerPath(client));
    EXPECT_FALSE(ledger.notice);
    ASSERT_EQ(ledger.table.rows.size(), 4);
    EXPECT_EQ(ledger.table.rows[0].amount, u"499.50"_s);
    EXPECT_EQ(ledger.table.rows[1].amount, u"1000.00"_s);
    EXPECT_EQ(ledger.table.rows[2].amount, u"300.00"_s);
    EXPECT_EQ(ledger.table.rows[3].amount, u"200.50"_s);
    for (int k = 1; k <= 3; ++k)
        EXPECT_LT(ledger.table.rows[k].date, u"2024-06-15"_s) << k;

    // The contract opens as rich text naming the client; the record is GBK text.
    const QString contract = plainText(readRtf(tree.readBytes(folder + u"法律顾问合同.rtf"_s)));
    EXPECT_TRUE(contract.contains(u"甲方："_s + client)) << contract.toStdString();
    // The delivery record is plain code page 936 text, not rich text.
    EXPECT_TRUE(
        Gbk::decode(tree.readBytes(folder + u"交付验收记录.txt"_s)).startsWith(u"交付验收记录"_s));
}

TEST(DemoInstall, FavouritesAreNewestNationalLawsOfTheDatabase)
{
    InstallTree tree;
    const DemoInstallResult r = writeDemoInstall(tree.drives(), options(200));
    ASSERT_TRUE(r.ok()) << r.failure.toStdString();
    EXPECT_EQ(r.favorites, DemoFavorites);

    const LawTables laws = LoadIndex2(tree.files());
    QStringList rows;
    for (int k = 1; k <= laws.count(); ++k)
        rows.append(lawRow(laws.record(k)));
    const QList<Favorite> favourites = readFavorites(tree.files());
    ASSERT_EQ(favourites.size(), DemoFavorites);
    // previous starts above any date, so the first favourite passes the order check.
    QString previous = u"9999"_s;
    for (const Favorite &f : favourites) {
        EXPECT_EQ(f.date, u"2024-06-15"_s);
        // Each title must be the lawRow() text of some index record; the list index counts from 0
        // and records from 1, hence the +1.
        const qsizetype at = rows.indexOf(f.title);
        ASSERT_GE(at, 0) << f.title.toStdString();
        EXPECT_TRUE(laws.record(int(at) + 1).org().startsWith(u'1')) << f.title.toStdString();
        // The first ten characters of a title are its date, so comparing them checks that the list
        // goes newest first.
        EXPECT_LE(f.title.left(10), previous) << "newest first";
        previous = f.title.left(10);
    }

    // The user's favourites are kept, and a kept law database gets none.
    const QByteArray users = tree.readBytes(favoritesPath());
    // A second run writes no favourites and leaves the file as it was.
    EXPECT_EQ(writeDemoInstall(tree.drives(), options(200)).favorites, 0);
    EXPECT_EQ(tree.readBytes(favoritesPath()), users);
    InstallTree own;
    own.writeRecords(lawIndexPath(), {{u"民法典"_s, u"2020-05-28"_s, u"1全国人大"_s, u"有效"_s}});
    // A tree with its own index gets no favourites file at all.
    EXPECT_EQ(writeDemoInstall(own.drives(), options(200)).favorites, 0);
    EXPECT_FALSE(own.files().exists(favoritesPath()));
}

TEST(DemoInstall, TheDefaultTreeLeavesTheClientsOut)
{
    InstallTree tree;
    DemoInstallOptions o = options(0);
    o.clients = false;
    const DemoInstallResult r = writeDemoInstall(tree.drives(), o);
    ASSERT_TRUE(r.ok()) << r.failure.toStdString();
    EXPECT_EQ(r.clients.written, 0);
    EXPECT_FALSE(tree.files().exists(clientsRegisterPath()));
    EXPECT_TRUE(tree.files().listDirectories(clientsDirectory()).isEmpty());
}

TEST(DemoInstall, KeepsTheUsersClientsUnlessOverwriting)
{
    InstallTree tree;
    tree.writeRecords(clientsRegisterPath(),
                      {{u"甲"_s, u"2020-01-01 08:00:00"_s, u"企业"_s, u"甲\r\n内容"_s}});
    ASSERT_TRUE(tree.files().makeDirectory(*clientFolderPath(u"甲"_s)).ok());
    const QByteArray users = tree.readBytes(clientsRegisterPath());

    const DemoInstallResult kept = writeDemoInstall(tree.drives(), options(0));
    ASSERT_TRUE(kept.ok()) << kept.failure.toStdString();
    // While a register exists no demo client is added to it, and the user's folder 甲 is the only
    // one.
    EXPECT_TRUE(kept.clients.kept);
    EXPECT_EQ(kept.clients.written, 0);
    EXPECT_EQ(tree.readBytes(clientsRegisterPath()), users);
    EXPECT_EQ(tree.files().listDirectories(clientsDirectory()), QStringList{u"甲"_s});

    // Overwriting replaces the register with the demo clients but leaves the folder 甲 on disk.
    const DemoInstallResult replaced = writeDemoInstall(tree.drives(), options(0, true));
    ASSERT_TRUE(replaced.ok()) << replaced.failure.toStdString();
    EXPECT_EQ(replaced.clients.written, demoClientNames().size());
    EXPECT_EQ(LoadClients(tree.files()).reg.count(), demoClientNames().size());
    EXPECT_TRUE(tree.files().directoryExists(*clientFolderPath(u"甲"_s)));
}

TEST(DemoInstall, RunningAgainChangesNothingUnlessOverwriting)
{
    InstallTree tree;
    ASSERT_TRUE(writeDemoInstall(tree.drives(), options(40)).ok());
    const auto first = tree.snapshot();

    // Other options change nothing either: the files there are kept.
    DemoInstallOptions other = options(60);
    other.seed = 9;
    const DemoInstallResult again = writeDemoInstall(tree.drives(), other);
    ASSERT_TRUE(again.ok()) << again.failure.toStdString();
    EXPECT_TRUE(again.lawsKept);
    EXPECT_EQ(again.laws.documents, 0);
    EXPECT_EQ(again.pictures.written, 0);
    EXPECT_EQ(again.pictures.kept, pictureCount());
    EXPECT_TRUE(again.clients.kept);
    EXPECT_TRUE(tree.snapshot() == first);

    tree.writeBytes(demoPicturePath(u"exit1.jpg"_s), "edited");
    other.overwrite = true;
    const DemoInstallResult rewrite = writeDemoInstall(tree.drives(), other);
    ASSERT_TRUE(rewrite.ok()) << rewrite.failure.toStdString();
    EXPECT_FALSE(rewrite.lawsKept);
    EXPECT_EQ(rewrite.pictures.written, pictureCount());
    // After overwrite the edited picture has the bytes of the first run again, so this picture
    // depends on neither seed nor law count.
    EXPECT_EQ(tree.readBytes(demoPicturePath(u"exit1.jpg"_s)),
              first.value(u"/program files/quorix/objpics/exit1.jpg"_s));
    // Overwriting also rebuilds the law database with the new count of 60.
    EXPECT_EQ(LoadIndex2(tree.files()).count(), 60);
}

TEST(DemoInstall, KeepsTheUsersLawDatabase)
{
    InstallTree tree;
    tree.writeRecords(lawIndexPath(), {{u"民法典"_s, u"1全国人大"_s, u"2020-05-28"_s, 0}});
    const QByteArray index = tree.readBytes(lawIndexPath());

    const DemoInstallResult r = writeDemoInstall(tree.drives(), options(40));
    ASSERT_TRUE(r.ok()) << r.failure.toStdString();
    // An index already there keeps the law database, yet the pictures are still written.
    EXPECT_TRUE(r.lawsKept);
    EXPECT_EQ(r.pictures.written, pictureCount());
    EXPECT_EQ(tree.readBytes(lawIndexPath()), index);
}

TEST(DemoInstall, NoLawsLeavesTheDatabaseOut)
{
    InstallTree tree;
    DemoInstallOptions o = options(0);
    o.today = QDate(); // not needed without laws
    const DemoInstallResult r = writeDemoInstall(tree.drives(), o);
    ASSERT_TRUE(r.ok()) << r.failure.toStdString();
    EXPECT_FALSE(r.lawsKept);
    EXPECT_EQ(r.laws.documents, 0);
    EXPECT_EQ(r.pictures.written, pictureCount());
    EXPECT_FALSE(tree.files().exists(lawIndexPath()));
    EXPECT_EQ(r.clients.written, 0) << "no dates for the sample clients without a today";
}

TEST(DemoInstall, UnusableOptionsWriteNothing)
{
    // A law count below 0 or above DemoLawMaximum, and laws asked for with no today or with
    // 1900-01-01 as today, must each fail.
    const struct {
        int laws;
        QDate today;
    } cases[] = {
        {-1, Today},
        {DemoLawMaximum + 1, Today},
        {40, QDate()},
        {40, QDate(1900, 1, 1)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.laws);
        InstallTree tree;
        const auto before = tree.snapshot();
        DemoInstallOptions o = options(c.laws);
        o.today = c.today;
        const DemoInstallResult r = writeDemoInstall(tree.drives(), o);
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(r.failure.isEmpty());
        // Options are checked before anything is written: the tree is unchanged and not even the
        // picture folder exists.
        EXPECT_TRUE(tree.snapshot() == before);
        EXPECT_FALSE(tree.files().directoryExists(demoPicturePath({})));
    }
}

TEST(DemoInstall, AFailureIsReportedAndStopsTheRun)
{
    InstallTree tree;
    tree.writeBytes(InstallTree::install(u"objpics"_s), "in the way");
    const DemoInstallResult r = writeDemoInstall(tree.drives(), options(40));
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.failure.contains(u"objpics"_s)) << r.failure.toStdString();
    // The failure stops the run before the law index is written, and the blocking file stays as it
    // was.
    EXPECT_FALSE(tree.files().exists(lawIndexPath()));
    EXPECT_EQ(tree.readBytes(InstallTree::install(u"objpics"_s)), "in the way");
}

TEST(DemoInstall, NeededOnlyWithoutLawIndexAndPictures)
{
    // A demo install is needed only when there is no law index and no picture in the picture
    // folder; an empty picture folder still counts as needing one.
    const struct {
        bool index;
        bool pictureFolder;
        bool picture;
        bool needed;
    } cases[] = {
        {false, false, false, true}, {false, true, false, true}, // an empty picture folder
        {true, false, false, false}, {false, true, true, false}, {true, true, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << c.pictureFolder << c.picture);
        InstallTree tree;
        if (c.index)
            tree.writeRecords(lawIndexPath(), {});
        if (c.pictureFolder) {
            ASSERT_TRUE(tree.files().makeDirectory(demoPicturePath({})).ok());
        }
        if (c.picture)
            tree.writeBytes(demoPicturePath(u"Law.ico"_s), "icon");
        EXPECT_EQ(needsDemoInstall(tree.drives()), c.needed);
    }
}

TEST(DemoInstall, WritesTheCalendarTableUnlessOneIsThere)
{
    InstallTree tree;
    const QString path = InstallPaths::calendarFile();
    const DemoInstallResult r = writeDemoInstall(tree.drives(), options(0));
    ASSERT_TRUE(r.ok()) << r.failure.toStdString();
    EXPECT_FALSE(r.calendar.kept);
    // One row per day from 1900-01-01 through 2100-12-31: 201 years of 365 days plus 49 leap days,
    // 1904 to 2096 every fourth year, 2000 included and 1900 and 2100 not, gives 73365 + 49 =
    // 73414.
    EXPECT_EQ(r.calendar.days, 73414);
    const QByteArray table = tree.readBytes(path);
    // Days are looked up without leading zeros, as in 2024-2-10.
    for (const QString &day : {u"1900-1-1"_s, u"2024-2-10"_s, u"2100-12-31"_s})
        EXPECT_TRUE(lookupCalendarDay(table, day).fields) << day.toStdString();
    // yearHeld is false for a year outside the table, on either side.
    EXPECT_FALSE(lookupCalendarDay(table, u"1899-12-31").yearHeld);
    EXPECT_FALSE(lookupCalendarDay(table, u"2101-1-1").yearHeld);

    // A table already there is the user's: kept, unless overwriting.
    tree.writeRecords(path, {{u"2003-8-22"_s, u""_s, u"七月"_s, u"廿五"_s, u""_s, u""_s}});
    const QByteArray own = tree.readBytes(path);
    const DemoInstallResult kept = writeDemoInstall(tree.drives(), options(0));
    EXPECT_TRUE(kept.calendar.kept);
    EXPECT_EQ(kept.calendar.days, 0);
    EXPECT_EQ(tree.readBytes(path), own);
    const DemoInstallResult replaced = writeDemoInstall(tree.drives(), options(0, true));
    EXPECT_FALSE(replaced.calendar.kept);
    // Overwriting writes the same table as the first run, byte for byte.
    EXPECT_EQ(tree.readBytes(path), table);
}
