// The window on a full-size office (written by load.MakeOffice): everything
// listed, found, opened and stored as on a small one, with nothing lost.
#include "window_fixture.h"

#include "core/clients/client_backup.h"
#include "core/clients/client_register.h"
#include "core/directory/comcodes.h"
#include "core/lawdb/favorites.h"
#include "core/lawdb/full_text.h"
#include "demo/demo_load.h"
#include "gui/lawdb/law_module.h"
#include "gui/mainwindow/record_list.h"

#include <QCryptographicHash>

namespace {

// Default options, the ones make_load_office uses with only the date changed, so every expected
// count below matches what it wrote.
const LoadOfficeOptions Office;

// The register's records but one, as one hash: what must not change when
// that one is saved.
QByteArray othersHash(const ClientReg &reg, const QString &except)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const ClientRecord &r : reg.rows()) {
        if (r.name == except)
            continue;
        for (const QString &field : {r.name, r.timestamp, r.category, r.text})
            hash.addData(QByteArrayView(reinterpret_cast<const char *>(field.constData()),
                                        field.size() * 2));
    }
    return hash.result();
}

} // namespace

class LoadTest : public WindowTest
{
protected:
    LoadTest()
        : office(QString::fromUtf16(VERIDANE_LOAD_ROOT))
    {
        // Drive d: is a fresh temporary folder marked removable, so the backup test writes outside
        // the office tree.
        office.setDrive(u'd', backupDrive.path(), DriveType::Removable);
    }
    const DriveMap &drives() const override { return office; }
    RecordFile files() const { return RecordFile(office); }

    void SetUp() override
    {
        // A fatal failure here ends the test before start() opens the window, so a missing office
        // shows as one clear failure.
        ASSERT_TRUE(files().exists(clientsRegisterPath())) << "run load.MakeOffice first";
        start();
    }
    // The window goes before the drives it stands on.
    void TearDown() override { frame.reset(); }
    void expectNoMessage() const
    {
        // Every message box the fakes recorded counts as a failure, reported with its title and
        // text.
        for (const MessageRequest &m : fakes.messageBoxes.calls)
            ADD_FAILURE() << m.title.toStdString() << ": " << m.text.toStdString();
    }
    void showClient(int k)
    {
        // The keyword must narrow the list to exactly this client; a fatal failure leaves only
        // this helper, not the calling test.
        enterKeywords(loadClientWord(k));
        ASSERT_EQ(listRows(), QStringList{loadClientName(k)});
        clickRow(0);
    }

    QTemporaryDir backupDrive;
    DriveMap office;
};

TEST_F(LoadTest, TheArchiveListsEveryClientPageByPage)
{
    expectNoMessage();
    EXPECT_EQ(form->TotalRecords->caption(), QString::number(Office.clients));
    EXPECT_EQ(form->RelevantRecords->caption(), QString::number(Office.clients));
    // Ceiling division by 35 rows a page: for 1000 clients, (1000 + 34) / 35 = 29 pages.
    const int pages = (Office.clients + 34) / 35;
    EXPECT_EQ(form->Label35->caption(), QString::number(pages));
    // Entering the last page number and pressing Return jumps there; its rows are the remainder,
    // 1000 − 28 × 35 = 20 in the example above.
    form->txtProgress->setText(QString::number(pages));
    QTest::keyClick(form->txtProgress, Qt::Key_Return);
    EXPECT_EQ(listRows().size(), Office.clients - (pages - 1) * 35);
    EXPECT_TRUE(listRows().contains(loadClientName(Office.clients)));
}

TEST_F(LoadTest, TheLargestRecordIsFoundShownAndStoredWithoutLosingAnother)
{
    const ClientReg before = LoadClients(files()).reg;
    ASSERT_EQ(before.count(), Office.clients);
    const QString name = loadClientName(1);
    const QString stored = before.row(1).text;
    // Text length counts UTF-16 units of two bytes each, so this checks that record 1 is the large
    // one.
    ASSERT_GE(stored.size() * 2, Office.largeClientBytes);

    showClient(1);
    EXPECT_EQ(form->paneText(), stored);

    // Edited at its end and stored by leaving the pane.
    click(form->RichTextBox1);
    form->RichTextBox1->moveCursor(QTextCursor::End);
    type(form->RichTextBox1, u"补充：负载测试的最后一行"_s);
    form->List1->setFocus();
    // processEvents lets the store triggered by the focus change run before the register is read
    // back from disk.
    QApplication::processEvents();

    const ClientsLoad after = LoadClients(files());
    EXPECT_FALSE(after.notice);
    ASSERT_EQ(after.reg.count(), Office.clients);
    EXPECT_EQ(after.reg.row(1).name, name);
    // Only the trimmed old text must lead, so whitespace at the join may change.
    EXPECT_TRUE(after.reg.row(1).text.startsWith(stored.trimmed()));
    EXPECT_TRUE(after.reg.row(1).text.endsWith(u"补充：负载测试的最后一行"_s));
    EXPECT_EQ(after.reg.row(1).category, before.row(1).category);
    // Every other record, with its name, timestamp, category and text, must be unchanged.
    EXPECT_EQ(othersHash(after.reg, name), othersHash(before, name));
    expectNoMessage();
}

