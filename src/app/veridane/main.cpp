#include "core/foundation/clock.h"
#include "core/foundation/drive_map.h"
#include "core/foundation/record_file.h"
#include "core/lawdb/content_store.h"
#include "demo/default_tree.h"
#include "gui/mainwindow/form1.h"
#include "gui/mainwindow/mdi_form1.h"
#include "gui/platform/qt_platform_services.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <QSplashScreen>
#include <QStandardPaths>
#include <QTranslator>

#include <cstdio>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

// The product name on a plain card.
QPixmap splashPicture()
{
    QPixmap picture(480, 240);
    picture.fill(QColor(0, 84, 147));
    QPainter p(&picture);
    p.setPen(Qt::white);
    QFont title = p.font();
    title.setPointSize(36);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(0, 40, 480, 100), Qt::AlignCenter, u"Veridane"_s);
    QFont line = p.font();
    line.setPointSize(13);
    line.setBold(false);
    p.setFont(line);
    p.drawText(QRect(0, 140, 480, 40), Qt::AlignCenter, u"档案管理 · 法律法规 · 电邮号码"_s);
    return picture;
}

void setIdentity()
{
    QCoreApplication::setApplicationName(u"veridane"_s);
    QCoreApplication::setApplicationVersion(VERIDANE_VERSION);
}

// The program's command line; --help and --version print and exit. Returns
// the --root folder ("" when not given).
QString rootFromCommandLine(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Veridane: 律师事务所的客户档案、法律法规与电邮号码\n\n"
        u"c: 驱动器是 --root 给出的文件夹, 否则为 $VERIDANE_ROOT, 否则为\n"
        u"$XDG_DATA_HOME/veridane/c; 第一次在空文件夹上启动时写入默认的安装目录和示例客户。\n"
        u"备份和恢复用的其他驱动器来自 VERIDANE_DRIVES (例如 d=/media/usb;e=/mnt/share,fixed),\n"
        u"否则为 /media、/run/media 和 /mnt 下挂载的卷。"_s);
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption rootOption(u"root"_s, u"代表 c: 驱动器的文件夹"_s, u"DIR"_s);
    parser.addOption(rootOption);
    parser.process(app);
    return parser.value(rootOption);
}

// The frame opens at nine tenths of the screen's free area, never smaller
// than its design size unless the screen is, centred: the list and the
// text pane get the room the screen has.
void fitToScreen(QWidget &frame)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    const QSize size = (free.size() * 0.9).expandedTo(frame.size()).boundedTo(free.size());
    frame.resize(size);
    frame.move(free.center() - QPoint(size.width() / 2, size.height() / 2));
}

// --help and --version are answered without a window system, so that they
// work in any terminal.
bool onlyTextAsked(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--help" || a == "-h" || a == "--help-all" || a == "--version" || a == "-v")
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (onlyTextAsked(argc, argv)) {
        QCoreApplication cli(argc, argv);
        setIdentity();
        rootFromCommandLine(cli);
    }
    QApplication app(argc, argv);
    setIdentity();
    QApplication::setApplicationDisplayName(u"Veridane"_s);
    QGuiApplication::setDesktopFileName(u"veridane"_s);

    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Chinese, QLocale::China), u"qtbase"_s, u"_"_s,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);
    const QString root = rootFromCommandLine(app);

    QStringList warnings;
    const DriveMap drives = DriveMap::fromEnvironment(defaultSystemRoot(root), &warnings);
    for (const QString &w : std::as_const(warnings))
        std::fprintf(stderr, "%s\n", w.toUtf8().constData());

    // The start-up screen: shown while the undated law texts are read.
    QSplashScreen splash(splashPicture());
    splash.show();
    splash.showMessage(u"请稍侯......"_s, Qt::AlignBottom | Qt::AlignHCenter);
    QApplication::processEvents();

    SystemClock clock;
    // First run on an empty root: the installation's default tree and the
    // sample clients, so that every module has something to show.
    if (needsDemoInstall(drives)) {
        splash.showMessage(u"正在建立示例数据......"_s, Qt::AlignBottom | Qt::AlignHCenter);
        QApplication::processEvents();
        const QString tree =
            findDefaultTree(QApplication::applicationDirPath(),
                            QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation));
        const FirstStartResult made = prepareFirstStart(drives, tree, clock.today());
        if (!made.failure().isEmpty())
            std::fprintf(stderr, "%s\n", made.failure().toUtf8().constData());
    }
    const NoDateTexts noDateTexts = LoadClass789Contents(RecordFile(drives));

    QtPlatformServices platform;
    auto *form1 = new Form1(drives, clock, platform.services(), noDateTexts);
    form1->load();
    MDIForm1 frame(form1);
    platform.setDialogParent(&frame);
    splash.close();
    fitToScreen(frame);
    frame.show();
    form1->activate();
    return app.exec();
}
