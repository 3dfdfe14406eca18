// A restore from a backup folder that is damaged or was made to do harm:
// what cannot be taken safely is left out and named, the rest is restored,
// and nothing outside the clients folder, nor anything of the archive's own,
// is lost.
#include "core/clients/client_backup.h"
#include "core/clients/client_fixtures.h"
#include "core/clients/client_names.h"
#include "core/foundation/gbk.h"
#include "support/failing_writes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
using ::testing::UnorderedElementsAreArray;

namespace {

const QString Clients = u"c:\\program files\\quorix\\clients\\"_s;

// One record of a register as its bytes stand in the file.
QByteArray recordBytes(const QByteArray &name, const QString &text)
{
    return '"' + name + "\",\"2024-06-01 09:30:00\",\"企业\",\"" + Gbk::encode(text) + "\"\r\n";
}
QByteArray recordBytes(const QString &name, const QString &text)
{
    return recordBytes(Gbk::encode(name), text);
}

void writeHost(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// A file whose host path below the folder is made of raw bytes (not
// necessarily UTF-8).
void writeRaw(const QString &folder, const QByteArray &rawName, const QByteArray &bytes)
{
    const QByteArray path = QFile::encodeName(folder) + '/' + rawName;
    FILE *f = ::fopen(path.constData(), "wb");
    ASSERT_NE(f, nullptr) << path.constData();
    ::fwrite(bytes.constData(), 1, size_t(bytes.size()), f);
    ::fclose(f);
}

QStringList registerNames(const InstallTree &tree)
{
    QStringList out;
    for (const ClientRecord &r : readClientRecords(tree.readBytes(clientsRegisterPath())).rows)
        out.append(r.name);
    return out;
}

} // namespace

void PrintTo(const RestoreRefusal &r, std::ostream *out)
{
    *out << r.what.toStdString() << "：" << r.why.toStdString();
}

class HostileRestore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        backup = tree.addDrive(u'd') + u"/clients"_s;
        outside = tree.addDrive(u'e');
        writeClients(tree, {client(u"华信科技"_s, u"企业"_s, u"本机版"_s),
                            client(u"李小红"_s, u"私人"_s, u"本机"_s),
                            client(u"赵六"_s, u"企业"_s, u"本机的完整记录"_s)});
        tree.writeBytes(Clients + u"李小红\\协议.doc"_s, "local doc");
        tree.writeBytes(Clients + u"华信科技\\合同"_s, "a file of the archive");
        tree.writeBytes(Clients + u"remind.txt"_s, "0,\"2026-12-1\"\r\n");
        writeHost(outside + u"/secret.txt"_s, "outside");
    }

    // Names that are not UTF-8 are beyond QDir: the backup goes by its bytes.
    void TearDown() override
    {
        std::filesystem::remove_all(QFile::encodeName(backup).toStdString());
    }

    InstallTree tree;
    QString backup;  // the host folder of d:\clients
    QString outside; // a folder that is neither the archive nor the backup
};

