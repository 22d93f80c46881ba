#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    // No display needed; a run under Xvfb may choose xcb itself.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
