/*
 * Splits a byte buffer into comma-separated fields and turns each field into a typed value.
 * nextField moves m_pos over one field and the separator that closes it, and records where the
 * field began so that line() can count line breaks up to that point when asked. toValue and
 * toInt16 interpret a RawField: a quoted field becomes decoded text, and an unquoted one is tried
 * as a number, then as a #...# literal, then as text. The read overloads and readRecord call
 * nextField and then one of these converters; readRecord keeps gathering fields until one ends the
 * record.
 */
#include "core/foundation/record_reader.h"

#include "core/foundation/gbk.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// Strips only spaces and tabs, from both ends, and returns a view of the same bytes without
// copying them.
QByteArrayView trimmedAscii(QByteArrayView v)
{
    while (!v.isEmpty() && (v.front() == ' ' || v.front() == '\t'))
        v = v.sliced(1);
    while (!v.isEmpty() && (v.back() == ' ' || v.back() == '\t'))
        v.chop(1);
    return v;
}

// A plain decimal number: optional sign, digits with an optional fraction,
// optional exponent.
bool isDecimalNumber(QByteArrayView v, bool *integral)
{
    qsizetype i = 0;
    const qsizetype n = v.size();
    if (i < n && (v[i] == '+' || v[i] == '-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && v[i] >= '0' && v[i] <= '9') {
        ++i;
        ++digits;
    }
    *integral = true;
    if (i < n && v[i] == '.') {
        *integral = false;
        ++i;
        while (i < n && v[i] >= '0' && v[i] <= '9') {
            ++i;
            ++digits;
        }
    }
    // Digits before and after the point count together, so ".5" and "5." pass, while a lone "." or
    // a bare sign fails.
    if (digits == 0)
        return false;
    // An exponent needs at least one digit: "1e" fails, while "1e-3" passes and is marked
    // non-integral.
    if (i < n && (v[i] == 'e' || v[i] == 'E')) {
        *integral = false;
        ++i;
        if (i < n && (v[i] == '+' || v[i] == '-'))
            ++i;
        qsizetype expDigits = 0;
        while (i < n && v[i] >= '0' && v[i] <= '9') {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    // Any byte left over, such as the second point in "1.2.3", makes the whole text fail.
    return i == n;
}

double parseDouble(QByteArrayView v)
{
    // std::from_chars does not take a leading '+', so it is dropped first; if parsing fails, d
    // keeps its 0.
    if (!v.isEmpty() && v.front() == '+')
        v = v.sliced(1);
    double d = 0;
    std::from_chars(v.data(), v.data() + v.size(), d);
    return d;
}

// The writer's "#...#" form of a truth value, null or date.
std::optional<RecordValue> hashValue(QByteArrayView inner)
{
    // The comparison ignores case, so "#true#" gives the same value as "#TRUE#".
    const QByteArray upper = inner.toByteArray().toUpper();
    if (upper == "TRUE")
        return RecordValue::boolean(true);
    if (upper == "FALSE")
        return RecordValue::boolean(false);
    if (upper == "NULL")
        return RecordValue::null();
    // Only the first ten characters are tried as a date, so "2020-01-31 10:00" still gives 31
    // January 2020 and the time part is dropped.
    const QDate date = QDate::fromString(
        QString::fromLatin1(inner.first(std::min<qsizetype>(10, inner.size()))), u"yyyy-MM-dd");
    if (date.isValid())
        return RecordValue::date(date);
    return std::nullopt;
}

} // namespace

RecordReader::RecordReader(QByteArray bytes)
    : m_bytes(std::move(bytes))
{}

bool RecordReader::atEnd() const
{
    for (qsizetype i = m_pos; i < m_bytes.size(); ++i) {
        const char c = m_bytes.at(i);
        // 0x1A counts as the end-of-file mark; atEnd only looks ahead and never moves m_pos.
        if (c != '\r' && c != '\n' && c != ' ' && c != '\t' && c != '\x1a')
            return false;
    }
    return true;
}

void RecordReader::skipLineEnd()
{
    // CR LF, a lone CR or a lone LF each count as one line end; of two LFs only the first is
    // consumed, so a blank line is left for the next field to read.
    if (m_pos < m_bytes.size() && m_bytes.at(m_pos) == '\r')
        ++m_pos;
    if (m_pos < m_bytes.size() && m_bytes.at(m_pos) == '\n')
        ++m_pos;
}

int RecordReader::line() const
{
    // Counted on demand: a line ends at LF, or at a CR not followed by LF.
    if (m_fieldStart < m_countedTo) {
        m_countedTo = 0;
        m_countedLines = 1;
    }
    const char *data = m_bytes.constData();
    for (qsizetype i = m_countedTo; i < m_fieldStart; ++i) {
        if (data[i] == '\n' ||
            (data[i] == '\r' && (i + 1 >= m_bytes.size() || data[i + 1] != '\n')))
            ++m_countedLines;
    }
    m_countedTo = m_fieldStart;
    return m_countedLines;
}

std::optional<RecordReader::RawField> RecordReader::nextField()
{
    const qsizetype size = m_bytes.size();
    if (m_pos >= size) {
        m_error = Error::PastEnd;
        return std::nullopt;
    }
    const char *data = m_bytes.constData();
    // Only spaces are skipped, not tabs; m_fieldStart then marks the field's first byte for
    // line().
    while (m_pos < size && data[m_pos] == ' ')
        ++m_pos;
    m_fieldStart = m_pos;

    RawField field;
    qsizetype end = m_pos;
    if (m_pos < size && data[m_pos] == '"') {
        field.quoted = true;
        const qsizetype start = m_pos + 1;
        // A quoted field ends at the very next quote, with no doubled-quote escape: "a""b", gives
        // a, and the rest up to the comma is skipped.
        const void *quote = std::memchr(data + start, '"', size_t(size - start));
        const qsizetype close = quote ? static_cast<const char *>(quote) - data : size;
        field.bytes = QByteArrayView(data + start, close - start);
        // With no closing quote the field runs to the end of the bytes and is flagged unclosed.
        field.unclosed = close == size;
        end = close < size ? close + 1 : size;
    } else {
        const qsizetype start = m_pos;
        while (end < size && data[end] != ',' && !isLineEnd(data[end]))
            ++end;
        field.bytes = QByteArrayView(data + start, end - start);
    }
    // Skip to the comma or line end that closes the field.
    while (end < size && data[end] != ',' && !isLineEnd(data[end]))
        ++end;
    m_pos = end;
    // Running out of bytes also ends the record, so a last line with no line end still closes its
    // record.
    if (m_pos >= size) {
        field.endsRecord = true;
    } else if (data[m_pos] == ',') {
        // The comma is consumed; in "a,\r\n" the next call finds the line end at once and returns
        // an empty field that ends the record.
        ++m_pos;
    } else {
        field.endsRecord = true;
        skipLineEnd();
    }
    return field;
}

RecordValue RecordReader::toValue(const RawField &field)
{
    // Quoted bytes are decoded as they stand, untrimmed and never tried as a number, so a quoted
    // 12 stays text.
    if (field.quoted)
        return RecordValue(Gbk::decode(field.bytes));
    const QByteArrayView v = trimmedAscii(field.bytes);
    // An empty or blank unquoted field becomes a default RecordValue.
    if (v.isEmpty())
        return RecordValue();
    bool integral = false;
    if (isDecimalNumber(v, &integral)) {
        if (integral) {
            qint64 n = 0;
            // Integer from_chars accepts '-' but not '+', hence the slice.
            const QByteArrayView digits = v.front() == '+' ? v.sliced(1) : v;
            const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), n);
            // A whole number beyond qint64, such as 99999999999999999999, fails here and is read
            // as a double instead.
            if (r.ec == std::errc())
                return RecordValue(n);
        }
        return RecordValue(parseDouble(v));
    }
    // Example: #2021-05-04# becomes a date and #NULL# a null; a #...# that hashValue rejects falls
    // through to text.
    if (v.size() >= 2 && v.front() == '#' && v.back() == '#') {
        if (auto hv = hashValue(v.sliced(1, v.size() - 2)))
            return *hv;
    }
    // The fallback decodes the untrimmed bytes, so blanks around the text are kept.
    return RecordValue(Gbk::decode(field.bytes));
}