TEST_F(HostileRestore, TakesTheGoodPartsAndNamesTheRest)
{
    // The register: good records among bad ones, cut off in the last record.
    QByteArray reg;
    reg += recordBytes(u"王五"_s, u"王五\r\n只在备份"_s);
    reg += recordBytes(QByteArray(), u"\r\n没有名称"_s);
    reg += recordBytes(u"张/三"_s, u"张/三\r\nx"_s);
    reg += recordBytes(u"李\\四"_s, u"李\\四\r\nx"_s);
    reg += recordBytes(u".."_s, u"..\r\nx"_s);
    reg += recordBytes(u"."_s, u".\r\nx"_s);
    reg += recordBytes(u"clients.txt"_s, u"x\r\nx"_s);
    reg += recordBytes(u"换\r\n行"_s, u"x\r\nx"_s);
    reg += recordBytes(QString(86, u'长'), u"x\r\nx"_s); // 258 bytes of UTF-8
    reg += recordBytes(QByteArray("\x81\x20\xff"), u"x\r\nx"_s);
    reg += recordBytes(u"华信科技"_s, u"华信科技\r\n备份版"_s);
    reg += recordBytes(u"赵六"_s, u"赵六\r\n未写完的"_s).chopped(3); // no closing quote
    writeHost(backup + u"/clients.txt"_s, reg);

    // The folder: a client's folder, and what a restore must not take.
    writeHost(backup + u"/王五/王五.jpg"_s, "photo");
    writeHost(backup + u"/..\\..\\evil/payload.txt"_s, "evil");
    writeHost(backup + u"/..\\..\\evil.txt"_s, "evil");
    writeRaw(backup, "\xe5\x9d\x8f\xff", "bad name");
    ASSERT_EQ(
        ::mkdir(QByteArray(QFile::encodeName(backup) + "/\xe5\x9d\x8f\xfe").constData(), 0700), 0);
    writeRaw(backup, "\xe5\x9d\x8f\xfe/x.txt", "inside a badly named folder");
    ASSERT_TRUE(QFile::link(outside, backup + u"/链接"_s));
    ASSERT_TRUE(QFile::link(outside + u"/secret.txt"_s, backup + u"/王五/秘密.txt"_s));
    ASSERT_EQ(::mkfifo(QFile::encodeName(backup + u"/管道"_s).constData(), 0600), 0);
    writeHost(backup + u"/李小红"_s, "a file where the archive has a folder");
    writeHost(backup + u"/华信科技/合同/附件.doc"_s, "a folder where the archive has a file");
    writeHost(backup + u"/a:b/x.txt"_s, "a folder no client can have");
    // What a cut-off save left: no part of the archive, said nothing about.
    writeHost(backup + u"/clients.txt.QwErTy"_s, "half a register");
    writeHost(backup + u"/王五/PACC.txt.AbCdEf"_s, "half a ledger");

    QMap<QString, QByteArray> archiveBefore = filesBelow(tree.hostPath(Clients));
    QMap<QString, QByteArray> driveBefore = filesBelow(tree.root() + u"/.."_s);
    const RestoreResult r = Restore(tree.files(), u'd');
    ASSERT_TRUE(r.result) << r.result.message().toStdString();

    const QList<RestoreRefusal> expected = {
        {u"第2条记录"_s, u"名称为空"_s},
        {u"第3条记录“张/三”"_s, u"名称不能用作文件夹名"_s},
        {u"第4条记录“李\\四”"_s, u"名称不能用作文件夹名"_s},
        {u"第5条记录“..”"_s, u"名称不能用作文件夹名"_s},
        {u"第6条记录“.”"_s, u"名称不能用作文件夹名"_s},
        {u"第7条记录“clients.txt”"_s, u"名称不能用作文件夹名"_s},
        {u"第8条记录“换  行”"_s, u"名称不能用作文件夹名"_s},
        {u"第9条记录“"_s + QString(24, u'长') + u"…”"_s, u"名称过长"_s},
        {u"第10条记录“\uFFFD \uFFFD”"_s, u"名称含有不是GBK编码的字节"_s},
        {u"第12条记录“赵六”起"_s, u"记录不完整，文件在此中断"_s},
        {u"..\\..\\evil"_s, u"名称含有“\\”"_s},
        {u"..\\..\\evil.txt"_s, u"名称含有“\\”"_s},
        {u"坏\uFFFD"_s, u"名称的编码无法识别"_s},
        {u"坏\uFFFD"_s, u"名称的编码无法识别"_s},
        {u"链接"_s, u"是符号链接"_s},
        {u"王五\\秘密.txt"_s, u"是符号链接"_s},
        {u"管道"_s, u"不是普通文件或文件夹"_s},
        {u"李小红"_s, u"本机的同名文件夹在此位置"_s},
        {u"华信科技\\合同"_s, u"本机的同名文件在此位置"_s},
        {u"a:b"_s, u"名称不能用作文件夹名"_s},
    };
    EXPECT_THAT(r.refused, UnorderedElementsAreArray(expected));

    // The good records merged, the archive's own kept: 赵六 is not replaced
    // by the backup's record that was cut off.
    EXPECT_EQ(registerNames(tree), (QStringList{u"华信科技"_s, u"李小红"_s, u"赵六"_s, u"王五"_s}));
    const ClientRecords merged = readClientRecords(tree.readBytes(clientsRegisterPath()));
    EXPECT_EQ(merged.rows[0].text, u"华信科技\r\n备份版"_s);
    EXPECT_EQ(merged.rows[2].text, u"赵六\r\n本机的完整记录"_s);
    EXPECT_TRUE(merged.rest.isEmpty());
    EXPECT_EQ(r.written, 4);

    // The good folder copied; every file of the archive as it was; nothing
    // else came in; nothing outside the clients folder changed.
    QMap<QString, QByteArray> archiveAfter = filesBelow(tree.hostPath(Clients));
    EXPECT_EQ(archiveAfter.take(u"/王五/王五.jpg"_s), "photo");
    archiveAfter.remove(u"/clients.txt"_s);
    archiveBefore.remove(u"/clients.txt"_s);
    EXPECT_EQ(archiveAfter, archiveBefore);
    QMap<QString, QByteArray> driveAfter = filesBelow(tree.root() + u"/.."_s);
    for (auto *m : {&driveAfter, &driveBefore}) {
        for (const QString &k : m->keys()) {
            if (k.startsWith(u"/c/program files/quorix/clients/"_s))
                m->remove(k);
        }
    }
    EXPECT_EQ(driveAfter, driveBefore);
}

