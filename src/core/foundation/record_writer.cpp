/*
 * Collects formatted records in memory and puts them into the file on commit, either by replacing
 * the whole file or by appending. formatRecord joins appendValue's output for each value with
 * commas and ends it with CR LF. For an append, the existing file is read and appendPoint runs a
 * RecordReader over it to find where the last record that reads whole ends. The buffer goes in at
 * that point, preceded by CR LF when the last line is unfinished. If that point is the end of the
 * file the bytes are appended; otherwise the file is rewritten with the buffer spliced in.
 */
#include "core/foundation/record_writer.h"

#include "core/foundation/atomic_file.h"
#include "core/foundation/gbk.h"
#include "core/foundation/record_reader.h"

#include <QFile>

namespace {

constexpr char16_t FullWidthQuote = 0xFF02;

} // namespace

RecordWriter::RecordWriter(QString hostPath, Mode mode, int fieldsPerRecord)
    : m_hostPath(std::move(hostPath))
    , m_mode(mode)
    , m_fieldsPerRecord(fieldsPerRecord)
{}

void RecordWriter::appendValue(QByteArray &out, const RecordValue &value)
{
    switch (value.kind()) {
    case RecordValue::Kind::Empty:
        return;
    case RecordValue::Kind::Text: {
        QString text = value.toText();
        // The quote is swapped before encoding, so no byte inside the quoted field can close it
        // early.
        text.replace(QChar(u'"'), QChar(FullWidthQuote));
        out += '"';
        out += Gbk::encode(text);
        out += '"';
        return;
    }
    case RecordValue::Kind::Integer:
    case RecordValue::Kind::Real:
        out += value.toText().toLatin1();
        return;
    case RecordValue::Kind::Boolean:
        // These literals are the forms that the reader's #...# handling maps back to a boolean, a
        // date or null.
        out += value.toBoolean() ? "#TRUE#" : "#FALSE#";
        return;
    case RecordValue::Kind::Date:
        out += '#';
        out += value.toDate().toString(u"yyyy-MM-dd").toLatin1();
        out += '#';
        return;
    case RecordValue::Kind::Null:
        out += "#NULL#";
        return;
    }
}

QByteArray RecordWriter::formatRecord(const RecordValue *values, qsizetype count)
{
    QByteArray out;
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0)
            out += ',';
        appendValue(out, values[i]);
    }
    out += "\r\n";
    return out;
}

void RecordWriter::write(std::initializer_list<RecordValue> values)
{
    m_buffer += formatRecord(values.begin(), qsizetype(values.size()));
}

void RecordWriter::write(const Record &values)
{
    m_buffer += formatRecord(values.constData(), values.size());
}

void RecordWriter::writeBytes(QByteArrayView bytes)
{
    m_buffer += bytes;
}

FileResult RecordWriter::commit()
{
    if (m_mode == Mode::Replace)
        return AtomicFile::replace(m_hostPath, m_buffer);
    return append();
}

RecordWriter::AppendPoint RecordWriter::appendPoint(QByteArrayView bytes, int fieldsPerRecord)
{
    // fromRawData wraps the view's bytes without copying them, so those bytes must outlive data
    // and the reader built on it.
    const QByteArray data = QByteArray::fromRawData(bytes.data(), bytes.size());
    const auto endsLine = [&] {
        return data.isEmpty() || data.back() == '\n' || data.back() == '\r';
    };
    if (fieldsPerRecord <= 0)
        return {data.size(), !endsLine()};

    // The records as the loaders read them, field by field.
    RecordReader reader(data);
    while (!reader.atEnd()) {
        const qsizetype start = reader.position();
        // Each pass takes exactly fieldsPerRecord fields under the reader's stream rules, crossing
        // line ends where a line holds fewer.
        for (int i = 0; i < fieldsPerRecord; ++i) {
            const auto field = reader.nextField();
            const bool cutOff = !field || field->unclosed;
            // A record that cannot be read whole: the new records go before
            // it, where reading took everything up to a separator.
            if (cutOff)
                return {start, false};
        }
    }
    // Where the next record would begin: after the separator that ended the
    // last one. What follows (blank lines, an end-of-file mark) would be
    // read as fields of the new records, so it goes after them.
    const qsizetype next = reader.position();
    // Example with one field per record: "a\r\n\r\n" reads a and stops at position 3, so the new
    // records are inserted at 3, ahead of the blank line.
    if (next < data.size())
        return {next, false};
    // After a trailing comma, the appended bytes continue the current line with no CR LF put
    // before them.
    return {data.size(), !endsLine() && data.back() != ','};
}

FileResult RecordWriter::append()
{
    QFile file(m_hostPath);
    // When there is no file yet, the buffer alone is passed to AtomicFile::append, with no line
    // end before it.
    if (!file.exists())
        return AtomicFile::append(m_hostPath, m_buffer);
    if (!file.open(QIODevice::ReadOnly))
        return FileResult::failure(FileResult::Error::ReadFailed, m_hostPath, file.errorString());
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return FileResult::failure(FileResult::Error::ReadFailed, m_hostPath, file.errorString());
    file.close();

    const AppendPoint point = appendPoint(old, m_fieldsPerRecord);
    QByteArray added;
    if (point.newLine)
        added += "\r\n";
    added += m_buffer;
    // A plain append is used only when the point is the file's end; otherwise the tail from
    // point.at is moved after the new records by a whole-file replace.
    if (point.at == old.size())
        return AtomicFile::append(m_hostPath, added);
    return AtomicFile::replace(m_hostPath,
                               QByteArray(old.first(point.at) + added + old.sliced(point.at)));
}
