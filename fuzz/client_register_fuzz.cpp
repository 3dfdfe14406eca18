// The client register loader on any bytes: the register holds at most 10000
// rows, each with a name; what it cannot hold is kept as bytes; and a
// register written back from what was read loads again as the same rows
// and the same kept bytes, so that a save never loses a record.
#include "fuzz_targets.h"

#include "core/clients/client_names.h"
#include "core/clients/client_register.h"
#include "core/foundation/record_writer.h"

using namespace Qt::StringLiterals;

namespace {

// What a text reads back as once written: the ASCII double quote becomes
// the full-width one.
QString stored(QString text)
{
    return text.replace(u'"', QChar(0xFF02));
}

QByteArray written(const QList<ClientRecord> &rows, QByteArrayView rest)
{
    QByteArray out;
    for (const ClientRecord &r : rows) {
        const RecordValue values[] = {r.name, r.timestamp, r.category, r.text};
        out += RecordWriter::formatRecord(values, 4);
    }
    out += rest;
    return out;
}

} // namespace

void Fuzz::clientRegister(QByteArrayView data)
{
    const QByteArray bytes = data.toByteArray();
    const ClientsLoad load = LoadClients(bytes);
    const ClientRecords all = readClientRecords(bytes);
    const ClientReg &reg = load.reg;

    Fuzz::fuzzCheck(reg.count() <= ClientReg::Capacity, "at most 10000 rows");
    Fuzz::fuzzCheck(reg.mayRewrite(), "a register read from bytes may be written back");
    Fuzz::fuzzCheck(load.notice.has_value() == (all.rows.size() > ClientReg::Capacity),
                    "the limit message comes only when records follow the 10000th");
    Fuzz::fuzzCheck(reg.rows() == all.rows.first(std::min<qsizetype>(all.rows.size(), reg.count())),
                    "the register's rows are the first records");
    for (const ClientRecord &r : reg.rows()) {
        Fuzz::fuzzCheck(!r.name.isEmpty(), "every row has a name");
        (void)ValidFileName(r.name);
        if (const auto folder = clientFolderPath(r.name)) {
            Fuzz::fuzzCheck(isClientFolderName(r.name), "only a folder name gets a folder");
            const QString inside = folder->mid(clientsDirectory().size());
            Fuzz::fuzzCheck(!inside.contains(u'\\') && !inside.contains(u'/') && inside != u".."_s,
                            "a client's folder lies directly in the clients folder");
        }
    }

    // Written back as a save writes it, and loaded again.
    const QByteArray again = written(reg.rows(), reg.rest());
    const ClientsLoad reloaded = LoadClients(again);
    Fuzz::fuzzCheck(reloaded.reg.count() == reg.count(), "a written register has as many rows");
    if (reloaded.reg.count() != reg.count())
        return;
    for (int k = 1; k <= reg.count(); ++k) {
        const ClientRecord &a = reg.row(k);
        const ClientRecord &b = reloaded.reg.row(k);
        Fuzz::fuzzCheck(b.name == stored(a.name) && b.timestamp == stored(a.timestamp) &&
                            b.category == stored(a.category) && b.text == stored(a.text),
                        "a written row reads back as the same row");
    }
    Fuzz::fuzzCheck(reloaded.reg.rest() == reg.rest(), "the bytes kept beyond the rows stay");
}
