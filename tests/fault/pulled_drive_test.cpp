// A backup drive taken away while the backup is being made: the stick is
// pulled out (its file system detached, its mount point gone) or turns
// read-only. The archive stays as it was, the user is told the backup
// failed, and the backup never goes anywhere but onto the drive.
#include "private_mounts.h"
#include "window_fixture.h"

#include "core/clients/client_register.h"

#include <QDirIterator>
#include <QTimer>

#include <atomic>
#include <optional>
#include <thread>

namespace {

const QString Clients = u"c:\\program files\\quorix\\clients\\"_s;

enum class Removal { PulledOut, ReadOnly };

void PrintTo(Removal r, std::ostream *out)
{
    *out << (r == Removal::PulledOut ? "pulled out" : "read-only");
}

} // namespace

class PulledDriveTest : public WindowTest, public ::testing::WithParamInterface<Removal>
{
protected:
    static constexpr int FilesPerClient = 8;
    static constexpr qsizetype FileBytes = 8 * 1024;

    void SetUp() override
    {
        REQUIRE_PRIVATE_MOUNTS();
        writeErrNoList();
    }
    void TearDown() override { frame.reset(); }

    // An archive of `clients` clients, each with its files; about
    // clients * FilesPerClient * FileBytes bytes.
    qint64 writeArchive(int clients) const
    {
        QList<Record> records;
        for (int k = 1; k <= clients; ++k) {
            const QString name = u"客户"_s + QString::number(k);
            records.append({name, u"2026-11-01 09:00:00"_s, u"企业"_s, name + u"\r\n记录"_s});
            for (int f = 1; f <= FilesPerClient; ++f)
                tree.writeBytes(Clients + name + u"\\卷宗"_s + QString::number(f) + u".pdf"_s,
                                QByteArray(FileBytes, char('a' + f)));
        }
        tree.writeRecords(Clients + u"clients.txt"_s, records);
        return tree.files().treeSize(u"c:\\program files\\quorix\\clients"_s);
    }

    // Backs up through the window to d:, a stick with room for the archive,
    // which a watcher takes away once a quarter of the archive is on it.
    // True when it was taken away while less than four fifths were there:
    // then the backup cannot have ended before.
    bool backUpWhileTheDriveGoes(Removal removal, qint64 archive)
    {
        stick.emplace(3 * archive + 1024 * 1024);
        EXPECT_TRUE(stick->mounted()) << stick->error().toStdString();
        tree.mapDrive(u'd', stick->path());
        const qint64 empty = stick->usedBytes();
        std::atomic<bool> backupDone = false;
        qint64 copiedWhenTaken = -1;
        std::thread watcher([&] {
            while (!backupDone) {
                const qint64 copied = stick->usedBytes() - empty;
                if (copied < archive / 4)
                    continue;
                const bool taken =
                    removal == Removal::PulledOut ? stick->pull() : stick->remountReadOnly();
                // Read-only, nothing more is written: what is there was there when it turned.
                if (taken)
                    copiedWhenTaken =
                        removal == Removal::PulledOut ? copied : stick->usedBytes() - empty;
                return;
            }
        });
        click(form->Image9);
        const int index = form->Drive1->findData(QVariant(u"d"_s));
        EXPECT_GE(index, 0);
        form->Drive1->setCurrentIndex(index);
        backupDone = true;
        watcher.join();
        return copiedWhenTaken >= 0 && copiedWhenTaken < archive * 4 / 5;
    }

    std::optional<TmpfsMount> stick;
};

TEST_P(PulledDriveTest, TheBackupFailsAndTheArchiveStaysAsItWas)
{
    // A backup quicker than the watcher is tried again with a bigger archive.
    bool takenDuring = false;
    QString stickPath;
    QMap<QString, QByteArray> archiveBefore;
    for (int clients = 100; !takenDuring && clients <= 800; clients *= 2) {
        SCOPED_TRACE(clients);
        frame.reset();
        stick.reset();
        const qint64 archive = writeArchive(clients);
        start();
        form->Timer1->stop();
        fakes.messageBoxes.calls.clear();
        archiveBefore = filesBelow(tree.hostPath(Clients));
        takenDuring = backUpWhileTheDriveGoes(GetParam(), archive);
        stickPath = stick->path();
    }
    ASSERT_TRUE(takenDuring) << "every backup ended before the drive went";

    ASSERT_FALSE(fakes.messageBoxes.calls.empty());
    for (const MessageRequest &m : fakes.messageBoxes.calls)
        EXPECT_NE(m.text, u"备份结束!"_s);
    const MessageRequest &last = fakes.messageBoxes.calls.back();
    EXPECT_TRUE(last.text.startsWith(u"备份失败："_s)) << last.text.toStdString();
    EXPECT_EQ(last.title, u"备份-导出"_s);
    EXPECT_EQ(last.icon, MessageIcon::Critical);
    EXPECT_EQ(filesBelow(tree.hostPath(Clients)), archiveBefore) << "the archive as it was";
    EXPECT_FALSE(form->Drive1->isVisible());

    if (GetParam() == Removal::PulledOut) {
        EXPECT_FALSE(QFileInfo::exists(stickPath)) << "the drive's folder was made anew";
    } else {
        // What came onto the drive before it turned read-only is whole.
        const QMap<QString, QByteArray> onStick = filesBelow(stickPath + u"/clients"_s);
        EXPECT_FALSE(onStick.isEmpty());
        for (auto it = onStick.cbegin(); it != onStick.cend(); ++it)
            EXPECT_EQ(it.value(), archiveBefore.value(it.key())) << it.key().toStdString();
    }
}

// Pulled out while the question "开始备份?" is up, before anything is copied:
// the drive's folder is not made anew on the system disk.
TEST_F(PulledDriveTest, PulledOutBeforeTheCopyIsNeverMadeAnew)
{
    const qint64 archive = writeArchive(10);
    stick.emplace(3 * archive + 1024 * 1024);
    ASSERT_TRUE(stick->mounted()) << stick->error().toStdString();
    tree.mapDrive(u'd', stick->path());
    start();
    form->Timer1->stop();
    const QMap<QString, QByteArray> archiveBefore = filesBelow(tree.hostPath(Clients));
    bool pulled = false;
    fakes.messageBoxes.onShow = [&](const MessageRequest &m) {
        if (m.text == u"开始备份?")
            pulled = stick->pull();
    };
    click(form->Image9);
    form->Drive1->setCurrentIndex(form->Drive1->findData(QVariant(u"d"_s)));
    ASSERT_TRUE(pulled);

    const MessageRequest &last = fakes.messageBoxes.calls.back();
    EXPECT_TRUE(last.text.startsWith(u"备份失败："_s)) << last.text.toStdString();
    EXPECT_EQ(last.icon, MessageIcon::Critical);
    EXPECT_FALSE(QFileInfo::exists(stick->path())) << "the drive's folder was made anew";
    EXPECT_EQ(filesBelow(tree.hostPath(Clients)), archiveBefore);
}

INSTANTIATE_TEST_SUITE_P(Removals, PulledDriveTest,
                         ::testing::Values(Removal::PulledOut, Removal::ReadOnly),
                         [](const ::testing::TestParamInfo<Removal> &p) {
                             return p.param == Removal::PulledOut ? "PulledOut" : "ReadOnly";
                         });
