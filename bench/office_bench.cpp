// Timings of the main actions of the window on a full-size office: 180000
// laws (and more documents in the content files than the list keeps), 10000
// clients of up to 1 MB, a directory of 20000 rows, 2500 favourites
// (writeLoadOffice). Each action as the user starts it: keys typed, rows and
// buttons clicked; what an action changes is put back after each run.
//
//   office_bench ROOT [RUNS]
// ROOT is made with writeLoadOffice when it holds no office yet.
#include "core/clients/client_backup.h"
#include "core/clients/client_register.h"
#include "core/foundation/atomic_file.h"
#include "core/foundation/clock.h"
#include "core/foundation/drive_map.h"
#include "core/foundation/record_file.h"
#include "core/lawdb/content_store.h"
#include "core/lawdb/favorites.h"
#include "demo/demo_load.h"
#include "gui/lawdb/law_module.h"
#include "gui/mainwindow/form1.h"
#include "gui/mainwindow/mdi_form1.h"
#include "gui/mainwindow/record_list.h"
#include "gui/platform/qt_platform_services.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "bench_timing.h"

using namespace Qt::StringLiterals;

namespace {

// Every message box returns defaultAnswer for its request and shows no window, so an action that
// would ask the user, such as a deletion, runs through without waiting for a click.
struct SilentBoxes final : MessageBoxes {
    MessageAnswer show(const MessageRequest &request) override { return defaultAnswer(request); }
};

// The whole text is set in one step and only Return is sent as a key, so the timed work is the
// search that Return starts rather than one key event per character.
void enterKeywords(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Return);
}

// A character as an input method hands it over.
void typeCharacter(QWidget *w, QChar ch)
{
    // Key code 0 with only the text filled in, sent as press then release; both go through
    // sendEvent and are handled before the function returns.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(w, &release);
}

void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton);
}

void clickRow(QTreeWidget *list, int index)
{
    // The row is made current and itemClicked is emitted directly, which is what the window reacts
    // to when a row is clicked, without moving a mouse over it.
    QTreeWidgetItem *item = list->topLevelItem(index);
    list->setCurrentItem(item);
    Q_EMIT list->itemClicked(item, 0);
}

} // namespace

