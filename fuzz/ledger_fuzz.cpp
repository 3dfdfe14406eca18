// The ledger loader on any bytes: at most 10001 rows, the balance computed,
// what the table cannot hold kept as bytes; a ledger saved from what was
// read loads again as the same rows and kept bytes. The entry fields take
// the texts of the file as typed input.
#include "fuzz_targets.h"

#include "core/clients/ledger.h"
#include "core/foundation/record_writer.h"

using namespace Qt::StringLiterals;

namespace {

// The writer stores the ASCII double quote as the full-width one, so the expected text has that
// replacement made.
QString stored(QString text)
{
    return text.replace(u'"', QChar(0xFF02));
}

// The bytes SavePACC writes for the table.
QByteArray saved(const LedgerTable &table)
{
    // Rows are written until the first one with an empty amount; any rows after it are not saved,
    // and the kept bytes follow the rows.
    QByteArray out;
    for (const LedgerRow &r : table.rows) {
        if (r.amount.isEmpty())
            break;
        const RecordValue values[] = {r.currency, r.amount, r.date, r.note, r.fifth};
        out += RecordWriter::formatRecord(values, 5);
    }
    out += table.rest;
    return out;
}

// The table is taken by value, so what each typing changes stays in this copy; the formatters'
// results are dropped, as they only have to run on the file's texts with 2026 as the year.
void typeInto(LedgerTable table, const LedgerRow &row)
{
    (void)formatAmountEntry(filterAmountKeys(row.amount));
    (void)formatDateEntry(filterAmountKeys(row.date), 2026);
    (void)formatDateEntry(row.note, 2026);
    for (const QChar c : row.note.left(16))
        (void)FullWidthKey(gbkKeyCode(c));
    const LedgerEntry entry{row.amount, row.date, row.note};
    // A copy taken before the total, so a refused total can be checked against rows it left
    // unchanged.
    const LedgerTable before = table;
    const LedgerEntryError total = RefreshPAccount(table, row.currency, entry, 2026);
    if (total != LedgerEntryError::None)
        Fuzz::fuzzCheck(table.rows == before.rows, "a refused total leaves the ledger");
    // The payment is checked against the table as the total left it, which may already differ from
    // the loaded one.
    const LedgerTable beforePayment = table;
    const LedgerEntryError payment = enterPayment(table, row.currency, entry, std::nullopt, 2026);
    if (payment != LedgerEntryError::None)
        Fuzz::fuzzCheck(table.rows == beforePayment.rows, "a refused payment leaves the ledger");
    else
        Fuzz::fuzzCheck(table.rows.size() == beforePayment.rows.size() + 1,
                        "a payment adds one row");
    (void)DisplayPACC(table);
}

} // namespace

void Fuzz::ledger(QByteArrayView data)
{
    const LedgerLoad load = PACCLoad(data.toByteArray());
    const LedgerTable &table = load.table;
    Fuzz::fuzzCheck(table.rows.size() <= LedgerTable::Capacity, "at most 10001 rows");
    if (load.notice)
        Fuzz::fuzzCheck(table.isFull() && !table.rest.isEmpty(),
                        "the limit message comes only with records beyond the table");
    // Starts at 1: row 0 is the balance and may have no amount.
    for (qsizetype k = 1; k < table.rows.size(); ++k)
        Fuzz::fuzzCheck(!table.rows[k].amount.isEmpty(),
                        "every row after the balance has an amount");
    Fuzz::fuzzCheck(DisplayPACC(table).size() == table.rows.size(), "every row is listed");

    // The table is saved and loaded again; rows are compared only when the counts agree, and the
    // amount of row 0 is left out of the comparison.
    const LedgerLoad reloaded = PACCLoad(saved(table));
    Fuzz::fuzzCheck(reloaded.table.rows.size() == table.rows.size(),
                    "a saved ledger has as many rows");
    if (reloaded.table.rows.size() == table.rows.size()) {
        for (qsizetype k = 0; k < table.rows.size(); ++k) {
            const LedgerRow &a = table.rows[k];
            const LedgerRow &b = reloaded.table.rows[k];
            Fuzz::fuzzCheck(b.currency == stored(a.currency) && b.date == stored(a.date) &&
                                b.note == stored(a.note) && b.fifth == stored(a.fifth),
                            "a saved row reads back as the same row");
            Fuzz::fuzzCheck(k == 0 || b.amount == stored(a.amount), "a saved amount stays");
        }
    }
    Fuzz::fuzzCheck(reloaded.table.rest == table.rest, "the bytes kept beyond the rows stay");

    // Each of at most the first four rows is typed into its own copy of the loaded table.
    for (qsizetype k = 0; k < std::min<qsizetype>(table.rows.size(), 4); ++k)
        typeInto(table, table.rows[k]);
}
