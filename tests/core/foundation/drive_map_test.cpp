/*
 * Checks DriveMap, which turns drive-letter paths into host paths: each letter stands for a host
 * folder, each path component is matched against the host's entries without regard to letter case,
 * and paths already in host form pass through. The resolve tests build real folders in a temporary
 * directory and compare each result. Other tests cover building a map from a list string, the
 * choice of system root from an option or environment variables, and how drives given in the
 * environment or mounted volumes take the letters after c:.
 */
#include "core/foundation/drive_map.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// Makes a folder when the path ends in a slash, otherwise an empty file with its parent folders.
void make(const QString &hostPath)
{
    if (hostPath.endsWith(u'/')) {
        QDir().mkpath(hostPath);
        return;
    }
    QDir().mkpath(QFileInfo(hostPath).path());
    QFile f(hostPath);
    f.open(QIODevice::WriteOnly);
}

} // namespace

TEST(DriveMap, ResolvesComponentsWithoutRegardToLetterCase)
{
    QTemporaryDir dir;
    const QString c = dir.path();
    make(c + u"/program files/quorix/sounds/SoundEffects.txt"_s);
    make(c + u"/program files/quorix/YellowPage/"_s);
    // Three names that differ only in letter case, so the tests can see which one a
    // case-insensitive match picks.
    make(c + u"/program files/quorix/twins/ABC"_s);
    make(c + u"/program files/quorix/twins/abc"_s);
    make(c + u"/program files/quorix/twins/Abd"_s);
    make(c + u"/program files/common files/lab/\uE49B\uE492.dll"_s);
    const DriveMap map(c);
    const QString q = c + u"/program files/quorix"_s;

    // Each drive path should resolve to the host path beside it, with an empty result for an
    // unmapped letter. As a worked case, aBC matches both ABC and abc, and ABC wins because upper
    // case sorts before lower case.
    const struct {
        QString path;
        QString host;
    } cases[] = {
        {u"c:\\program files\\quorix\\sounds\\soundeffects.txt"_s,
         q + u"/sounds/SoundEffects.txt"_s},
        {u"C:\\PROGRAM FILES\\QUORIX\\SOUNDS\\SOUNDEFFECTS.TXT"_s,
         q + u"/sounds/SoundEffects.txt"_s},
        {u"c:\\program files\\quorix\\yellowpage\\"_s, q + u"/YellowPage"_s},
        {u"c:/program files/quorix//yellowpage/./comcodes.txt"_s,
         q + u"/YellowPage/comcodes.txt"_s},
        // An exact name wins; otherwise the first match in sorted order.
        {u"c:\\program files\\quorix\\twins\\abc"_s, q + u"/twins/abc"_s},
        {u"c:\\program files\\quorix\\twins\\aBC"_s, q + u"/twins/ABC"_s},
        {u"c:\\program files\\quorix\\twins\\ABD"_s, q + u"/twins/Abd"_s},
        // What does not exist keeps the spelling given, from there on.
        {u"c:\\program files\\quorix\\New\\Sounds\\X.txt"_s, q + u"/New/Sounds/X.txt"_s},
        // ".." never climbs above the drive's root.
        {u"c:\\program files\\quorix\\..\\..\\..\\..\\etc"_s, c + u"/etc"_s},
        {u"c:\\program files\\quorix\\sounds\\..\\YELLOWPAGE"_s, q + u"/YellowPage"_s},
        {u"c:"_s, c},
        {u"c:\\"_s, c},
        {u"c:\\program files\\common files\\lab\\\uE49B\uE492.DLL"_s,
         c + u"/program files/common files/lab/\uE49B\uE492.dll"_s},
        // A host path is taken as it is.
        {u"/tmp/Some/File.txt"_s, u"/tmp/Some/File.txt"_s},
        {u"relative/name.txt"_s, u"relative/name.txt"_s},
        // A drive that stands for no folder.
        {u"q:\\clients"_s, QString()},
    };
    for (const auto &t : cases)
        EXPECT_EQ(map.resolve(t.path), t.host) << t.path.toStdString();
}

