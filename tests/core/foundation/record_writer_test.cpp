/*
 * Checks RecordWriter, which formats values as comma-separated code page 936 records and writes
 * them to a file when commit() is called. Formatting alone goes through the static formatRecord().
 * File tests build a writer on a path with a Replace or Append mode, queue records with write() or
 * raw bytes with writeBytes(), then call commit() and check its FileResult. Reading the output
 * back through RecordReader ties the writer's rules to the reader's. Failure tests run commit()
 * inside helpers that cap the file size or make the folder read-only, then check the file on disk.
 */
#include "core/foundation/record_writer.h"

#include "core/foundation/gbk.h"
#include "core/foundation/record_reader.h"
#include "support/failing_writes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray format(std::initializer_list<RecordValue> values)
{
    // Wraps the pointer-and-count form of formatRecord() so that cases can list values inline.
    return RecordWriter::formatRecord(values.begin(), qsizetype(values.size()));
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty bytes, so a missing file and an empty one
    // compare alike.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // An ASSERT in a void helper returns only from the helper, so the calling test goes on even if
    // the file was not made.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

TEST(RecordWriter, WritesValuesByTheRules)
{
    // Numbers are plain decimal with no exponent: 2.0 gives 2 and 1 << 40 gives all thirteen
    // digits. An Empty value writes nothing between the commas, while an empty QString writes two
    // quotes. Every record ends in CRLF, even one with no values.
    const struct {
        const char *rule;
        QByteArray written;
        QByteArray expected;
    } cases[] = {
        {"a text with a comma, then 0", format({u"a,b"_s, 0}), "\"a,b\",0\r\n"},
        {"numbers in plain decimal", format({12, -7, 1.5, 0.1, qint64(1) << 40, 2.0}),
         "12,-7,1.5,0.1,1099511627776,2\r\n"},
        {"an empty value is nothing", format({RecordValue(), u"x"_s, RecordValue()}),
         ",\"x\",\r\n"},
        {"an empty text is two quotes", format({QString()}), "\"\"\r\n"},
        {"line breaks are written as they are", format({u"a\r\nb"_s}), "\"a\r\nb\"\r\n"},
        {"Chinese in code page 936", format({u"中国"_s}), "\"\xD6\xD0\xB9\xFA\"\r\n"},
        {"hash forms",
         format({RecordValue::boolean(true), RecordValue::date(QDate(2003, 8, 22)),
                 RecordValue::null()}),
         "#TRUE#,#2003-08-22#,#NULL#\r\n"},
        {"no values is an empty line", RecordWriter::formatRecord(nullptr, 0), "\r\n"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.written, c.expected) << c.rule;
}

TEST(RecordWriter, DoubleQuoteInTextIsStoredAsFullWidthQuote)
{
    const QByteArray bytes = format({u"他说\"好\"。"_s, 5, u"next"_s});
    // The writer stores a double quote inside text as the full-width quote, whose encoded bytes
    // this looks for; only four ASCII quotes remain, the ones around the two text fields.
    EXPECT_TRUE(bytes.contains("\xA3\xA2"));
    EXPECT_EQ(bytes.count('"'), 4);

    RecordReader reader(bytes);
    const auto record = reader.readRecord();
    ASSERT_TRUE(record);
    ASSERT_EQ(record->size(), 3);
    // The text reads back with the full-width quote, so this round trip does not bring back the
    // ASCII quote.
    EXPECT_EQ((*record)[0].toText(), u"他说＂好＂。"_s);
    EXPECT_EQ((*record)[1].toInteger(), 5);
    EXPECT_EQ((*record)[2].toText(), u"next"_s);
}

TEST(RecordWriter, RecordsReadBackAsWritten)
{
    // The records cover a comma and a line break inside text, an Empty value beside an empty
    // string, private-use characters, a character beyond the Basic Multilingual Plane,
    // backslashes, a boolean and a date, so the list must compare equal after a write and a read.
    const QList<Record> records = {
        {u"法律,法规"_s, 0},
        {u"多行\r\n文本"_s, 3.25, RecordValue(), u""_s},
        {QString(QChar(0xE49B)) + QChar(0xE492), -32768},
        {QString::fromUcs4(U"\U0002A700 outside") + u"\\back\\slash"_s},
        {RecordValue::boolean(false), RecordValue::date(QDate(2026, 12, 10))},
    };
    QByteArray bytes;
    for (const Record &r : records)
        bytes += RecordWriter::formatRecord(r.constData(), r.size());
    RecordReader reader(bytes);
    QList<Record> back;
    while (!reader.atEnd())
        back += *reader.readRecord();
    EXPECT_EQ(back, records);
}

TEST(RecordWriter, WritingReplacesAndAppendingAdds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"f.txt"_s);
    writeFile(path, "\"old\",1\r\n\"old\",2\r\n");

    // Replace drops both old records; Append then adds after the bytes already there; Append on a
    // missing file creates it.
    RecordWriter w(path, RecordWriter::Mode::Replace);
    w.write({u"new"_s, 1});
    ASSERT_TRUE(w.commit().ok());
    EXPECT_EQ(fileBytes(path), "\"new\",1\r\n");

    RecordWriter a(path, RecordWriter::Mode::Append);
    a.write({u"more"_s, 2});
    ASSERT_TRUE(a.commit().ok());
    EXPECT_EQ(fileBytes(path), "\"new\",1\r\n\"more\",2\r\n");

    const QString fresh = dir.filePath(u"fresh.txt"_s);
    RecordWriter c(fresh, RecordWriter::Mode::Append);
    c.write({u"first"_s});
    ASSERT_TRUE(c.commit().ok());
    EXPECT_EQ(fileBytes(fresh), "\"first\"\r\n");
}

TEST(RecordWriter, CarriedOverBytesStandAsTheyAre)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"f.txt"_s);
    // Bytes taken from another file: a record of another shape, a field that
    // is no valid code page 936 and no line end at the end.
    const QByteArray kept = "\"a\",\"b\",7\r\n\"\x81\x20\",\"x\"";
    RecordWriter w(path, RecordWriter::Mode::Replace);
    w.write({u"new"_s, 1});
    // writeBytes() adds the bytes after the formatted record exactly as given, with no re-encoding
    // and no line end added.
    w.writeBytes(kept);
    ASSERT_TRUE(w.commit().ok());
    EXPECT_EQ(fileBytes(path), "\"new\",1\r\n" + kept);
}

