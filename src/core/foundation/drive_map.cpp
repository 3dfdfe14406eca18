/*
 * Turns drive-letter paths such as "c:\clients\x" into host paths. A DriveMap keeps a
 * letter-sorted list of drives, each a lower-case letter, a cleaned host folder and an optional
 * type, with c set to the system root when the map is made. The other drives come from the
 * VERIDANE_DRIVES list or, without one, from mounted volumes lettered from d. resolve maps the
 * letter, normalises the rest of the path and matches each component against the disk
 * case-insensitively.
 */
#include "core/foundation/drive_map.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QChar lowerLetter(QChar c)
{
    return c.toLower();
}

std::optional<DriveType> parseDriveType(QStringView text)
{
    const QString t = text.trimmed().toString().toLower();
    if (t == u"removable")
        return DriveType::Removable;
    if (t == u"fixed")
        return DriveType::Fixed;
    if (t == u"cdrom" || t == u"cd-rom")
        return DriveType::CdRom;
    return std::nullopt;
}

// The entry of `folder` that a component names, or nullopt if none does.
std::optional<QString> matchEntry(const QString &folder, const QString &component)
{
    // An exact match needs no listing. Example: component "pacc.txt" in a folder holding
    // "PACC.txt" misses here and is found in the sorted listing below. Sorting makes the pick
    // fixed when several entries differ only in case.
    if (QFileInfo::exists(folder + u'/' + component))
        return component;
    // A name without a letter that has another case (Chinese, digits) is
    // matched by its exact spelling alone: no need to read the folder, which
    // may hold thousands of client folders.
    if (component.toUpper() == component && component.toLower() == component)
        return std::nullopt;
    QDir dir(folder);
    QStringList entries = dir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    std::sort(entries.begin(), entries.end());
    for (const QString &entry : std::as_const(entries)) {
        if (entry.compare(component, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return std::nullopt;
}

} // namespace

DriveMap::DriveMap(const QString &systemRoot)
{
    setDrive(u'c', systemRoot, DriveType::Fixed);
}

void DriveMap::setDrive(QChar letter, const QString &hostPath, std::optional<DriveType> type)
{
    // Letters are stored in lower case, so "C" and "c" name one drive. An existing letter is
    // updated in place, and a new one is added with the list sorted again.
    const QChar l = lowerLetter(letter);
    QString path = QDir::cleanPath(hostPath);
    for (Drive &d : m_drives) {
        if (d.letter == l) {
            d.hostPath = path;
            d.type = type;
            return;
        }
    }
    m_drives.append({l, path, type});
    std::sort(m_drives.begin(), m_drives.end(),
              [](const Drive &a, const Drive &b) { return a.letter < b.letter; });
}

const DriveMap::Drive *DriveMap::drive(QChar letter) const
{
    const QChar l = lowerLetter(letter);
    for (const Drive &d : m_drives) {
        if (d.letter == l)
            return &d;
    }
    return nullptr;
}

QString DriveMap::systemRoot() const
{
    const Drive *c = drive(u'c');
    return c ? c->hostPath : QString();
}

bool DriveMap::isSystemPath(QStringView path)
{
    return path.size() >= 2 && path[1] == u':' && path[0].isLetter() && path[0].unicode() < 0x80;
}

QString DriveMap::resolve(const QString &path) const
{
    if (!isSystemPath(path))
        return path;
    // A letter no drive has resolves to an empty string, whereas a path without a drive letter was
    // returned unchanged above.
    const Drive *d = drive(path[0]);
    if (!d)
        return {};

    QStringList components;
    // Both backslash and slash separate components. "." is dropped, and ".." removes the last
    // component but never climbs above the drive's folder. Example: "c:\a\..\..\b" gives the
    // single component "b".
    for (QStringView part : QStringView(path).sliced(2).tokenize(u'\\')) {
        for (QStringView piece : part.tokenize(u'/', Qt::SkipEmptyParts)) {
            if (piece == u".")
                continue;
            if (piece == u"..") {
                if (!components.isEmpty())
                    components.removeLast();
                continue;
            }
            components.append(piece.toString());
        }
    }

    QString host = d->hostPath;
    bool onDisk = true;
    for (const QString &component : std::as_const(components)) {
        if (onDisk) {
            if (auto entry = matchEntry(host, component)) {
                host += u'/' + *entry;
                continue;
            }
            // Once a component is missing, nothing below it can exist, so the rest is appended as
            // written without reading the disk.
            onDisk = false;
        }
        host += u'/' + component;
    }
    return host;
}

DriveMap DriveMap::fromList(const QString &systemRoot, const QString &list, QStringList *warnings)
{
    DriveMap map(systemRoot);
    for (QStringView entry : QStringView(list).tokenize(u';', Qt::SkipEmptyParts)) {
        entry = entry.trimmed();
        if (entry.isEmpty())
            continue;
        const qsizetype eq = entry.indexOf(u'=');
        const QStringView letter = eq > 0 ? entry.left(eq).trimmed() : QStringView();
        QStringView rest = eq > 0 ? entry.sliced(eq + 1).trimmed() : QStringView();
        std::optional<DriveType> type;
        // A trailing ",type" is taken only when it parses as a type; otherwise the comma stays in
        // the path. So "e=/srv/x,fixed" gives Fixed, while "e=/a,b" gives the folder "/a,b".
        const qsizetype comma = rest.lastIndexOf(u',');
        if (comma >= 0) {
            type = parseDriveType(rest.sliced(comma + 1));
            if (type)
                rest = rest.left(comma).trimmed();
        }
        // Only a single ASCII letter other than c is accepted, since c is the system root. An
        // entry like "=x" fails too, because eq must be above 0.
        const bool letterOk = letter.size() == 1 && letter[0].isLetter() &&
                              letter[0].unicode() < 0x80 && lowerLetter(letter[0]) != u'c';
        if (!letterOk || rest.isEmpty()) {
            if (warnings)
                warnings->append(u"VERIDANE_DRIVES 中的驱动器无法使用: "_s + entry.toString());
            continue;
        }
        map.setDrive(letter[0], rest.toString(), type);
    }
    return map;
}

QStringList DriveMap::mountedVolumeFolders()
{
    QStringList folders;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        // Only volumes mounted under /media, /run/media or /mnt count, and sorting fixes which
        // letter each one gets.
        const bool under = root.startsWith(u"/media/") || root.startsWith(u"/run/media/") ||
                           root == u"/mnt" || root.startsWith(u"/mnt/");
        if (under && volume.isValid() && volume.isReady())
            folders.append(root);
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

DriveMap DriveMap::fromEnvironment(const QString &systemRoot, QStringList *warnings)
{
    const QString list = qEnvironmentVariable("VERIDANE_DRIVES");
    if (!list.trimmed().isEmpty())
        return fromList(systemRoot, list, warnings);
    DriveMap map(systemRoot);
    map.m_followsMounts = true;
    map.takeMountedVolumes(mountedVolumeFolders());
    return map;
}

void DriveMap::refreshMountedVolumes() const
{
    if (m_followsMounts)
        takeMountedVolumes(mountedVolumeFolders());
}

void DriveMap::takeMountedVolumes(const QStringList &folders) const
{
    // Every drive but c is dropped and the folders are lettered d to z in order, so at most 23 are
    // taken and their types stay unknown. This runs from const methods and changes m_drives in
    // place.
    m_drives.removeIf([](const Drive &d) { return d.letter != u'c'; });
    char16_t letter = u'd';
    for (const QString &folder : folders) {
        if (letter > u'z')
            break;
        m_drives.append({QChar(letter++), QDir::cleanPath(folder), std::nullopt});
    }
}

QString defaultSystemRoot(const QString &rootOption)
{
    // An explicit option wins over VERIDANE_ROOT, which wins over XDG_DATA_HOME (or
    // ~/.local/share) plus "/veridane/c". Relative paths are made absolute against the current
    // directory.
    if (!rootOption.isEmpty())
        return QDir::cleanPath(QDir::current().absoluteFilePath(rootOption));
    const QString env = qEnvironmentVariable("VERIDANE_ROOT");
    if (!env.isEmpty())
        return QDir::cleanPath(QDir::current().absoluteFilePath(env));
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty())
        data = QDir::homePath() + u"/.local/share"_s;
    return QDir::cleanPath(data + u"/veridane/c"_s);
}
