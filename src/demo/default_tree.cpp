/*
 * Locates a default install tree, copies its files onto drive c: of a DriveMap, and on a first
 * start fills an empty root from it before the demo install adds the rest. treeFiles turns each
 * host file into a system path, and puts the law index last. copyDefaultTree walks that list and
 * skips any file already on the drive. When the drive already has a law database, it also skips
 * the tree's law files. prepareFirstStart does nothing unless needsDemoInstall is true, and it
 * calls writeDemoInstall only when the copy succeeded.
 */
#include "demo/default_tree.h"

#include "core/foundation/atomic_file.h"
#include "core/foundation/install_paths.h"
#include "core/foundation/record_file.h"
#include "core/lawdb/favorites.h"
#include "core/lawdb/law_index.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Relative folder searched for both beside the program and under each data folder.
const QString TreeFolder = u"veridane/default"_s;

// The system path of a file of the tree, from its path relative to the
// tree's folder: "program files/quorix/x.txt" -> "c:\program files\quorix\x.txt".
QString systemPath(const QString &relative)
{
    // Works on a copy because replace changes the string in place; the letter case of the host
    // path is kept.
    return u"c:\\"_s + QString(relative).replace(u'/', u'\\');
}

// Drive paths compare without letter case, so every path test here goes through this.
bool samePath(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isLawIndex(const QString &path)
{
    return samePath(path, lawIndexPath());
}

// The content folder is matched as a prefix, so any file below it counts as part of the law
// database.
bool belongsToLawDatabase(const QString &path)
{
    return isLawIndex(path) || samePath(path, favoritesPath()) ||
           path.startsWith(InstallPaths::contentDir(), Qt::CaseInsensitive);
}

// The files of the tree as system paths, the law index last.
QStringList treeFiles(const QString &tree)
{
    QStringList paths;
    const QDir base(tree);
    QDirIterator it(tree, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(systemPath(base.relativeFilePath(it.next())));
    // Sorting gives a fixed order; the stable partition then moves only the law index to the end,
    // so [a, index, z] becomes [a, z, index].
    std::sort(paths.begin(), paths.end());
    std::stable_partition(paths.begin(), paths.end(),
                          [](const QString &p) { return !isLawIndex(p); });
    return paths;
}

QString parentFolder(const QString &path)
{
    // Keeps the trailing backslash: "c:\a\b.txt" gives "c:\a\"; a path with no backslash gives an
    // empty string.
    return path.left(path.lastIndexOf(u'\\') + 1);
}

} // namespace

QString findDefaultTree(const QString &programDir, const QStringList &dataDirs)
{
    // The folder beside the program wins over any data folder; cleanPath resolves the "..".
    const QString beside = QDir(programDir).filePath(u"../share/"_s + TreeFolder);
    if (QFileInfo(beside).isDir())
        return QDir::cleanPath(beside);
    for (const QString &dir : dataDirs) {
        const QString candidate = QDir(dir).filePath(TreeFolder);
        if (QFileInfo(candidate).isDir())
            return QDir::cleanPath(candidate);
    }
    return {};
}

DefaultTreeResult copyDefaultTree(const DriveMap &drives, const QString &tree)
{
    DefaultTreeResult result;
    const RecordFile files(drives);
    if (!QFileInfo(tree).isDir()) {
        result.failure = FileResult::failure(FileResult::Error::NotFound, tree).message();
        return result;
    }
    // Decided once before the loop, so law files copied earlier in this run cannot make later ones
    // look present.
    result.lawsKept = lawDatabasePresent(drives);
    const QDir base(tree);
    for (const QString &path : treeFiles(tree)) {
        // A file already there is kept as it is, even when its content differs from the tree's.
        if (files.exists(path) || (result.lawsKept && belongsToLawDatabase(path))) {
            ++result.kept;
            continue;
        }
        // Drops the "c:\" that systemPath added and turns the slashes back, giving the file's host
        // path inside the tree.
        const QString source = base.filePath(path.sliced(3).replace(u'\\', u'/'));
        FileResult r = files.makeDirectory(parentFolder(path));
        if (r)
            r = AtomicFile::copy(source, files.hostPath(path));
        // Files copied so far stay; because the index comes last, a stop here never leaves a
        // copied index.
        if (!r) {
            result.failure = r.message();
            return result;
        }
        ++result.copied;
    }
    return result;
}

FirstStartResult prepareFirstStart(const DriveMap &drives, const QString &tree, QDate today)
{
    FirstStartResult result;
    if (!needsDemoInstall(drives))
        return result;
    result.made = true;
    // An empty tree means none was found; writeDemoInstall then writes the whole demo.
    if (!tree.isEmpty()) {
        result.copied = copyDefaultTree(drives, tree);
        // After a failed copy the demo install is not run; the failure reaches the caller through
        // copied.
        if (!result.copied.ok())
            return result;
    }
    DemoInstallOptions options;
    options.today = today;
    result.demo = writeDemoInstall(drives, options);
    return result;
}
