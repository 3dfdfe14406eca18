// The smaller tables on any bytes, the same bytes standing for each of them:
// the directory, its category names, the favourites, the hint table and the
// official-website tables. The searches keep their limits; deleting a
// favourite leaves out exactly the records of its title and keeps every
// other one, and adding one appends it.
#include "fuzz_targets.h"
#include "scratch_root.h"

#include "core/directory/comcodes.h"
#include "core/foundation/install_paths.h"
#include "core/help/help_list.h"
#include "core/lawdb/favorites.h"
#include "core/lawdb/gov_urls.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Both the expected list and the read-back list pass through this, so the comparison after a
// delete does not depend on whether a field's ASCII double quotes come back as they were or as
// U+FF02.
QString stored(QString text)
{
    return text.replace(u'"', QChar(0xFF02));
}

Favorite storedFavorite(const Favorite &f)
{
    // Applies the quote mapping to all three fields, so two favourites compare equal exactly when
    // their mapped date, title and reserved texts match.
    return {stored(f.date), stored(f.title), stored(f.reserved)};
}

// Writes the same bytes as both the directory file and ClassV.txt, so the category-name reader and
// the search see the same input.
void directory(const ScratchRoot &root, const QByteArray &bytes)
{
    root.put(comCodesPath(), bytes);
    root.put(directoryFolder() + u"ClassV.txt"_s, bytes);
    const QStringList captions = directoryCategoryCaptions();
    const std::optional<QStringList> names = ClassVNames(root.files());
    // ClassVNames must give a value for any bytes, and that value holds no more than five names.
    Fuzz::fuzzCheck(names && names->size() <= 5, "at most five category names");
    // Each of the ten categories is searched once. The caption comes from captions.value(category
    // - 1), which is an empty string when fewer captions exist. The keywords come from the first
    // six bytes decoded as UTF-8.
    for (int category = 1; category <= 10; ++category) {
        ComCodesQuery query;
        query.Category = category;
        query.keyword = directoryCategoryKeyword(category, captions.value(category - 1));
        query.keyWords = UKeyWordsSet(QString::fromUtf8(bytes.left(6)));
        query.keywordBoxBlank = query.keyWords.isEmpty();
        // Only category 4 carries a subclass, picked by the input length: 20 bytes gives 20 % 13 =
        // 7, and value() yields an empty string when the list is shorter.
        if (category == 4)
            query.subclass = websiteSubclasses().value(bytes.size() % 13);
        const ComCodesResult found = FindComCodes(root.files(), query);
        // The rows kept must equal the relevant count. That count may not pass the buffer size or
        // the total count.
        Fuzz::fuzzCheck(found.ListBuffer.size() == found.RelevantRecords &&
                            found.RelevantRecords <= DirectoryBufferRows &&
                            found.RelevantRecords <= found.TotalRecords,
                        "the directory keeps what it counts, at most 20000 rows");
    }
}

// Runs two checks on the same input: one delete, then, after the file is rewritten from the input,
// one add.
void favourites(const ScratchRoot &root, const QByteArray &bytes)
{
    root.put(favoritesPath(), bytes);
    const QList<Favorite> before = readFavorites(root.files());
    if (!before.isEmpty()) {
        // The middle record's title is the one deleted. With 5 records it is the one at index 2.
        const QString title = before[before.size() / 2].title;
        QList<Favorite> expected;
        int leftOut = 0;
        for (const Favorite &f : before) {
            // Titles are compared after trimming, so a title that differs only by surrounding
            // spaces counts as the same title and is expected to go too.
            if (f.title.trimmed() == title.trimmed())
                ++leftOut;
            else
                expected.append(storedFavorite(f));
        }
        // removed starts at -1, and leftOut is at least 1 because the chosen record matches
        // itself. A delete that never sets the count therefore fails the next check.
        int removed = -1;
        Fuzz::fuzzCheck(deleteFavorite(root.files(), title, &removed).ok(),
                        "a favourite is deleted");
        Fuzz::fuzzCheck(removed == leftOut, "every record of the title is left out");
        QList<Favorite> after;
        for (const Favorite &f : readFavorites(root.files()))
            after.append(storedFavorite(f));
        Fuzz::fuzzCheck(after == expected, "deleting a favourite keeps every other record");
    }

    // The delete rewrote the file, so the original bytes are put back before the add. This way
    // before describes the file the add starts from.
    root.put(favoritesPath(), bytes);
    bool added = false;
    const QString newTitle = u"2026-12-13  (有效)新的收藏"_s;
    Fuzz::fuzzCheck(addFavorite(root.files(), newTitle, QDate(2026, 12, 13), &added).ok(),
                    "a favourite is added");
    const QList<Favorite> grown = readFavorites(root.files());
    // Counts exact, untrimmed title matches, so only records of precisely newTitle are counted.
    const auto count = [&](const QList<Favorite> &list) {
        return std::count_if(list.begin(), list.end(),
                             [&](const Favorite &f) { return f.title == newTitle; });
    };
    // Checked only when addFavorite reports that it added. The file must then hold exactly one
    // more record, and that record has the new title.
    if (added)
        Fuzz::fuzzCheck(grown.size() == before.size() + 1 && count(grown) == count(before) + 1,
                        "an added favourite is read back, and every other one");
}

