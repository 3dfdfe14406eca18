/*
 * Keeps the fixed table of fuzz targets, looked up by name, and the one failure handler behind
 * fuzzCheck. A passed rule returns at once; a broken one goes to the handler once
 * setFailureHandler has set one, and otherwise prints the rule and aborts.
 */
#include "fuzz_targets.h"

#include <cstdio>
#include <cstdlib>

namespace Fuzz {

namespace {

std::function<void(const char *)> &failureHandler()
{
    // A function-local static, so it exists on first use whatever the order of static setup; it
    // stays empty until setFailureHandler is called.
    static std::function<void(const char *)> handler;
    return handler;
}

} // namespace

const QList<Target> &targets()
{
    static const QList<Target> all = {
        {"record_reader", &recordReader},
        {"law_index", &lawIndex},
        {"law_document", &lawDocument},
        {"client_register", &clientRegister},
        {"ledger", &ledger},
        {"calendar", &calendar},
        {"rtf", &rtf},
        {"tables", &tables},
    };
    return all;
}

const Target *target(QStringView name)
{
    // A linear walk in table order; a name no target has gives nullptr.
    for (const Target &t : targets())
        if (name == QLatin1StringView(t.name))
            return &t;
    return nullptr;
}

void fuzzCheck(bool ok, const char *rule)
{
    if (ok)
        return;
    // With a handler set, the target goes on running after the broken rule once the handler
    // returns.
    if (failureHandler()) {
        failureHandler()(rule);
        return;
    }
    std::fprintf(stderr, "fuzz: broken rule: %s\n", rule);
    std::abort();
}

void setFailureHandler(std::function<void(const char *rule)> handler)
{
    // Passing an empty function brings back the default of printing and aborting.
    failureHandler() = std::move(handler);
}

} // namespace Fuzz
