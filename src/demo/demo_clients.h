#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class DriveMap;

// The sample clients of the demo install: a handful of invented clients, one
// or more in each category, stored through the same staging and SaveEdit as
// a record typed into the pane, each with its folder. Some records mention
// days of the month of `today` in the date forms the client search knows
// (today itself among them), some an e-mail address or a web address (in
// the example.com and example.org domains). Timestamps are `today` at fixed
// times of the morning, so the same `today` gives the same files.
//
// The first sample client's folder holds what a client's folder can hold:
// its photo (the company's logo, drawDemoClientLogo), two attachments (a
// rich-text contract and a GBK text) and a billing ledger "PACC.txt" with a
// total of 1000.00 and two payments, dated in the weeks before `today`.

struct DemoClientResult {
    int written = 0;   // clients stored
    int files = 0;     // files put into the first client's folder
    bool kept = false; // a register was there and was left as it was
    QString failure;   // why the clients are not all stored
    bool ok() const { return failure.isEmpty(); }
};

// The names of the sample clients, in register order.
QStringList demoClientNames();

// The files of the first sample client's folder, sorted by name.
QStringList demoClientFileNames();

// Writes the sample clients unless "clients\clients.txt" is there; with
// `overwrite` it replaces a register that is there by the samples (other
// client folders stay).
DemoClientResult writeDemoClients(const DriveMap &drives, QDate today, bool overwrite);
