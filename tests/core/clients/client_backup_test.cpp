#include "core/clients/client_backup.h"
#include "core/clients/client_fixtures.h"
#include "core/clients/client_names.h"
#include "core/foundation/gbk.h"
#include "support/failing_writes.h"
#include "support/fake_drives.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString clientFile(const QString &name, const QString &file)
{
    // The optional from clientFolderPath is dereferenced without a check, so callers may pass only
    // names that isClientFolderName accepts. An empty name, a name of only dots or blanks, or one
    // holding a slash gives no path.
    return *clientFolderPath(name) + u'\\' + file;
}

// The register of a backup folder on drive d:.
void writeBackupClients(const InstallTree &tree, const QList<ClientRecord> &clients)
{
    // Records go through asRecord so the backup register has the same layout as the local one. The
    // path is fixed on drive d:, so a test must call addDrive(u'd') first.
    QList<Record> records;
    for (const ClientRecord &c : clients)
        records.append(asRecord(c));
    tree.writeRecords(u"d:\\clients\\clients.txt"_s, records);
}

// Names are kept in row order, so the comparisons check order as well as membership.
QStringList names(const QList<ClientRecord> &rows)
{
    QStringList out;
    for (const ClientRecord &r : rows)
        out.append(r.name);
    return out;
}

} // namespace

// A fresh tree remembers no drive. Storing 'E' writes a quoted, lowercased "e:" line ending in
// CRLF, and reading it back gives 'e'.
TEST(BackupDrive, IsRememberedAsADriveName)
{
    InstallTree tree;
    EXPECT_FALSE(lastBackupDrive(tree.files()));
    ASSERT_TRUE(rememberBackupDrive(tree.files(), u'E'));
    EXPECT_EQ(lastBackupDrive(tree.files()), QChar(u'e'));
    EXPECT_EQ(tree.readBytes(backupDriveFile()), "\"e:\"\r\n");

    // Reading accepts a bare letter or a trailing backslash and lowercases it. An empty value or
    // "12" gives no drive.
    const struct {
        QByteArray file;
        std::optional<QChar> drive;
    } cases[] = {{"\"d:\"\r\n", u'd'},
                 {"\"F\"\r\n", u'f'},
                 {"\"\"\r\n", {}},
                 {"\"12\"\r\n", {}},
                 {"\"d:\\\"\r\n", u'd'}};
    for (const auto &c : cases) {
        tree.writeBytes(backupDriveFile(), c.file);
        EXPECT_EQ(lastBackupDrive(tree.files()), c.drive) << c.file.constData();
    }
}

// There are three states. With no register file, the whole notice is compared: text, title and
// Warning icon. A register with no records gives a different text. One record clears the refusal.
TEST(BackupRefusal, NeedsARegisterWithRecords)
{
    InstallTree tree;
    auto refusal = backupRefusal(tree.files());
    ASSERT_TRUE(refusal);
    EXPECT_EQ(*refusal,
              (ClientNotice{u"没有资料需要备份!"_s, u"警告!"_s, ClientNotice::Icon::Warning}));
    writeClients(tree, {});
    refusal = backupRefusal(tree.files());
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, u"没有客户资料!"_s);
    writeClients(tree, numberedClients(1));
    EXPECT_FALSE(backupRefusal(tree.files()));
}

