// A restore from a backup folder made to do harm, through the window: the
// user is told the restore succeeded and, after that, which parts of the
// backup were refused; the list shows the merged archive; nothing outside
// the clients folder changed.
#include "window_fixture.h"

#include "core/clients/client_register.h"
#include "core/foundation/gbk.h"

#include <QDirIterator>

#include <cstdio>
#include <filesystem>

namespace {

const QString Clients = u"c:\\program files\\quorix\\clients\\"_s;

Record client(const QString &name, const QString &rest)
{
    return {name, u"2026-11-01 09:00:00"_s, u"企业"_s, name + u"\r\n"_s + rest};
}

void writeHost(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

} // namespace

class HostileRestoreWindowTest : public WindowTest
{
protected:
    void TearDown() override
    {
        frame.reset();
        // A name that is not UTF-8 is beyond QDir: the drive goes by its bytes.
        std::filesystem::remove_all(QFile::encodeName(backup).toStdString());
    }
    QString backup;
};

TEST_F(HostileRestoreWindowTest, TheGoodPartsAreRestoredAndTheRestNamed)
{
    writeErrNoList();
    tree.writeRecords(Clients + u"clients.txt"_s,
                      {client(u"华信科技"_s, u"本机"_s), client(u"李小红"_s, u"本机的完整记录"_s)});
    tree.writeBytes(Clients + u"李小红\\协议.doc"_s, "doc");
    tree.writeRecords(InstallTree::install(u"BackupDrv.txt"_s), {{u"d:"_s}});
    backup = tree.addDrive(u'd') + u"/clients"_s;
    const QString outside = tree.addDrive(u'e');
    writeHost(outside + u"/secret.txt"_s, "secret");

    RecordWriter reg(backup + u"/clients.txt"_s, RecordWriter::Mode::Replace);
    reg.write(client(u"王五"_s, u"只在备份"_s));
    reg.write(client(u"..\\..\\lawbase"_s, u"x"_s));
    QByteArray bytes = reg.pending();
    bytes += Gbk::encode(u"\"李小红\",\"2026-11-02 09:00:00\",\"企业\",\"李小红\r\n写到一半"_s);
    writeHost(backup + u"/clients.txt"_s, bytes);
    writeHost(backup + u"/王五/王五.jpg"_s, "photo");
    writeHost(backup + u"/..\\..\\lawbase/index.txt"_s, "\"被换掉的索引\"\r\n");
    writeHost(backup + u"/..\\BackupDrv.txt"_s, "\"z:\"\r\n");
    // A host name that is not UTF-8.
    FILE *raw = ::fopen(QByteArray(QFile::encodeName(backup) + "/\xff\xfe.txt").constData(), "wb");
    ASSERT_NE(raw, nullptr);
    ::fclose(raw);
    ASSERT_TRUE(QFile::link(outside, backup + u"/链接"_s));

    start();
    fakes.messageBoxes.calls.clear();
    const QMap<QString, QByteArray> before = filesBelow(tree.root());
    fakes.messageBoxes.answers = {MessageAnswer::Yes};
    click(form->Image10);

    ASSERT_EQ(fakes.messageBoxes.calls.size(), 2u);
    const MessageRequest &report = fakes.messageBoxes.calls[1];
    EXPECT_EQ(report.title, u"恢复-导入"_s);
    EXPECT_EQ(report.icon, MessageIcon::Warning);
    const QStringList lines = report.text.split(u"\r\n"_s);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], u"资料恢复成功!"_s);
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], u"以下备份内容有误，没有恢复："_s);
    EXPECT_EQ(QStringList(lines.mid(3)).size(), 6);
    for (const QString &line :
         {u"第2条记录“..\\..\\lawbase”：名称不能用作文件夹名"_s,
          u"第3条记录“李小红”起：记录不完整，文件在此中断"_s, u"..\\..\\lawbase：名称含有“\\”"_s,
          u"..\\BackupDrv.txt：名称含有“\\”"_s, u"\uFFFD\uFFFD.txt：名称的编码无法识别"_s,
          u"链接：是符号链接"_s})
        EXPECT_TRUE(lines.contains(line)) << line.toStdString();

    EXPECT_EQ(listRows(), (QStringList{u"华信科技"_s, u"李小红"_s, u"王五"_s}));
    EXPECT_EQ(LoadClients(tree.files()).reg.row(2).text, u"李小红\r\n本机的完整记录"_s);
    // Only the register changed and the good folder came in.
    QMap<QString, QByteArray> after = filesBelow(tree.root());
    EXPECT_EQ(after.take(u"/program files/quorix/clients/王五/王五.jpg"_s), "photo");
    after.remove(u"/program files/quorix/clients/clients.txt"_s);
    QMap<QString, QByteArray> unchanged = before;
    unchanged.remove(u"/program files/quorix/clients/clients.txt"_s);
    EXPECT_EQ(after, unchanged);
    EXPECT_EQ(filesBelow(outside), (QMap<QString, QByteArray>{{u"/secret.txt"_s, "secret"}}));
}