TEST(RecordWriter, FailedRewriteLeavesTheOldFileWhole)
{
    QTemporaryDir dir;
    const QByteArray old = "\"keep\",1\r\n\"me\",2\r\n";
    const QString path = dir.filePath(u"register.txt"_s);
    writeFile(path, old);

    RecordWriter w(path, RecordWriter::Mode::Replace);
    // 2000 records of code page 936 text come to well over 4096 bytes, so the write fails part way
    // through.
    for (int i = 0; i < 2000; ++i)
        w.write({u"客户"_s + QString::number(i), i});

    // The disk fills up part way through the write.
    const FileResult full = withFileSizeLimit(4096, [&] { return w.commit(); });
    EXPECT_EQ(full.error, FileResult::Error::WriteFailed);
    EXPECT_FALSE(full.message().isEmpty());
    EXPECT_EQ(fileBytes(path), old);
    // No file is left beside the old one, so a failed rewrite leaves no partial or temporary file
    // behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"register.txt"_s});

    // The folder is read-only.
    const FileResult readOnly = inReadOnlyFolder(dir.path(), [&] { return w.commit(); });
    EXPECT_EQ(readOnly.error, FileResult::Error::WriteFailed);
    EXPECT_EQ(fileBytes(path), old);

    // The folder does not exist.
    RecordWriter missing(dir.filePath(u"no/such/folder/f.txt"_s), RecordWriter::Mode::Replace);
    missing.write({u"x"_s});
    EXPECT_EQ(missing.commit().error, FileResult::Error::WriteFailed);
}

TEST(RecordWriter, FailedAppendCutsTheFileBack)
{
    QTemporaryDir dir;
    const QByteArray old = "\"a\",1\r\n";
    const QString path = dir.filePath(u"log.txt"_s);
    writeFile(path, old);

    RecordWriter w(path, RecordWriter::Mode::Append);
    for (int i = 0; i < 1000; ++i)
        w.write({u"line"_s, i});
    // 1000 records are far over 2048 bytes; after the failed append the file must hold exactly its
    // old bytes again.
    const FileResult r = withFileSizeLimit(2048, [&] { return w.commit(); });
    EXPECT_EQ(r.error, FileResult::Error::WriteFailed);
    EXPECT_EQ(fileBytes(path), old);
}

