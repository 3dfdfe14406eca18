// The content documents on any bytes. The first line of the input is the
// keyword box, the rest a content file, stored as the file of April 2003 and
// as the file of the undated texts. Opening a row finds the first document
// of its title and date, the full-text search finds exactly the documents
// that hold every word in their upper-cased text, and a row made from a
// document's header is the same whether it is read from a short prefix or
// from the whole document.
#include "fuzz_targets.h"
#include "scratch_root.h"

#include "core/foundation/gbk.h"
#include "core/foundation/record_reader.h"
#include "core/lawdb/content_store.h"
#include "core/lawdb/digit_code.h"
#include "core/lawdb/full_text.h"
#include "core/lawdb/keywords.h"
#include "core/lawdb/law_browse.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int MaxDocuments = 64;

// The test of the full-text search as it is defined, without the matcher's
// shortcuts: every word occurs in the document's upper-cased text.
bool holdsEveryWord(const KeyWords &keyWords, QByteArrayView document)
{
    const QString upper = Gbk::decode(document).toUpper();
    for (const QString &word : keyWords.words())
        if (!upper.contains(word))
            return false;
    return true;
}

} // namespace

void Fuzz::lawDocument(QByteArrayView data)
{
    const qsizetype lineEnd = data.first(std::min<qsizetype>(data.size(), 201)).indexOf('\n');
    const QByteArrayView words = lineEnd >= 0 ? data.first(lineEnd) : QByteArrayView();
    const QByteArray content = (lineEnd >= 0 ? data.sliced(lineEnd + 1) : data).toByteArray();
    const KeyWords keyWords = UKeyWordsSet(Gbk::decode(words).trimmed());

    const ScratchRoot &root = ScratchRoot::instance();
    root.put(ContentFile(contentFileName(2003, 4)), content);
    root.put(ContentFile(contentFileName(0, 0)), content);
    const NoDateTexts undated = LoadClass789Contents(root.files());

    const FullTextMatcher matcher(keyWords);
    RecordReader reader(content);
    int matching = 0;
    int documents = 0;
    // The undated texts end at their first empty document, and entry 10000
    // is never looked at.
    int undatedMatching = 0;
    bool undatedEnded = false;
    QStringList rows;
    while (!reader.atEnd()) {
        const auto field = reader.nextField();
        if (!field)
            break;
        const QByteArrayView doc = field->bytes;
        ++documents;
        const bool matches = matcher.matches(doc);
        Fuzz::fuzzCheck(matches == holdsEveryWord(keyWords, doc),
                        "a document matches when it holds every word");
        matching += matches;
        undatedEnded = undatedEnded || doc.isEmpty() || documents >= NoDateTexts::Capacity;
        if (!undatedEnded)
            undatedMatching += matches;

        const QString text = Gbk::decode(doc);
        const QString row = fullTextRow(doc);
        Fuzz::fuzzCheck(row == fullTextRow(QStringView(text)),
                        "a row reads the same from the bytes as from the text");
        (void)documentTitle(text);
        (void)documentDate(text);
        if (documents <= MaxDocuments)
            rows.append(row);
    }

    // Every row opens: a document, a miss or a message, never more.
    for (const QString &row : rows) {
        const ShowResult dated =
            FindContents2(root.files(), undated, QString(u"2003-04-01  "_s + row.mid(10)));
        const ShowResult shown = FindContents2(root.files(), undated, row);
        const ShowResult plain = FindContents2(
            root.files(), undated, QString(u"0000-00-00  ()"_s + splitLawRow(row).title));
        for (const ShowResult *r : {&dated, &shown, &plain}) {
            if (r->kind == ShowResult::Kind::Document)
                Fuzz::fuzzCheck(r->text.endsWith(u"\r\n"_s),
                                "a shown document ends with a line end");
        }
    }

    // The full-text search of the one dated month finds the matching documents.
    const FullTextResult found =
        YearSearch2(root.files(), undated, keyWords, YearMode::After, 2003, 2003);
    Fuzz::fuzzCheck(found.rows.size() == std::min(matching, FullTextCapacity),
                    "the full-text search finds every matching document of the month");
    const FullTextResult before =
        YearSearch2(root.files(), undated, keyWords, YearMode::Before, 1876, 2003);
    Fuzz::fuzzCheck(before.rows.size() == undatedMatching,
                    "the search down to the oldest year ends with the matching undated texts");
}
