/*
 * Checks the main window on the tree a first start writes. SetUp installs the demo data, with 60
 * laws and the test clock's date, then starts the window. Each test walks to a module with the
 * module button and checks counts, opened documents and loaded sounds, and most of them also check
 * that no message box appeared.
 */
#include "window_fixture.h"

#include "core/lawdb/favorites.h"
#include "demo/demo_install.h"

#include <QFileInfo>

// The window on the tree a first start writes: every module has data to
// show, and nothing is missing.
class FirstStartTest : public WindowTest
{
protected:
    void SetUp() override
    {
        DemoInstallOptions options;
        options.laws = 60;
        options.today = clock.today();
        const DemoInstallResult made = writeDemoInstall(tree.drives(), options);
        // A failed install stops SetUp here, so start() never runs on an incomplete tree.
        ASSERT_TRUE(made.ok()) << made.failure.toStdString();
        start();
    }
    void expectNoMessage() const
    {
        // Reports each recorded box as a failure with its title and text, so one run shows every
        // message.
        for (const MessageRequest &m : fakes.messageBoxes.calls)
            ADD_FAILURE() << m.title.toStdString() << ": " << m.text.toStdString();
    }
};

TEST_F(FirstStartTest, TheClientArchiveShowsTheSampleClientsWithTheirFiles)
{
    expectNoMessage();
    // The window starts in module 1, the client archive.
    EXPECT_EQ(form->module(), 1);
    const QStringList names = demoClientNames();
    EXPECT_EQ(form->TotalRecords->caption(), QString::number(names.size()));
    EXPECT_EQ(listRows().size(), names.size());
    const qsizetype first = listRows().indexOf(names.front());
    ASSERT_GE(first, 0);

    clickRow(int(first));
    EXPECT_TRUE(form->paneText().startsWith(names.front() + u"\r\n"_s));
    // The first sample client's folder holds four attachments and a photo.
    EXPECT_EQ(form->Label23->text(), u"附件(4)>>"_s);
    EXPECT_FALSE(form->Image6->pixmap().isNull());
    expectNoMessage();
}

TEST_F(FirstStartTest, TheLawModuleListsOpensAndShowsTheFavourites)
{
    goToModule(2);
    EXPECT_EQ(form->TotalRecords->caption(), u"60"_s);
    ASSERT_FALSE(listRows().isEmpty());
    clickRow(0);
    EXPECT_TRUE(form->paneText().startsWith(u"【标    题】"_s))
        << form->paneText().left(40).toStdString();
    EXPECT_FALSE(form->paneText().contains(u"......"_s)) << "the document, not a placeholder";

    // Leaves the law module and comes back before the favourites button is clicked.
    goToModule(1);
    goToModule(2);
    click(form->Image11);
    const qsizetype favourites = readFavorites(tree.files()).size();
    EXPECT_GT(favourites, 0);
    EXPECT_EQ(listRows().size(), favourites);
    expectNoMessage();
}

TEST_F(FirstStartTest, TheDirectoryListsItsRecords)
{
    goToModule(3);
    EXPECT_GT(form->TotalRecords->caption().toInt(), 500);
    // The directory lists 35 rows although it holds more than 500 records.
    EXPECT_EQ(listRows().size(), 35);
    expectNoMessage();
}

TEST_F(FirstStartTest, EverySoundThatIsLoadedIsThere)
{
    goToModule(2);
    clickRow(0);
    goToModule(3);
    int loads = 0;
    // Each path any wave player was asked to load must exist as a file in the installed tree.
    for (const auto &player : fakes.wavePlayerFactory.players) {
        for (const QString &path : player->loads()) {
            ++loads;
            EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
        }
    }
    EXPECT_GT(loads, 0);
}