std::optional<qint16> RecordReader::toInt16(const RawField &field, Error *error)
{
    const QByteArrayView v = trimmedAscii(field.bytes);
    // An empty or blank field reads as 0 rather than failing.
    if (v.isEmpty())
        return qint16(0);
    bool integral = false;
    if (!isDecimalNumber(v, &integral)) {
        *error = Error::TypeMismatch;
        return std::nullopt;
    }
    // Whole numbers round half to even, as a conversion to a 16-bit integer does.
    const double d = std::nearbyint(parseDouble(v));
    // After rounding, 32767.4 passes as 32767, while 32767.5 becomes 32768 and is reported as
    // Overflow.
    if (d < std::numeric_limits<qint16>::min() || d > std::numeric_limits<qint16>::max()) {
        *error = Error::Overflow;
        return std::nullopt;
    }
    return qint16(d);
}

bool RecordReader::read(QString &target)
{
    const auto field = nextField();
    if (!field)
        return false;
    // Quoted or not, the field's bytes are decoded as they stand, with no trimming and no number
    // check.
    target = Gbk::decode(field->bytes);
    return true;
}

bool RecordReader::read(qint16 &target)
{
    const auto field = nextField();
    if (!field)
        return false;
    // On failure toInt16 writes straight into m_error, and target is assigned only on success.
    const auto value = toInt16(*field, &m_error);
    if (!value)
        return false;
    target = *value;
    return true;
}

bool RecordReader::read(RecordValue &target)
{
    const auto field = nextField();
    if (!field)
        return false;
    target = toValue(*field);
    return true;
}

std::optional<Record> RecordReader::readRecord()
{
    Record record;
    while (true) {
        const auto field = nextField();
        // Called at the end of the bytes, this gives nullopt rather than an empty record.
        if (!field)
            return record.isEmpty() ? std::nullopt : std::optional<Record>(record);
        record.append(toValue(*field));
        if (field->endsRecord)
            return record;
    }
}
