#include "private_mounts.h"

#include <QApplication>

#include <gmock/gmock.h>

// The main of the fault tests: the mount namespace first, while the process
// has one thread, then a QApplication and GoogleTest as in every window test.
int main(int argc, char **argv)
{
    PrivateMounts::enter();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