void hints(const ScratchRoot &root, const QByteArray &bytes)
{
    root.put(helpListPath(), bytes);
    const std::optional<QList<HelpHint>> table = readHelpList(root.files());
    // Once the file exists, readHelpList must give a table for any bytes.
    Fuzz::fuzzCheck(table.has_value(), "a hint table that is there is read");
    if (!table)
        return;
    // The results are discarded. These lookups run on the table for modules 1 to 3 with no
    // property checked.
    for (int module = 1; module <= 3; ++module) {
        (void)hintFor(*table, u"列表框", module);
        (void)hintRecord(*table, u"[类别1]", module);
    }
    (void)hasVersionNotes(*table);
    // The prefix is compared case-insensitively below, so a path in any letter case passes.
    const QString helpFolder = u"c:\\program files\\quorix\\help\\"_s;
    for (const HelpHint &h : *table) {
        const QString path = helpTextPath(h);
        // An empty path means the hint has no help text, and it is skipped.
        if (path.isEmpty())
            continue;
        // The rest after the folder prefix may hold no separator. Each help text must therefore
        // lie directly in the help folder, not below it.
        const QString name = path.mid(helpFolder.size());
        Fuzz::fuzzCheck(path.startsWith(helpFolder, Qt::CaseInsensitive) && !name.contains(u'\\') &&
                            !name.contains(u'/'),
                        "a help text lies in the help folder");
    }
}

void officialWebsites(const ScratchRoot &root, const QByteArray &bytes)
{
    root.put(govUrlsPath(), bytes);
    root.put(placesPath(), bytes);
    root.put(sectorsPath(), bytes);
    // A fixed title, issuer and date lead the pane. Up to 64 input bytes, decoded as UTF-8,
    // follow, so the search sees both a known law and arbitrary text.
    const QString pane = u"【标    题】   北京市物业管理办法\r\n【颁布单位】   北京市人民政府\r\n"
                         u"【颁布日期】   2003-4-20\r\n"_s +
                         QString::fromUtf8(bytes.left(64));
    const GovUrlSearch search = ToURLGov(root.files(), pane);
    Fuzz::fuzzCheck(search.sites.size() <= GovSitesCapacity, "at most 20 websites");
    QStringList urls;
    for (const GovSite &site : search.sites)
        urls.append(site.url);
    // removeDuplicates returns how many entries it dropped, so 0 means no address appears twice
    // among the sites.
    Fuzz::fuzzCheck(urls.removeDuplicates() == 0, "each address is offered once");
}

} // namespace

void Fuzz::tables(QByteArrayView data)
{
    // Copies the view once into an owned array. Each of the four targets below writes its own
    // files from it before reading, so their order does not change what each one sees.
    const QByteArray bytes = data.toByteArray();
    const ScratchRoot &root = ScratchRoot::instance();
    directory(root, bytes);
    favourites(root, bytes);
    hints(root, bytes);
    officialWebsites(root, bytes);
}
