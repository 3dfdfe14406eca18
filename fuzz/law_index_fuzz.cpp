// The law index loader on any bytes, and the browse over what it loaded:
// the tables keep their limits and their year runs, and every range the
// browse computes lies inside the index.
#include "fuzz_targets.h"

#include "core/foundation/gbk.h"
#include "core/lawdb/keywords.h"
#include "core/lawdb/law_browse.h"
#include "core/lawdb/law_index.h"

using namespace Qt::StringLiterals;

namespace {

// Checks the limits, that the year runs begin at record 1 and climb strictly, that each run's
// first record has the run's year as the first four characters of its date, and that each record's
// joined text is its four fields in order.
void checkTables(const LawTables &tables)
{
    Fuzz::fuzzCheck(tables.count() <= LawTables::RecordCapacity, "at most 180000 records");
    Fuzz::fuzzCheck(tables.YearIndex.size() <= LawTables::YearCapacity, "at most 1000 year runs");
    Fuzz::fuzzCheck(tables.count() == 0 ||
                        (!tables.YearIndex.isEmpty() && tables.YearIndex.front().first == 1),
                    "the first year run starts at record 1");
    // Starting at 0 lets the first run begin at 1; the strict > refuses two runs on the same
    // record.
    int previous = 0;
    for (const YearIndexEntry &e : tables.YearIndex) {
        Fuzz::fuzzCheck(e.first > previous && e.first <= tables.count(),
                        "year runs start inside the index, in order");
        Fuzz::fuzzCheck(tables.record(e.first).date().left(4) == e.year,
                        "a year run starts at a record of its year");
        previous = e.first;
    }
    for (int i = 1; i <= tables.count(); ++i) {
        const LawRecord &r = tables.record(i);
        Fuzz::fuzzCheck(r.joined() == r.title() + r.date() + r.org() + r.validity(),
                        "a record's joined text is its four fields");
    }
}

// For both year modes the range starts at the out-of-index values -5 and -5; its bounds are
// checked only when the outcome is Set, and the listing runs in every case, so an unset range must
// not make Index2Find fail either.
void browse(const LawTables &tables, const KeyWords &keyWords, int year)
{
    for (const YearMode mode : {YearMode::Before, YearMode::After}) {
        BrowseRange range{-5, -5};
        const RangeOutcome outcome = BeginNoEndNoIndex2(tables, year, mode, range);
        if (outcome == RangeOutcome::Set) {
            Fuzz::fuzzCheck(range.BeginNo >= 1, "a range starts at record 1 or later");
            Fuzz::fuzzCheck(range.EndNo <= tables.count(), "a range ends inside the index");
        }
        // Each range is listed for categories 10 and 3; without keywords the last argument is
        // true.
        for (const int category : {10, 3}) {
            const QStringList rows =
                Index2Find(tables, range, category, keyWords, keyWords.isEmpty());
            // Only the first page of the sorted rows is split, which keeps a large index quick to
            // check.
            for (const QString &row : pageOf(sortedForDisplay(rows), 1)) {
                const LawRowParts parts = splitLawRow(row);
                Fuzz::fuzzCheck(parts.date.size() <= 10,
                                "a row's date is its first ten characters");
            }
        }
    }
}

} // namespace

void Fuzz::lawIndex(QByteArrayView data)
{
    const LawTables tables = LoadIndex2(data.toByteArray());
    checkTables(tables);

    // Browse the years the index names, and one it cannot hold; the words
    // come from the first record's title.
    const KeyWords keyWords =
        tables.count() > 0 ? UKeyWordsSet(tables.record(1).title().left(12)) : KeyWords{};
    // Four fixed years plus comboYear of at most the first three year runs: an index with five
    // runs gives seven years.
    QList<int> years = {0, 1875, 2003, 99999};
    for (const YearIndexEntry &e :
         tables.YearIndex.first(std::min<qsizetype>(tables.YearIndex.size(), 3)))
        years.append(comboYear(e.year));
    for (const int year : years)
        browse(tables, keyWords, year);
}
