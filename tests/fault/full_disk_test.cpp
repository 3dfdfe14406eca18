// Every kind of save the user can make, on a disk that is full: the install
// tree lies on a small file system of the test's own, filled to its last
// byte. After each save every file is byte for byte as it was, no temporary
// file is left, the user was told (an error or a warning, never a report of
// success), and what was typed is still on screen.
#include "core/lawdb/law_fixtures.h"
#include "private_mounts.h"
#include "window_fixture.h"

#include "core/clients/client_names.h"
#include "core/directory/comcodes.h"
#include "core/lawdb/favorites.h"
#include "gui/clients/ledger_window.h"
#include "gui/mainwindow/record_list.h"
#include "support/fake_drives.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImage>
#include <QListWidget>
#include <QTimer>

#include <optional>

namespace {

const QString Clients = u"c:\\program files\\quorix\\clients\\"_s;
const QString Ledger = Clients + u"甲公司\\PACC.txt"_s;

Record client(const QString &name, const QString &category, const QString &rest)
{
    return {name, u"2026-11-01 09:00:00"_s, category, name + u"\r\n"_s + rest};
}

Record entry(const QString &amount, const QString &date, const QString &note)
{
    return {u"人民币"_s, amount, date, note, QString()};
}

QByteArray jpeg(Qt::GlobalColor colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// The paths that differ between two snapshots, for a readable failure.
QStringList changes(const QMap<QString, QByteArray> &before, const QMap<QString, QByteArray> &after)
{
    QStringList out;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            out.append(u"gone: "_s + it.key());
        else if (after[it.key()] != it.value())
            out.append(u"changed: "_s + it.key());
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()))
            out.append(u"new: "_s + it.key());
    }
    return out;
}

} // namespace

class FullDiskTest : public WindowTest
{
protected:
    static constexpr qint64 DiskBytes = 4 * 1024 * 1024;

    const DriveMap &drives() const override { return disk->drives(); }

    void SetUp() override
    {
        REQUIRE_PRIVATE_MOUNTS();
        mount.emplace(DiskBytes);
        ASSERT_TRUE(mount->mounted()) << mount->error().toStdString();
        disk.emplace(mount->path());
        disk->mapDrive(u'd', elsewhere.path() + u"/d"_s);
        QDir().mkpath(elsewhere.path() + u"/d"_s);
        writeOffice();
    }
    // The window goes before the disk it stands on.
    void TearDown() override { frame.reset(); }

    // A small office: three clients, the first with a ledger, a photo and an
    // attachment; the reminder record; a law database with a favourite;
    // a directory with a website.
    void writeOffice()
    {
        disk->writeRecords(errNoListPath(),
                           {{u"□"_s, u""_s, u"~"_s, u""_s}, {u"end"_s, u""_s, u"~"_s, u"end"_s}});
        disk->writeRecords(Clients + u"clients.txt"_s,
                           {client(u"甲公司"_s, u"企业"_s, u"合同纠纷，联系人王经理"_s),
                            client(u"乙局"_s, u"行政"_s, u"行政复议"_s),
                            client(u"丙某"_s, u"私人"_s, u"离婚诉讼"_s)});
        disk->writeRecords(Ledger, {entry(u"0.00"_s, {}, {}),
                                    entry(u"1000.00"_s, u"2026-11-02"_s, u"代理费"_s),
                                    entry(u"300.00"_s, u"2026-11-10"_s, u"首期"_s)});
        disk->writeBytes(Clients + u"甲公司\\甲公司.jpg"_s, jpeg(Qt::blue));
        disk->writeBytes(Clients + u"甲公司\\合同.doc"_s, "contract");
        disk->writeRecords(Clients + u"remind.txt"_s, {{u"0"_s, u"2026-12-10"_s}});
        disk->writeRecords(InstallTree::install(u"currencies.txt"_s), {{u"人民币"_s}, {u"美元"_s}});
        db.a.body = u"详见官方网站https://www.example.gov.cn/zcfg，自公布之日起施行。"_s;
        db.write(*disk);
        // The files that grow by appending end at a page, so that what is
        // appended needs a page of its own: the disk is full for it too.
        disk->writeRecords(favoritesPath(), {{u"2026-01-05"_s, u"早先的收藏"_s, u""_s}});
        padToPage(favoritesPath());
        disk->writeRecords(comCodesPath(),
                           {{u"国务院"_s, u""_s, u"http://www.gov.cn"_s, u"常用网站：政府"_s}});
        padToPage(comCodesPath());
        QFile photo(elsewhere.path() + u"/新照片.jpg"_s);
        ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
        photo.write(jpeg(Qt::red));
        photo.close();
        QFile letter(elsewhere.path() + u"/律师函.txt"_s);
        ASSERT_TRUE(letter.open(QIODevice::WriteOnly));
        letter.write(QByteArray(5000, 'x'));
    }
    // Blanks after the last record, which every reader passes over.
    void padToPage(const QString &path) const
    {
        const QByteArray bytes = disk->readBytes(path);
        disk->writeBytes(path, bytes + QByteArray(4096 - bytes.size() % 4096, ' '));
    }

