#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>

// The fuzz targets: one per kind of input the program reads from files that
// a user, a backup drive or a damaged disk can hand it. Each takes any bytes
// and must neither crash, hang nor break the rules its format promises
// (checked with fuzzCheck). libFuzzer runs them in the fuzz build
// (scripts/fuzz); the test suite runs the seed corpora and every input a
// fuzzer once found through them.
namespace Fuzz {

struct Target {
    const char *name;
    void (*run)(QByteArrayView data);
};

// Every target, in a fixed order.
const QList<Target> &targets();
const Target *target(QStringView name);

// A broken rule: by default the message goes to standard error and the
// process aborts, which libFuzzer reports as a finding with its input.
void fuzzCheck(bool ok, const char *rule);
void setFailureHandler(std::function<void(const char *rule)> handler);

void recordReader(QByteArrayView data);
void lawIndex(QByteArrayView data);
void lawDocument(QByteArrayView data);
void clientRegister(QByteArrayView data);
void ledger(QByteArrayView data);
void calendar(QByteArrayView data);
void rtf(QByteArrayView data);
void tables(QByteArrayView data);

} // namespace Fuzz