TEST(DriveMap, OtherDrivesFromTheList)
{
    QStringList warnings;
    // Entries are letter=folder, split by semicolons, with an optional type after a comma, blanks
    // around them ignored. Of the eight entries, bad has no =, c= names the system root, 7= is no
    // letter and g= has no folder; these four give one warning each, the empty entry between the
    // semicolons is passed over, and c:, d:, e: and f: are left.
    const DriveMap map = DriveMap::fromList(
        u"/root/c"_s, u"d=/media/usb; E=/mnt/share,fixed;f=/media/cd,cdrom;;bad;c=/x;7=/y;g="_s,
        &warnings);
    ASSERT_EQ(map.drives().size(), 4);
    EXPECT_EQ(map.systemRoot(), u"/root/c"_s);
    EXPECT_EQ(map.drive(u'd')->hostPath, u"/media/usb"_s);
    // An entry without a type has none, while c: below is typed Fixed.
    EXPECT_FALSE(map.drive(u'd')->type.has_value());
    EXPECT_EQ(map.drive(u'E')->hostPath, u"/mnt/share"_s);
    EXPECT_EQ(map.drive(u'e')->type, DriveType::Fixed);
    EXPECT_EQ(map.drive(u'f')->type, DriveType::CdRom);
    // Letters match without regard to case, so D: reaches the folder listed for d.
    EXPECT_EQ(map.resolve(u"D:\\clients\\clients.txt"_s), u"/media/usb/clients/clients.txt"_s);
    EXPECT_EQ(warnings.size(), 4); // bad, c= (c: is the root), 7=, g=
    EXPECT_EQ(map.drive(u'c')->type, DriveType::Fixed);
}

TEST(DriveMap, SystemRootComesFromOptionThenEnvironment)
{
    // Both variables are saved here and put back at the end, since the test sets and unsets them.
    const QByteArray savedRoot = qgetenv("VERIDANE_ROOT");
    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    qputenv("VERIDANE_ROOT", "/env/root");
    qputenv("XDG_DATA_HOME", "/xdg/data");
    // An explicit option wins, then the root variable, then a folder below XDG_DATA_HOME, then the
    // same folder below ~/.local/share; a relative option is made absolute against the current
    // directory.
    EXPECT_EQ(defaultSystemRoot(u"/opt/c"_s), u"/opt/c"_s);
    EXPECT_EQ(defaultSystemRoot(), u"/env/root"_s);
    qunsetenv("VERIDANE_ROOT");
    EXPECT_EQ(defaultSystemRoot(), u"/xdg/data/veridane/c"_s);
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(defaultSystemRoot(), QDir::homePath() + u"/.local/share/veridane/c"_s);
    EXPECT_EQ(defaultSystemRoot(u"rel"_s), QDir::current().absoluteFilePath(u"rel"_s));
    qputenv("VERIDANE_ROOT", savedRoot);
    qputenv("XDG_DATA_HOME", savedData);
}

TEST(DriveMap, EnvironmentDrivesTakePrecedenceOverMountedVolumes)
{
    const QByteArray saved = qgetenv("VERIDANE_DRIVES");
    // While the drives variable is set, the map holds c: and only the drives it lists.
    qputenv("VERIDANE_DRIVES", "d=/backup");
    const DriveMap map = DriveMap::fromEnvironment(u"/c"_s);
    ASSERT_EQ(map.drives().size(), 2);
    EXPECT_EQ(map.drive(u'd')->hostPath, u"/backup"_s);

    qunsetenv("VERIDANE_DRIVES");
    // Without it, mounted volumes follow c: in the order mountedVolumeFolders gives them, at most
    // 23 of them, each path cleaned.
    const DriveMap mounted = DriveMap::fromEnvironment(u"/c"_s);
    const QStringList volumes = DriveMap::mountedVolumeFolders();
    ASSERT_EQ(mounted.drives().size(), 1 + std::min<qsizetype>(volumes.size(), 23));
    for (qsizetype i = 0; i + 1 < mounted.drives().size(); ++i)
        EXPECT_EQ(mounted.drives()[i + 1].hostPath, QDir::cleanPath(volumes[i]));
    qputenv("VERIDANE_DRIVES", saved);
}

TEST(DriveMap, AMapOfMountedVolumesFollowsTheMountsAndAGivenMapStays)
{
    const QByteArray saved = qgetenv("VERIDANE_DRIVES");
    qunsetenv("VERIDANE_DRIVES");
    // The map is built while the drives variable is unset, so it is a map of mounted volumes.
    DriveMap mounted = DriveMap::fromEnvironment(u"/c"_s);
    qputenv("VERIDANE_DRIVES", saved);
    // A volume that has gone since the start is dropped, the present ones are taken.
    mounted.setDrive(u'y', u"/media/gone"_s);
    // Refresh rebuilds the letters after c: from the current volumes, so the added y: survives
    // only when there are at least 22 volumes, enough to reach y: counting from d:.
    mounted.refreshMountedVolumes();
    const QStringList volumes = DriveMap::mountedVolumeFolders();
    ASSERT_EQ(mounted.drives().size(), 1 + std::min<qsizetype>(volumes.size(), 23));
    EXPECT_EQ(mounted.drives()[0].hostPath, u"/c"_s);
    EXPECT_EQ(mounted.drive(u'y') != nullptr, volumes.size() >= 22);

    DriveMap given = DriveMap::fromList(u"/c"_s, u"d=/backup"_s);
    // A map built from a list is left unchanged by a refresh.
    given.refreshMountedVolumes();
    ASSERT_EQ(given.drives().size(), 2);
    EXPECT_EQ(given.drive(u'd')->hostPath, u"/backup"_s);
}