    // Fills the disk, starts the program and notes every file.
    void startOnFullDisk()
    {
        ASSERT_TRUE(mount->fill()) << "free: " << mount->freeBytes();
        start();
        form->Timer1->stop();
        before = disk->snapshot();
        fakes.messageBoxes.calls.clear();
        form->sounds.resetCounts();
    }

    // Nothing written, nothing left behind, and the user told of a failure.
    void expectNothingWrittenAndTold() const
    {
        EXPECT_EQ(changes(before, disk->snapshot()), QStringList());
        bool told = false;
        for (const MessageRequest &m : fakes.messageBoxes.calls) {
            told = told || m.icon == MessageIcon::Critical || m.icon == MessageIcon::Warning;
            EXPECT_NE(m.icon, MessageIcon::Information) << m.text.toStdString();
            EXPECT_NE(m.text, u"备份结束!"_s);
            EXPECT_FALSE(m.text.startsWith(u"资料恢复成功!"_s));
        }
        EXPECT_TRUE(told) << "no error or warning";
    }

    QTextEdit *pane() const { return form->RichTextBox1; }
    void enterPane() const
    {
        pane()->setFocus();
        QApplication::processEvents();
    }
    void key(Qt::Key k) const { QTest::keyClick(pane(), k); }
    void showClient(const QString &name) const
    {
        const int row = int(listRows().indexOf(name));
        ASSERT_GE(row, 0);
        clickRow(row);
    }
    void choose(QChar drive) const
    {
        const int index = form->Drive1->findData(QVariant(QString(drive)));
        ASSERT_GE(index, 0);
        form->Drive1->setCurrentIndex(index);
    }

    std::optional<TmpfsMount> mount;
    std::optional<InstallTree> disk;
    QTemporaryDir elsewhere; // not on the full disk: d:, and the files the user picks
    SmallLawDatabase db;
    QMap<QString, QByteArray> before;
};

TEST_F(FullDiskTest, StoringAClientRecord)
{
    startOnFullDisk();
    // A new client typed into the empty pane, stored by Enter twice.
    enterPane();
    type(pane(), u"王五"_s);
    key(Qt::Key_Return);
    type(pane(), u"重要记录：明天开庭"_s);
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    expectNothingWrittenAndTold();
    EXPECT_EQ(fakes.messageBoxes.calls.back().title, u"错误"_s);
    EXPECT_TRUE(fakes.messageBoxes.calls.back().text.startsWith(u"客户档案未能存盘："_s));
    EXPECT_TRUE(form->paneText().contains(u"重要记录：明天开庭"_s));
    EXPECT_EQ(listRows(), (QStringList{u"甲公司"_s, u"乙局"_s, u"丙某"_s}));

    // A stored client's record changed and stored by leaving the pane.
    fakes.messageBoxes.calls.clear();
    form->clearPane();
    form->List1->setFocus();
    showClient(u"乙局"_s);
    enterPane();
    pane()->moveCursor(QTextCursor::End);
    type(pane(), u"，补充材料已收到"_s);
    form->List1->setFocus();
    QApplication::processEvents();
    expectNothingWrittenAndTold();
    EXPECT_TRUE(form->paneText().endsWith(u"补充材料已收到"_s));
}