TEST_F(HostileRestore, AFolderInPlaceOfTheBackupsFilesChangesNothing)
{
    // Names that are no client's at the top of the backup, which the local
    // archive holds as its own files.
    writeHost(backup + u"/clients.txt"_s, recordBytes(u"王五"_s, u"王五\r\nx"_s));
    writeHost(backup + u"/remind.txt/x.txt"_s, "a folder named like the reminder");
    writeHost(backup + u"/CLIENTS.TXT"_s, "another register, in capitals");
    const QByteArray remind = tree.readBytes(Clients + u"remind.txt"_s);

    const RestoreResult r = Restore(tree.files(), u'd');
    ASSERT_TRUE(r.result) << r.result.message().toStdString();
    EXPECT_EQ(r.refused, (QList<RestoreRefusal>{{u"remind.txt"_s, u"名称不能用作文件夹名"_s}}));
    EXPECT_EQ(tree.readBytes(Clients + u"remind.txt"_s), remind);
    EXPECT_EQ(registerNames(tree), (QStringList{u"华信科技"_s, u"李小红"_s, u"赵六"_s, u"王五"_s}));
}

TEST_F(HostileRestore, TheReportNamesWhatWasLeftOutAfterTheOldText)
{
    RestoreResult r;
    EXPECT_EQ(restoreDoneNotice(r),
              (ClientNotice{u"资料恢复成功!"_s, u"恢复-导入"_s, ClientNotice::Icon::Information}));
    r.refused = {{u"第2条记录"_s, u"名称为空"_s}, {u"链接"_s, u"是符号链接"_s}};
    EXPECT_EQ(restoreDoneNotice(r),
              (ClientNotice{u"资料恢复成功!\r\n\r\n以下备份内容有误，没有恢复：\r\n"
                            u"第2条记录：名称为空\r\n链接：是符号链接"_s,
                            u"恢复-导入"_s, ClientNotice::Icon::Warning}));
    for (int i = 0; i < 25; ++i)
        r.refused.append({u"x"_s, u"y"_s});
    const QStringList lines = restoreDoneNotice(r).text.split(u"\r\n"_s);
    EXPECT_EQ(lines.size(), 3 + RestoreRefusalLines + 1);
    EXPECT_EQ(lines.back(), u"……另有7项"_s);
}

// A local register that is damaged is never written anew from what could be
// read of it: unreadable, the restore stops before anything changes; cut off,
// every byte of it is kept.
TEST_F(HostileRestore, ADamagedLocalRegisterIsNeverRewrittenFromAPartialRead)
{
    writeHost(backup + u"/clients.txt"_s, recordBytes(u"王五"_s, u"王五\r\n只在备份"_s));
    writeHost(backup + u"/王五/王五.jpg"_s, "photo");
    const QString localRegister = tree.hostPath(clientsRegisterPath());
    const QByteArray before = tree.readBytes(clientsRegisterPath());

    const FileResult unreadable =
        withUnreadableFile(localRegister, QFileInfo(tree.root()).path(),
                           [&] { return Restore(tree.files(), u'd').result; });
    EXPECT_EQ(unreadable.error, FileResult::Error::ReadFailed);
    EXPECT_EQ(tree.readBytes(clientsRegisterPath()), before);
    EXPECT_FALSE(QFileInfo::exists(tree.hostPath(Clients + u"王五"_s)))
        << "nothing is copied before the register is read";

    const QByteArray incoming = recordBytes(u"王五"_s, u"王五\r\n只在备份"_s);
    const QByteArray last = recordBytes(u"孙七"_s, u"孙七\r\n本机最后一条记录，写到一半"_s);
    const struct {
        const char *where;
        qsizetype keep; // bytes of the last record left
    } cuts[] = {{"in the name", 3}, {"in the middle of a character of the text", 40}};
    for (const auto &cut : cuts) {
        SCOPED_TRACE(cut.where);
        tree.writeBytes(clientsRegisterPath(), before + last.first(cut.keep));
        ASSERT_TRUE(Restore(tree.files(), u'd').result);
        EXPECT_EQ(tree.readBytes(clientsRegisterPath()), before + incoming + last.first(cut.keep))
            << "the records, the backup's, then the damaged one byte for byte";
    }
}