TEST_F(LoadTest, TheLawListHoldsEveryLawAndItsLastRowOpens)
{
    goToModule(2);
    EXPECT_EQ(form->TotalRecords->caption(), QString::number(Office.laws));
    const int pages = form->Label35->caption().toInt();
    // More than 5000 pages of 35, so the jump reaches far into the list.
    ASSERT_GT(pages, 5000);
    form->txtProgress->setText(QString::number(pages));
    QTest::keyClick(form->txtProgress, Qt::Key_Return);
    ASSERT_FALSE(listRows().isEmpty());
    clickRow(int(listRows().size()) - 1);
    // On failure, the last row and the first 200 characters of the pane are printed.
    EXPECT_TRUE(form->paneText().startsWith(u"【标    题】"_s))
        << listRows().back().toStdString() << "\n"
        << form->paneText().left(200).toStdString();
    EXPECT_FALSE(form->paneText().contains(u"没有查到"_s));
    expectNoMessage();
}

TEST_F(LoadTest, AFullTextSearchFindingMoreThanTheListKeepsIsCut)
{
    goToModule(2);
    form->Check1->click();
    fakes.messageBoxes.calls.clear();
    enterKeywords(u"颁布单位"_s);
    // The keyword matches more laws than the buffer holds, so the count, the buffer and the notice
    // all stop at its capacity.
    EXPECT_EQ(form->RelevantRecords->caption(), QString::number(FullTextCapacity));
    EXPECT_EQ(form->law().ResultBuffer.size(), FullTextCapacity);
    EXPECT_EQ(form->Text3->text(), fullTextCutMessage()) << "the user is told of the cut";
    clickRow(0);
    EXPECT_TRUE(form->paneText().startsWith(u"【标    题】"_s));
}

TEST_F(LoadTest, TheDirectoryListsUpToItsCapacityAndFindsABranch)
{
    goToModule(3);
    EXPECT_EQ(form->RelevantRecords->caption(), QString::number(Office.directoryRows));
    // Only the first page of 35 rows is listed, whatever the total.
    EXPECT_EQ(listRows().size(), 35);
    enterKeywords(u"（分部22）"_s);
    EXPECT_GT(form->RelevantRecords->caption().toInt(), 0);
    for (const QString &row : listRows())
        EXPECT_TRUE(row.endsWith(u"（分部22）"_s)) << row.toStdString();
    expectNoMessage();
}

TEST_F(LoadTest, EveryFavouriteIsListedAndDeletingOneKeepsTheRest)
{
    const QList<Favorite> before = readFavorites(files());
    ASSERT_EQ(before.size(), Office.favorites);
    goToModule(2);
    click(form->Image11);
    EXPECT_EQ(form->recordList().rowCount(), Office.favorites);

    clickRow(1);
    form->List1->setFocus();
    QApplication::processEvents();
    click(form->Image12);
    QList<Favorite> expected = before;
    // The second favourite is gone and the rest keep their order in the file.
    expected.removeAt(1);
    EXPECT_EQ(readFavorites(files()), expected);
    EXPECT_EQ(form->recordList().rowCount(), Office.favorites - 1);
    expectNoMessage();
}

TEST_F(LoadTest, TheWholeArchiveIsBackedUpAndRestored)
{
    const QByteArray registerBytes = *files().readAll(clientsRegisterPath());
    ASSERT_TRUE(BackUpClients(files(), u'd').ok());
    // The backup holds the register byte for byte and one folder per client.
    EXPECT_EQ(files().readAll(u"d:\\clients\\clients.txt"_s), registerBytes);
    EXPECT_EQ(files().listDirectories(u"d:\\clients\\"_s).size(), Office.clients);

    const RestoreResult restored = Restore(files(), u'd');
    ASSERT_TRUE(restored.result.ok()) << restored.result.message().toStdString();
    EXPECT_EQ(restored.written, Office.clients);
    // Every client is written back over an existing one and none is added, since the office
    // already holds them all.
    EXPECT_EQ(restored.replaced, Office.clients);
    EXPECT_EQ(restored.added, 0);
    EXPECT_EQ(*files().readAll(clientsRegisterPath()), registerBytes);
}
