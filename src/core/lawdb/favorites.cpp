/*
 * Keeps a list of favourite titles in a record file of three fields per row (date, title,
 * reserved) in the law base directory. parse reads whole rows with RecordReader and keeps every
 * byte from the first row that fails to read as rest. addFavorite reads the list and skips a title
 * that is already present, then appends a new row; deleteFavorite rewrites the file without the
 * matching rows and copies rest after them unchanged.
 */
#include "core/lawdb/favorites.h"

#include "core/foundation/install_paths.h"
#include "core/foundation/record_file.h"

using namespace Qt::StringLiterals;

namespace {

struct FavoritesFile {
    QList<Favorite> rows;
    QByteArray rest; // from a record that could not be read whole on
};

FavoritesFile parse(const QByteArray &bytes)
{
    FavoritesFile file;
    RecordReader reader(bytes);
    while (!reader.atEnd()) {
        const qsizetype start = reader.position();
        Favorite f;
        // readFields stops at the first field that fails, so a short or unreadable row ends
        // parsing, and start lets rest begin at that row.
        if (!reader.readFields(f.date, f.title, f.reserved)) {
            file.rest = bytes.mid(start);
            break;
        }
        file.rows.append(std::move(f));
    }
    return file;
}

} // namespace

QString favoritesPath()
{
    return InstallPaths::installDir() + InstallPaths::lawbaseDir() + u"favorites.txt"_s;
}

QList<Favorite> readFavorites(const RecordFile &files)
{
    const auto bytes = files.readAll(favoritesPath());
    // A read failure gives an empty list instead of an error.
    return bytes ? parse(*bytes).rows : QList<Favorite>();
}

FileResult ensureFavoritesFile(const RecordFile &files)
{
    if (files.exists(favoritesPath()))
        return FileResult::success();
    return files.openForWriting(favoritesPath()).commit();
}

FileResult addFavorite(const RecordFile &files, const QString &title, QDate today, bool *added)
{
    *added = false;
    // Titles match here regardless of case and surrounding blanks.
    const QString key = title.trimmed().toUpper();
    for (const Favorite &f : readFavorites(files)) {
        if (f.title.trimmed().toUpper() == key)
            return FileResult::success();
    }
    // The count of 3 matches parse's three fields, so an append lands before a trailing row that
    // cannot be read whole.
    RecordWriter writer = files.openForAppending(favoritesPath(), 3);
    writer.write(
        {RecordValue(today.toString(u"yyyy-MM-dd"_s)), RecordValue(title), RecordValue(QString())});
    FileResult r = writer.commit();
    *added = r.ok();
    return r;
}

FileResult deleteFavorite(const RecordFile &files, const QString &title, int *removed)
{
    *removed = 0;
    FileResult read;
    const auto bytes = files.readAll(favoritesPath(), &read);
    if (!bytes)
        return read;
    const FavoritesFile file = parse(*bytes);
    // Unlike addFavorite, this match is case-sensitive; only blanks around the title are ignored.
    const QString key = title.trimmed();
    RecordWriter writer = files.openForWriting(favoritesPath());
    for (const Favorite &f : file.rows) {
        if (f.title.trimmed() == key) {
            ++*removed;
            continue;
        }
        writer.write({RecordValue(f.date), RecordValue(f.title), RecordValue(f.reserved)});
    }
    writer.writeBytes(file.rest);
    return writer.commit();
}