int main(int argc, char *argv[])
{
    // Set before QApplication is made, because the platform is chosen when it starts; offscreen
    // lets the bench run without a display unless the caller names another platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: office_bench ROOT [RUNS]\n");
        return 2;
    }
    DriveMap drives(QString::fromLocal8Bit(argv[1]));
    // A RUNS that is not a number gives atoi 0, and std::max raises it to 1; "3" gives 3 and no
    // argument gives 5.
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const RecordFile files(drives);
    LoadOfficeOptions options;
    // The office that writeLoadOffice writes is dated from this fixed day, not from the clock.
    options.today = QDate(2026, 12, 10);
    // The office is written only when the client register is missing; a ROOT that already holds
    // one is reused as it is.
    if (!files.exists(clientsRegisterPath())) {
        std::fprintf(stderr, "== writing the office into %s\n", argv[1]);
        const LoadOfficeResult made = writeLoadOffice(drives, options);
        if (!made.ok()) {
            std::fprintf(stderr, "office_bench: %s\n", qPrintable(made.failure));
            return 1;
        }
    }
    // A fresh temporary folder mapped as removable drive d: holds the backups of the backup and
    // restore timings; it is deleted when main returns.
    QTemporaryDir backupDrive;
    drives.setDrive(u'd', backupDrive.path(), DriveType::Removable);
    // The register and the favourites are read once, before any run, so every run can put back
    // exactly these bytes.
    const QByteArray registerBytes = *files.readAll(clientsRegisterPath());
    const QByteArray favoriteBytes = *files.readAll(favoritesPath());

    SystemClock clock;
    QtPlatformServices qt;
    SilentBoxes boxes;
    PlatformServices services = qt.services();
    // The Qt services unchanged except for the message boxes, which SilentBoxes replaces.
    PlatformServices quiet{boxes,
                           services.fileDialogs,
                           services.shellOpen,
                           services.wavePlayerFactory,
                           services.clipboard,
                           services.windowPrinter,
                           services.beeper};

    std::map<std::string, std::vector<double>> times;
    std::vector<std::string> order;
    Form1 *form = nullptr;
    // Each call does the work once (medianMs with 1) and then processes pending events, so work
    // the action posted for later is counted too; a new label is appended to order, and each run
    // adds one figure per label.
    const auto time = [&](const std::string &what, const std::function<void()> &work) {
        if (!times.count(what))
            order.push_back(what);
        times[what].push_back(medianMs(1, [&] {
            work();
            QApplication::processEvents();
        }));
    };
    // Each run builds the window anew, so start-up is timed on every run.
    for (int run = 0; run < runs; ++run) {
        std::unique_ptr<MDIForm1> frame;
        NoDateTexts undated;
        time("start-up to the client archive shown", [&] {
            undated = LoadClass789Contents(files);
            form = new Form1(drives, clock, quiet, undated);
            form->load();
            frame = std::make_unique<MDIForm1>(form);
            frame->show();
            form->activate();
        });
        time("client keyword search (one of 10000)",
             [&] { enterKeywords(form->Text1, loadClientWord(1)); });
        // Row 0 is whatever the keyword search just before left at the top of the list.
        time("open the 1 MB client record", [&] { clickRow(form->List1, 0); });
        // Focus, event processing and moving the cursor happen outside time, so only the one
        // character is timed.
        form->RichTextBox1->setFocus();
        QApplication::processEvents();
        form->RichTextBox1->moveCursor(QTextCursor::End);
        time("a character typed into the 1 MB record",
             [&] { typeCharacter(form->RichTextBox1, u'补'); });
        // Moving the focus from the record to the list is what stores the record.
        time("store the 1 MB record (leave the pane)", [&] { form->List1->setFocus(); });
        time("category button 1 (1111 clients)", [&] { click(form->categoryButton(1)); });
        // Image3 is clicked again further on to switch from the laws to the directory; the same
        // button moves to the next view.
        time("switch to the laws (180000 listed)", [&] { click(form->Image3); });
        time("open a law (row click)", [&] { clickRow(form->List1, 0); });
        time("last page of the law list", [&] {
            // The caption of Label35 is typed into the page box and confirmed with Return, so the
            // list jumps to the page that caption names.
            form->txtProgress->setText(form->Label35->caption());
            QTest::keyClick(form->txtProgress, Qt::Key_Return);
        });
        time("title search, 2 words, all years",
             [&] { enterKeywords(form->Text1, u"管理 规定"_s); });
        // Clicked outside time; from here on the keywords search the full texts instead of the
        // titles.
        form->Check1->click();
        time("full-text search, every document (cut at 180000)",
             [&] { enterKeywords(form->Text1, u"颁布单位"_s); });
        time("favourites listed (2500)", [&] { click(form->Image11); });
        // Row 1 of the favourites is chosen and the list focused outside time, so the timed click
        // on Image12 only deletes.
        clickRow(form->List1, 1);
        form->List1->setFocus();
        QApplication::processEvents();
        time("favourite deleted (2500 rewritten)", [&] { click(form->Image12); });
        time("switch to the directory (20000 listed)", [&] { click(form->Image3); });
        time("directory keyword search", [&] { enterKeywords(form->Text1, u"北京"_s); });
        // Results are dropped: the bench times only, and restore reads back what the backup just
        // wrote to d:.
        time("backup of the archive to d:", [&] { (void)BackUpClients(files, u'd'); });
        time("restore from d: (10000 merged)", [&] { (void)Restore(files, u'd'); });
        // The window is closed before the register and favourites are overwritten.
        frame.reset();
        // What the run changed is put back.
        (void)AtomicFile::replace(files.hostPath(clientsRegisterPath()), registerBytes);
        (void)AtomicFile::replace(files.hostPath(favoritesPath()), favoriteBytes);
    }
    std::printf("runs per figure %d (median), register %.1f MB\n\n", runs,
                double(registerBytes.size()) / 1e6);
    // Labels are printed in the order they were first timed.
    for (const std::string &what : order) {
        std::vector<double> v = times[what];
        std::sort(v.begin(), v.end());
        // The middle of the sorted figures: 5 runs give index 2, the third fastest; with 4 runs
        // index 2 is the upper of the two middle ones.
        std::printf("%-52s %10.1f ms\n", what.c_str(), v[v.size() / 2]);
    }
    return 0;
}
