// The record reader on any bytes: every way of reading takes the fields in
// order and ends; a record read and written again reads back as the same
// values.
#include "fuzz_targets.h"

#include "core/foundation/record_reader.h"
#include "core/foundation/record_writer.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// What a value reads back as once the writer has stored it: a text keeps
// its characters but for the ASCII double quote, which the writer stores as
// the full-width one; a number keeps its value.
bool readsBackAs(const RecordValue &back, const RecordValue &value)
{
    if (value.isText()) {
        QString text = value.toText();
        text.replace(u'"', QChar(0xFF02));
        return back.isText() && back.toText() == text;
    }
    if (value.isNumber()) {
        if (!back.isNumber())
            return false;
        const double a = value.toReal();
        const double b = back.toReal();
        return a == b || (std::isnan(a) && std::isnan(b));
    }
    return back == value;
}

void readRecords(const QByteArray &bytes)
{
    RecordReader reader(bytes);
    qsizetype last = -1;
    while (!reader.atEnd()) {
        Fuzz::fuzzCheck(reader.position() > last, "every record read moves on");
        last = reader.position();
        const std::optional<Record> record = reader.readRecord();
        if (!record)
            break;
        Fuzz::fuzzCheck(!record->isEmpty(), "a record holds at least one field");
        Fuzz::fuzzCheck(reader.line() >= 1, "lines count from 1");

        const QByteArray written = RecordWriter::formatRecord(record->constData(), record->size());
        RecordReader again(written);
        const std::optional<Record> back = again.readRecord();
        Fuzz::fuzzCheck(back && back->size() == record->size(),
                        "a written record reads back with as many fields");
        if (!back || back->size() != record->size())
            continue;
        for (qsizetype i = 0; i < record->size(); ++i)
            Fuzz::fuzzCheck(readsBackAs(back->at(i), record->at(i)),
                            "a written value reads back as the same value");
        Fuzz::fuzzCheck(again.atEnd(), "a written record is read whole");
    }
}

// Typed reads, as the loaders make them: the kinds of target follow the
// bytes of a small pattern taken from the input itself.
void readTyped(const QByteArray &bytes, QByteArrayView pattern)
{
    RecordReader reader(bytes);
    qsizetype i = 0;
    qsizetype last = -1;
    while (!reader.atEnd() && !pattern.isEmpty()) {
        Fuzz::fuzzCheck(reader.position() > last, "every field read moves on");
        last = reader.position();
        switch (static_cast<unsigned char>(pattern[i++ % pattern.size()]) % 3) {
        case 0: {
            QString text;
            if (!reader.read(text))
                return;
            break;
        }
        case 1: {
            qint16 number = 7;
            const bool ok = reader.read(number);
            if (!ok)
                Fuzz::fuzzCheck(number == 7 && reader.error() != RecordReader::Error::None,
                                "a failed read leaves the target and tells why");
            break;
        }
        case 2: {
            RecordValue value;
            if (!reader.read(value))
                return;
            break;
        }
        }
    }
    // Past the end every read fails.
    QString text;
    if (reader.position() >= bytes.size())
        Fuzz::fuzzCheck(!reader.read(text), "nothing is read past the end");
}

} // namespace

void Fuzz::recordReader(QByteArrayView data)
{
    const QByteArray bytes = data.toByteArray();
    readRecords(bytes);
    readTyped(bytes, data.first(std::min<qsizetype>(data.size(), 8)));
}