TEST_F(FullDiskTest, MovingAClientToAClass)
{
    startOnFullDisk();
    showClient(u"甲公司"_s);
    enterPane();
    click(form->categoryButton(2));
    expectNothingWrittenAndTold();
    EXPECT_TRUE(fakes.messageBoxes.calls.front().text.startsWith(u"客户档案未能归类："_s))
        << fakes.messageBoxes.calls.front().text.toStdString();
    EXPECT_TRUE(form->paneText().startsWith(u"甲公司\r\n合同纠纷"_s));
}

TEST_F(FullDiskTest, TheReminderDay)
{
    startOnFullDisk();
    click(form->label14);
    expectNothingWrittenAndTold();
    EXPECT_EQ(fakes.messageBoxes.calls.back().icon, MessageIcon::Critical);
}

TEST_F(FullDiskTest, ThePaymentOfTheLedger)
{
    startOnFullDisk();
    showClient(u"甲公司"_s);
    click(form->Image8);
    click(form->lbACC);
    QApplication::processEvents();
    FrmPACC *w = form->findChild<FrmPACC *>(u"frmPACC"_s);
    ASSERT_NE(w, nullptr);
    for (const auto &[field, text] :
         {std::pair{w->Text4, u"88"_s}, std::pair{w->Text6, u"退回"_s}}) {
        field->setFocus();
        field->clear();
        type(field, text);
    }
    QTest::keyClick(w->Text6, Qt::Key_Return);
    expectNothingWrittenAndTold();
    EXPECT_TRUE(fakes.messageBoxes.calls.back().text.startsWith(u"帐单未能存盘："_s));
    EXPECT_EQ(w->Text4->text(), u"88"_s);
    EXPECT_EQ(w->Text6->text(), u"退回"_s);
}

TEST_F(FullDiskTest, AddingAFavourite)
{
    startOnFullDisk();
    goToModule(2);
    fakes.messageBoxes.calls.clear();
    clickRow(0);
    click(form->Image11);
    expectNothingWrittenAndTold();
    EXPECT_TRUE(fakes.messageBoxes.calls.back().text.startsWith(u"收藏夹未能存盘："_s));
    EXPECT_EQ(form->sounds.played(Sounds::Favorites), 0);
}

TEST_F(FullDiskTest, FilingTheWebsiteOfALawText)
{
    startOnFullDisk();
    goToModule(2);
    fakes.messageBoxes.calls.clear();
    clickRow(1); // 甲合同规定, whose text names its website
    expectNothingWrittenAndTold();
    EXPECT_TRUE(fakes.messageBoxes.calls.back().text.startsWith(u"网址未能存入《电邮号码》："_s));
    EXPECT_EQ(form->Text5->text(), u"官方网址: http://www.example.gov.cn/zcfg"_s);
}

TEST_F(FullDiskTest, AddingAPhotoAndAnAttachment)
{
    startOnFullDisk();
    showClient(u"甲公司"_s);
    EXPECT_EQ(form->Label23->text(), u"附件(3)>>"_s);
    fakes.fileDialogs.chosenFiles = {elsewhere.path() + u"/新照片.jpg"_s};
    click(form->Image6);
    expectNothingWrittenAndTold();

    fakes.messageBoxes.calls.clear();
    click(form->Image8);
    fakes.fileDialogs.chosenFiles = {elsewhere.path() + u"/律师函.txt"_s};
    click(form->Label29);
    expectNothingWrittenAndTold();
    EXPECT_EQ(form->Label23->text(), u"附件(3)>>"_s);
    EXPECT_EQ(form->File1->count(), 3);
    EXPECT_EQ(form->sounds.played(Sounds::Favorites), 0) << "no sound of success";
}