// Sizes are cut to hundredths of a MB. freeMB is then rounded half to even: 2,509,999 bytes is
// 2.50, which gives 2, and 3,509,999 is 3.50, which gives 4. Against a need of 2.35 MB the limit
// is 2.585, so 2 fails and 4 passes. The first two rows show the 1.1 factor: 110 against 100
// passes and 109 fails.
TEST(BackupSpace, GoesAheadFromOnePointOneTimesTheSize)
{
    const struct {
        qint64 free;
        qint64 needed;
        qint64 freeMB;
        double neededMB;
        bool enough;
    } cases[] = {
        {110'000'000, 100'000'000, 110, 100.0, true},  // exactly 1.1 × N
        {109'400'000, 100'000'000, 109, 100.0, false}, // just below
        {150'000'000, 100'000'000, 150, 100.0, true},  // between 1.1 and 1.9 × N
        {2'509'999, 2'359'999, 2, 2.35, false},        // 2.50 MB rounds half to even: 2
        {3'509'999, 2'359'999, 4, 2.35, true},         // 3.50 MB: 4
        {0, 12'345, 0, 0.01, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.free);
        const BackupSpace s = BackupSpace::of(c.free, c.needed);
        EXPECT_EQ(s.freeMB, c.freeMB);
        EXPECT_DOUBLE_EQ(s.neededMB(), c.neededMB);
        EXPECT_EQ(s.enough(), c.enough);
    }
    // 2,350,000 bytes is 235 hundredths, so 2.35 MB. Multiplied by 1.1 this gives the 2.585 quoted
    // in the notice text.
    EXPECT_EQ(
        lowSpaceNotice(BackupSpace::of(0, 2'350'000)).text,
        u"剩余空间不足!(需要不少于2.585MB磁盘空间)。\r\n请选择其他磁盘或删除不必要的文件。"_s);
}

// Drive d: reports 10,000 free bytes and already holds a 40,000-byte file in d:\clients. When
// replacing, that file counts as free, giving 50,000 bytes, which still rounds to 0 MB.
TEST(BackupSpace, CountsTheReplacedBackupAsFree)
{
    InstallTree tree;
    tree.addDrive(u'd');
    writeClients(tree, numberedClients(3));
    tree.writeBytes(u"d:\\clients\\old.bin"_s, QByteArray(40'000, 'x'));
    FakeDrives drives;
    drives.add(u'd', tree.hostPath(u"d:\\"_s), DriveType::Removable, 10'000);
    // The needed size is taken from the local clients folder, which holds the register written
    // just above. The assertion guards the division on the next lines.
    const qint64 size = tree.files().treeSize(u"c:\\program files\\quorix\\clients"_s);
    ASSERT_GT(size, 0);

    const auto plain = backupSpace(drives, tree.files(), u'd', false);
    const auto replacing = backupSpace(drives, tree.files(), u'd', true);
    ASSERT_TRUE(plain && replacing);
    EXPECT_EQ(plain->freeMB, 0);
    // neededHundredths is the byte size integer-divided by 10,000, so any remainder below one
    // hundredth is dropped.
    EXPECT_EQ(plain->neededHundredths, size / 10'000);
    EXPECT_EQ(replacing->freeMB, 0) << "50 000 bytes are still 0 MB";
    EXPECT_FALSE(backupSpace(drives, tree.files(), u'e', false)) << "a drive that is not there";
}

// The register, files inside client folders and the remind file at the folder root all reach
// d:\clients byte for byte. The copy does not clear the target first.
TEST(BackUpClients, CopiesTheWholeArchive)
{
    InstallTree tree;
    tree.addDrive(u'd');
    writeClients(tree, numberedClients(2));
    tree.writeBytes(clientFile(u"客户1"_s, u"合同.doc"_s), "contract");
    tree.writeBytes(clientFile(u"客户1"_s, u"PACC.txt"_s), "\"人民币\",\"1.00\"\r\n");
    tree.writeBytes(u"c:\\program files\\quorix\\clients\\remind.txt"_s, "0,\"2026-12-1\"\r\n");
    tree.writeBytes(u"d:\\clients\\stale.txt"_s, "kept");

    ASSERT_TRUE(BackUpClients(tree.files(), u'd'));
    EXPECT_EQ(tree.readBytes(u"d:\\clients\\clients.txt"_s), tree.readBytes(clientsRegisterPath()));
    EXPECT_EQ(tree.readBytes(u"d:\\clients\\客户1\\合同.doc"_s), "contract");
    EXPECT_EQ(tree.readBytes(u"d:\\clients\\客户1\\PACC.txt"_s), "\"人民币\",\"1.00\"\r\n");
    EXPECT_EQ(tree.readBytes(u"d:\\clients\\remind.txt"_s), "0,\"2026-12-1\"\r\n");
    EXPECT_EQ(tree.readBytes(u"d:\\clients\\stale.txt"_s), "kept") << "files of other names stay";
}

// Names made of an archive file's name plus a six-letter suffix (see isClientsLeftover) are
// skipped. Only the real register and ledger appear on d:.
TEST(BackUpClients, LeavesTheLeftoversOfACutOffSaveBehind)
{
    InstallTree tree;
    tree.addDrive(u'd');
    writeClients(tree, numberedClients(1));
    tree.writeBytes(clientFile(u"客户1"_s, u"PACC.txt"_s), "ledger");
    tree.writeBytes(clientFile(u"客户1"_s, u"PACC.txt.YpVaXm"_s), "half a ledger");
    tree.writeBytes(clientsRegisterPath() + u".kQzpTe"_s, "half a register");
    ASSERT_TRUE(BackUpClients(tree.files(), u'd'));
    EXPECT_EQ(tree.files().listFiles(u"d:\\clients"_s), QStringList{u"clients.txt"_s});
    EXPECT_EQ(tree.files().listFiles(u"d:\\clients\\客户1"_s), QStringList{u"PACC.txt"_s});
}

// A 200,000-byte client file under a 100,000-byte write limit makes the copy fail. The failure
// notice begins with the fixed prefix.
TEST(BackUpClients, ReportsAFullDrive)
{
    InstallTree tree;
    tree.addDrive(u'd');
    writeClients(tree, numberedClients(2));
    tree.writeBytes(clientFile(u"客户2"_s, u"大文件.pdf"_s), QByteArray(200'000, 'p'));
    const FileResult r =
        withFileSizeLimit(100'000, [&] { return BackUpClients(tree.files(), u'd'); });
    EXPECT_FALSE(r);
    EXPECT_TRUE(backupFailedNotice(r).text.startsWith(u"备份失败："_s));
}

// Matching ignores letter case and surrounding blanks, so " abc ltd " replaces "ABC Ltd" in place
// and brings its own spelling. Names only in the backup are appended in backup order. The second
// copy of a backup duplicate overwrites the row the first one appended. That gives replaced = 3
// (ABC, the first local row, the second 王五) and added = 1.
TEST(MergeClients, ReplacesByNameAppendsNewAndKeepsLocal)
{
    const QList<ClientRecord> local = {
        client(u"华信科技"_s, u"企业"_s, u"本机"_s),
        client(u"李小红"_s, u"私人"_s, u"只在本机"_s),
        client(u"ABC Ltd"_s, u"涉外"_s, u"local"_s),
    };
    const QList<ClientRecord> incoming = {
        client(u" abc ltd "_s, u"涉外"_s, u"backup"_s),
        client(u"王五"_s, u"私人"_s, u"只在备份"_s),
        client(u"华信科技"_s, u"企业"_s, u"备份"_s),
        client(u"王五"_s, u"私人"_s, u"备份里的第二份"_s),
    };
    const MergedClients m = mergeClients(local, incoming);
    EXPECT_EQ(names(m.rows), (QStringList{u"华信科技"_s, u"李小红"_s, u" abc ltd "_s, u"王五"_s}));
    EXPECT_EQ(m.rows[0], incoming[2]);
    EXPECT_EQ(m.rows[1], local[1]);
    EXPECT_EQ(m.rows[2], incoming[0]) << "the backup's record, all four fields";
    EXPECT_EQ(m.rows[3], incoming[3]) << "a name twice in the backup: the later wins";
    EXPECT_EQ(m.replaced, 3);
    EXPECT_EQ(m.added, 1);

    // With no local rows the four backup records collapse to three, in order of first appearance.
    EXPECT_EQ(names(mergeClients({}, incoming).rows),
              (QStringList{u" abc ltd "_s, u"王五"_s, u"华信科技"_s}));
    EXPECT_EQ(mergeClients(local, {}).rows, local);
}

// The backup name has a trailing blank yet matches the local client, so written = 3, replaced = 1
// and added = 1. Row indices are 1-based, so row(1) is the merged first client and carries the
// backup's text.
TEST(Restore, MergesTheBackupIntoTheLocalArchive)
{
    InstallTree tree;
    tree.addDrive(u'd');
    writeClients(tree, {client(u"华信科技"_s, u"企业"_s, u"本机版"_s),
                        client(u"李小红"_s, u"私人"_s, u"只在本机"_s)});
    tree.writeBytes(clientFile(u"华信科技"_s, u"合同.doc"_s), "local contract");
    tree.writeBytes(clientFile(u"华信科技"_s, u"本机附件.txt"_s), "local only");
    writeBackupClients(tree, {client(u"华信科技 "_s, u"企业"_s, u"备份版"_s),
                              client(u"王五"_s, u"私人"_s, u"只在备份"_s)});
    tree.writeBytes(u"d:\\clients\\华信科技\\合同.doc"_s, "backup contract");
    tree.writeBytes(u"d:\\clients\\王五\\王五.jpg"_s, "photo");
    const QByteArray backupRegister = tree.readBytes(u"d:\\clients\\clients.txt"_s);

    const RestoreResult r = Restore(tree.files(), u'd');
    ASSERT_TRUE(r.result) << r.result.message().toStdString();
    EXPECT_EQ(r.written, 3);
    EXPECT_EQ(r.replaced, 1);
    EXPECT_EQ(r.added, 1);
    const ClientReg reg = loadedClients(tree);
    EXPECT_EQ(names(reg.rows()), (QStringList{u"华信科技 "_s, u"李小红"_s, u"王五"_s}));
    EXPECT_EQ(reg.row(1).text, u"华信科技 \r\n备份版"_s);
    // A backup file of the same name overwrites the local one. A file only in the local folder
    // stays, and a new client's folder is created with its files.
    EXPECT_EQ(tree.readBytes(clientFile(u"华信科技"_s, u"合同.doc"_s)), "backup contract");
    EXPECT_EQ(tree.readBytes(clientFile(u"华信科技"_s, u"本机附件.txt"_s)), "local only");
    EXPECT_EQ(tree.readBytes(clientFile(u"王五"_s, u"王五.jpg"_s)), "photo");
    EXPECT_EQ(tree.readBytes(u"d:\\clients\\clients.txt"_s), backupRegister)
        << "the backup is only read";
}

// With nothing local, the register becomes the backup's records in their order.
TEST(Restore, IntoAnEmptyArchiveTakesTheBackup)
{
    InstallTree tree;
    tree.addDrive(u'd');
    writeBackupClients(tree, numberedClients(3));
    const RestoreResult r = Restore(tree.files(), u'd');
    ASSERT_TRUE(r.result);
    EXPECT_EQ(r.written, 3);
    EXPECT_EQ(loadedClients(tree).rows(), numberedClients(3));
}

// The local register is full at Capacity. The backup replaces the first client and adds two, so
// the file holds Capacity + 2 records. readClientRecords reads them all, while LoadClients still
// raises its limit notice.
TEST(Restore, KeepsEveryRecordBeyondTenThousand)
{
    InstallTree tree;
    tree.addDrive(u'd');
    writeClients(tree, numberedClients(ClientReg::Capacity));
    QList<ClientRecord> incoming = {client(u"客户1"_s, u"私人"_s, u"备份版"_s)};
    incoming += client(u"新客户A"_s, u"企业"_s, u"a"_s);
    incoming += client(u"新客户B"_s, u"企业"_s, u"b"_s);
    writeBackupClients(tree, incoming);

    const RestoreResult r = Restore(tree.files(), u'd');
    ASSERT_TRUE(r.result);
    EXPECT_EQ(r.written, ClientReg::Capacity + 2);
    const QByteArray bytes = tree.readBytes(clientsRegisterPath());
    const ClientRecords all = readClientRecords(bytes);
    ASSERT_EQ(all.rows.size(), ClientReg::Capacity + 2);
    EXPECT_EQ(all.rows.front().text, u"客户1\r\n备份版"_s);
    EXPECT_EQ(all.rows.back().name, u"新客户B"_s);
    EXPECT_TRUE(LoadClients(bytes).notice) << "the window says it lists 10000";
}

// The local register ends in a nameless record followed by more bytes. Those bytes become rest:
// the new client is placed after the local rows, and the tail stays byte-identical at the end.
TEST(Restore, KeepsTheBytesAfterTheLocalRecords)
{
    InstallTree tree;
    tree.addDrive(u'd');
    const QByteArray tail =
        Gbk::encode(u"\"\",\"x\",\"企业\",\"\"\r\n\"丙\",\"t\",\"企业\",\"丙\"\r\n"_s);
    writeClients(tree, numberedClients(1));
    tree.writeBytes(clientsRegisterPath(), tree.readBytes(clientsRegisterPath()) + tail);
    writeBackupClients(tree, {client(u"王五"_s, u"私人"_s, u"x"_s)});
    ASSERT_TRUE(Restore(tree.files(), u'd').result);
    const ClientRecords all = readClientRecords(tree.readBytes(clientsRegisterPath()));
    EXPECT_EQ(names(all.rows), (QStringList{u"客户1"_s, u"王五"_s}));
    EXPECT_EQ(all.rest, tail);
}

TEST(Restore, AFailedCopyLeavesTheLocalRegister)
{
    InstallTree tree;
    tree.addDrive(u'd');
    writeClients(tree, numberedClients(2));
    writeBackupClients(tree, {client(u"王五"_s, u"私人"_s, u"x"_s)});
    tree.writeBytes(u"d:\\clients\\王五\\大文件.pdf"_s, QByteArray(300'000, 'p'));
    const QByteArray before = tree.readBytes(clientsRegisterPath());

    // r is captured outside because withFileSizeLimit passes back only the FileResult, which is
    // discarded here.
    RestoreResult r;
    (void)withFileSizeLimit(100'000, [&] {
        r = Restore(tree.files(), u'd');
        return r.result;
    });
    EXPECT_FALSE(r.result);
    // The 300,000-byte backup file fails under the 100,000-byte limit, and the local register must
    // still match its earlier bytes. A failed copy may not leave a partly merged register.
    EXPECT_EQ(tree.readBytes(clientsRegisterPath()), before);
    EXPECT_TRUE(restoreFailedNotice(r.result).text.startsWith(u"恢复失败："_s));
}