namespace {

// The records of a file of `fields` fields each, as their texts, up to the
// first one that cannot be read whole: a field missing, or a quote that the
// file never closes.
QList<QStringList> recordsOf(const QByteArray &bytes, int fields)
{
    QList<QStringList> out;
    RecordReader reader(bytes);
    // Fields are counted across lines, so two records on one line, or one record spread over
    // several lines, both read as records of `fields` fields.
    while (!reader.atEnd()) {
        QStringList record;
        for (int i = 0; i < fields; ++i) {
            const auto field = reader.nextField();
            if (!field || field->unclosed)
                return out;
            record.append(Gbk::decode(field->bytes));
        }
        out.append(record);
    }
    return out;
}

} // namespace

TEST(RecordWriter, AppendedRecordsReadBackWhateverTheFileEndsWith)
{
    const QList<QStringList> one = {{u"甲"_s, u"1"_s, u""_s}};
    const QList<QStringList> two = {{u"甲"_s, u"1"_s, u""_s}, {u"乙"_s, u"2"_s, u"x"_s}};
    const struct {
        const char *end;
        QByteArray old;
        QList<QStringList> before; // the records read before the append
        QByteArray kept;           // bytes that must still end the file
    } cases[] = {
        {"a line end", "\"甲\",\"1\",\"\"\r\n", one, ""},
        {"no line end", "\"甲\",\"1\",\"\"", one, ""},
        {"a last field left out at the end", "\"甲\",\"1\",", {}, "\"甲\",\"1\","},
        {"a blank line", "\"甲\",\"1\",\"\"\r\n\r\n", one, "\r\n\r\n"},
        {"blanks and tabs", "\"甲\",\"1\",\"\"\r\n \t ", one, ""},
        {"an end-of-file mark", "\"甲\",\"1\",\"\"\r\n\x1a", one, "\r\n\x1a"},
        {"a record cut off after a field", "\"甲\",\"1\",\"\"\r\n\"乙\",\"2", one, "\"乙\",\"2"},
        {"a quote never closed", "\"甲\",\"1\",\"\"\r\n\"乙\",\"2\",\"未完\r\n", one,
         "\"乙\",\"2\",\"未完\r\n"},
        {"two records on one line", "\"甲\",\"1\",\"\",\"乙\",\"2\",\"x\"", two, ""},
        {"a record ending in a comma", "\"甲\",\"1\",\"\",\"乙\",\"2\",\"x\",\r\n", two, ""},
        {"nothing", "", {}, ""},
        {"only blank lines", "\r\n\r\n", {}, "\r\n\r\n"},
    };
    // Each case writes the old file, checks what recordsOf() reads from it, appends one record and
    // then checks three things: the old records plus the new one read back, the unreadable tail
    // still ends the file, and the file did not shrink. For "a record cut off after a field" the
    // file ends in "乙","2, so the new record must go in before those bytes to be read and still
    // leave them last.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"f.txt"_s);
    for (const auto &c : cases) {
        // The cases are UTF-8 source text, converted here to code page 936 so that the file holds
        // the bytes the reader expects.
        const QByteArray old = Gbk::encode(QString::fromUtf8(c.old));
        const QByteArray kept = Gbk::encode(QString::fromUtf8(c.kept));
        writeFile(path, old);
        ASSERT_EQ(recordsOf(old, 3), c.before) << c.end;

        // The third argument is the number of fields in a record, three here as in recordsOf().
        RecordWriter w(path, RecordWriter::Mode::Append, 3);
        w.write({u"新"_s, u"3"_s, u""_s});
        ASSERT_TRUE(w.commit().ok()) << c.end;
        const QByteArray now = fileBytes(path);
        QList<QStringList> expected = c.before;
        expected.append({u"新"_s, u"3"_s, u""_s});
        EXPECT_EQ(recordsOf(now, 3), expected) << c.end << ": " << now.toStdString();
        EXPECT_TRUE(now.endsWith(kept)) << c.end << ": what could not be read stays at the end";
        EXPECT_TRUE(now.size() >= old.size()) << c.end << ": nothing is taken away";
    }
}

TEST(RecordWriter, AnAppendToAFileThatEndsWellOnlyAddsToIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"f.txt"_s);
    const QByteArray old = "\"a\",1\r\n\"b\",2\r\n";
    writeFile(path, old);
    RecordWriter w(path, RecordWriter::Mode::Append, 2);
    w.write({u"c"_s, 3});
    ASSERT_TRUE(w.commit().ok());
    // The file ends in a whole record and CRLF, so the old bytes stay as they are and the new
    // record follows at once.
    EXPECT_EQ(fileBytes(path), old + "\"c\",3\r\n");
}