TEST_F(FullDiskTest, DeletingAClient)
{
    startOnFullDisk();
    showClient(u"甲公司"_s);
    click(form->Image12);
    expectNothingWrittenAndTold();
    EXPECT_TRUE(fakes.messageBoxes.calls.back().text.startsWith(u"客户档案未能删除："_s));
    EXPECT_EQ(listRows(), (QStringList{u"甲公司"_s, u"乙局"_s, u"丙某"_s}));
    EXPECT_EQ(form->sounds.played(Sounds::Kill), 0);
}

TEST_F(FullDiskTest, ARestoreOntoTheFullDisk)
{
    const QString d = elsewhere.path() + u"/d/clients"_s;
    QDir().mkpath(d + u"/王五"_s);
    RecordWriter backup(d + u"/clients.txt"_s, RecordWriter::Mode::Replace);
    backup.write(client(u"王五"_s, u"私人"_s, u"只在备份"_s));
    backup.write(client(u"甲公司"_s, u"企业"_s, u"备份的版本"_s));
    ASSERT_TRUE(backup.commit());
    QFile photo(d + u"/王五/王五.jpg"_s);
    ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
    photo.write(jpeg(Qt::green));
    photo.close();

    startOnFullDisk();
    click(form->Image10);
    choose(u'd');
    expectNothingWrittenAndTold();
    EXPECT_TRUE(fakes.messageBoxes.calls.back().text.startsWith(u"恢复失败："_s));
    EXPECT_FALSE(QFileInfo::exists(disk->hostPath(Clients + u"王五"_s)))
        << "no folder of the backup's clients is left behind";
    EXPECT_EQ(listRows(), (QStringList{u"甲公司"_s, u"乙局"_s, u"丙某"_s}));
}

TEST_F(FullDiskTest, ABackupOntoAFullDrive)
{
    TmpfsMount stick(256 * 1024);
    ASSERT_TRUE(stick.mounted()) << stick.error().toStdString();
    disk->mapDrive(u'e', stick.path());
    ASSERT_TRUE(stick.fill());
    disk->writeBytes(Clients + u"甲公司\\卷宗.pdf"_s, QByteArray(300'000, 'p'));
    startOnFullDisk();
    const auto stickFiles = [&] {
        QStringList files;
        QDirIterator it(stick.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next().mid(stick.path().size()));
        return files;
    };

    // The drive says how little room it has: nothing is copied.
    click(form->Image9);
    choose(u'e');
    expectNothingWrittenAndTold();
    EXPECT_TRUE(fakes.messageBoxes.calls.back().text.startsWith(u"剩余空间不足!"_s));
    EXPECT_EQ(stickFiles(), QStringList{u"/.filler"_s});

    // The drive fills up while the backup is made (another program wrote
    // to it): the copy fails part way.
    FakeDrives roomy;
    roomy.add(u'c', disk->root(), DriveType::Fixed, 500'000'000);
    roomy.add(u'e', stick.path(), DriveType::Removable, 500'000'000);
    form->setDriveList(&roomy);
    fakes.messageBoxes.calls.clear();
    click(form->Image9);
    choose(u'e');
    expectNothingWrittenAndTold();
    EXPECT_TRUE(fakes.messageBoxes.calls.back().text.startsWith(u"备份失败："_s));
    EXPECT_EQ(stickFiles(), QStringList{u"/.filler"_s}) << "no half-written file on the drive";
    form->setDriveList(nullptr);
}
