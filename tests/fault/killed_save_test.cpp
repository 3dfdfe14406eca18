// A save killed at a random moment: a child process stores a record of a
// register of 10000 clients again and again through the editor's save, and
// is killed with SIGKILL at random moments. After every kill the register
// loads whole and is byte for byte the old or the new version; what a kill
// leaves beside it confuses nothing the program does later.
#include "kill_register.h"

#include "core/clients/client_backup.h"
#include "core/clients/client_names.h"
#include "support/install_tree.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// The bytes of a version of the register as the save writes it.
QByteArray registerBytes(int version)
{
    InstallTree scratch;
    EXPECT_TRUE(rewriteClients(scratch.files(), killRegister(version), {}));
    return scratch.readBytes(clientsRegisterPath());
}

// The save loop, started on the tree.
class SaveLoop
{
public:
    SaveLoop(const InstallTree &tree, bool noUnnamedTemporary)
    {
        QStringList args{tree.root()};
        if (noUnnamedTemporary)
            args.append(u"--no-unnamed-temporary"_s);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QString::fromUtf16(FAULT_SAVE_LOOP_PATH), args);
    }
    ~SaveLoop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    // Waits for the next line; empty when the loop ended or said nothing in time.
    QByteArray nextLine()
    {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(60'000))
                return {};
        }
        return m_process.readLine().trimmed();
    }
    // Kills it at once (SIGKILL); returns the saves it reported.
    int kill()
    {
        ::kill(pid_t(m_process.processId()), SIGKILL);
        m_process.waitForFinished();
        int saves = 0;
        for (const QByteArray &line : m_process.readAllStandardOutput().split('\n'))
            saves += line.startsWith("saved") ? 1 : 0;
        return saves;
    }

private:
    QProcess m_process;
};

struct KillRun {
    int kills = 0;
    int savesBefore = 0; // kills that came before the first save was done
    int leftovers = 0;   // kills that left a temporary file beside the register
};

} // namespace

class KilledSave : public ::testing::Test
{
protected:
    void SetUp() override
    {
        versions[0] = registerBytes(0);
        versions[1] = registerBytes(1);
        ASSERT_NE(versions[0].size(), versions[1].size());
        ASSERT_TRUE(rewriteClients(tree.files(), killRegister(0), {}));
    }

    // How long one save takes here, from a loop that is let run.
    std::chrono::microseconds saveTime()
    {
        SaveLoop loop(tree, false);
        EXPECT_EQ(loop.nextLine(), "ready");
        QElapsedTimer timer;
        timer.start();
        constexpr int Saves = 4;
        for (int i = 0; i < Saves; ++i)
            EXPECT_TRUE(loop.nextLine().startsWith("saved"));
        const auto each = std::chrono::microseconds(timer.nsecsElapsed() / 1000 / Saves);
        loop.kill();
        return each;
    }

    // Kills the loop `kills` times at random moments within the first few
    // saves, checking the register after each kill. Leftovers are taken
    // away after they were looked at; the last one stays.
    KillRun killRepeatedly(int kills, bool noUnnamedTemporary, std::chrono::microseconds save)
    {
        const quint32 seed = QRandomGenerator::global()->generate();
        std::cout << "seed " << seed << ", one save " << save.count() << " us\n";
        QRandomGenerator random(seed);
        KillRun run;
        const QString clients = tree.hostPath(clientsDirectory());
        for (int k = 0; k < kills; ++k) {
            SCOPED_TRACE("kill " + std::to_string(k + 1) + " of seed " + std::to_string(seed));
            {
                SaveLoop loop(tree, noUnnamedTemporary);
                if (loop.nextLine() != "ready") {
                    ADD_FAILURE() << "the save loop did not start";
                    return run;
                }
                std::this_thread::sleep_for(
                    std::chrono::microseconds(random.bounded(qint64(3 * save.count() + 1))));
                if (loop.kill() == 0)
                    ++run.savesBefore;
            }
            ++run.kills;

            const ClientsLoad load = LoadClients(tree.files());
            EXPECT_FALSE(load.notice);
            EXPECT_TRUE(load.reg.mayRewrite());
            EXPECT_EQ(load.reg.count(), KillClients);
            EXPECT_TRUE(load.reg.rest().isEmpty());
            const QByteArray bytes = tree.readBytes(clientsRegisterPath());
            EXPECT_TRUE(bytes == versions[0] || bytes == versions[1])
                << "a register of " << bytes.size() << " bytes, neither version";

            QStringList left = tree.files().listFiles(clientsDirectory());
            left.removeAll(u"clients.txt"_s);
            if (!left.isEmpty())
                ++run.leftovers;
            for (const QString &name : std::as_const(left)) {
                EXPECT_TRUE(isClientsLeftover({name})) << name.toStdString();
                if (k + 1 < kills)
                    QFile::remove(clients + u'/' + name);
            }
            if (HasFailure())
                return run;
        }
        return run;
    }

    InstallTree tree;
    QByteArray versions[2];
};

TEST_F(KilledSave, TheRegisterIsAlwaysTheOldOrTheNewVersion)
{
    const auto save = saveTime();
    const KillRun run = killRepeatedly(100, false, save);
    std::cout << run.kills << " kills, " << run.savesBefore << " before the first save ended, "
              << run.leftovers << " leaving a temporary file\n";
    EXPECT_EQ(run.kills, 100);
}

// Where no unnamed temporary file can be made, every kill during a save
// leaves the named one beside the register. The register is whole all the
// same, and nothing takes the leftover for a file of the archive.
TEST_F(KilledSave, WithoutUnnamedTemporaryFilesTheLeftoverIsIgnored)
{
    const auto save = saveTime();
    const KillRun run = killRepeatedly(100, true, save);
    std::cout << run.kills << " kills, " << run.savesBefore << " before the first save ended, "
              << run.leftovers << " leaving a temporary file\n";
    ASSERT_EQ(run.kills, 100);
    EXPECT_GT(run.leftovers, 0) << "the saves wrote no named temporary file";

    // A leftover for certain, half a register long.
    const QString leftover = clientsRegisterPath() + u".kQzpTe"_s;
    tree.writeBytes(leftover, versions[1].first(versions[1].size() / 2));
    tree.addDrive(u'd');
    const ClientsLoad load = LoadClients(tree.files());
    EXPECT_FALSE(load.notice);
    EXPECT_EQ(load.reg.count(), KillClients);
    ASSERT_TRUE(BackUpClients(tree.files(), u'd'));
    EXPECT_EQ(tree.files().listFiles(u"d:\\clients"_s), QStringList{u"clients.txt"_s})
        << "the backup takes the register and nothing beside it";
    // A backup made elsewhere with a leftover in it brings none back.
    tree.writeBytes(u"d:\\clients\\clients.txt.AbCdEf"_s, "half");
    const RestoreResult restored = Restore(tree.files(), u'd');
    ASSERT_TRUE(restored.result);
    EXPECT_TRUE(restored.refused.isEmpty());
    EXPECT_FALSE(tree.files().exists(clientsRegisterPath() + u".AbCdEf"_s));
    EXPECT_EQ(LoadClients(tree.files()).reg.count(), KillClients);
}
