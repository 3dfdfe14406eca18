// Every fuzz target over its seed corpus and over every input a fuzzer once
// found (tests/data/fuzz/<target>/): none may crash, hang or break a rule
// of its format again. Under scripts/test --sanitize this runs with the
// sanitizers, as the fuzzer did.
#include "fuzz_targets.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList inputsOf(const QString &folder)
{
    QStringList paths;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
        paths.append(dir.filePath(name));
    return paths;
}

class FuzzInputs : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        Fuzz::setFailureHandler([this](const char *rule) {
            ADD_FAILURE() << current.toStdString() << ": broken rule: " << rule;
        });
    }
    void TearDown() override { Fuzz::setFailureHandler({}); }

    void runAll(const Fuzz::Target &target, const QStringList &paths)
    {
        for (const QString &path : paths) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            const QByteArray bytes = file.readAll();
            current = path;
            target.run(bytes);
        }
    }

    QString current;
};

} // namespace

TEST_P(FuzzInputs, SeedsAndFoundInputsKeepEveryRule)
{
    const QString name = QString::fromLatin1(GetParam());
    const Fuzz::Target *target = Fuzz::target(name);
    ASSERT_NE(target, nullptr);
    const QStringList seeds = inputsOf(QString::fromUtf16(VERIDANE_FUZZ_CORPUS_DIR) + u'/' + name);
    EXPECT_FALSE(seeds.isEmpty()) << "every target has a seed corpus";
    runAll(*target, seeds);
    runAll(*target, inputsOf(QString::fromUtf16(VERIDANE_TEST_DATA_DIR) + u"/fuzz/"_s + name));
}

static std::vector<const char *> targetNames()
{
    std::vector<const char *> names;
    for (const Fuzz::Target &t : Fuzz::targets())
        names.push_back(t.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzInputs, ::testing::ValuesIn(targetNames()),
                         [](const ::testing::TestParamInfo<const char *> &param) {
                             return std::string(param.param);
                         });
