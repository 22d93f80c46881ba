#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    // Without a display by default; a screenshot run under Xvfb sets QT_QPA_PLATFORM=xcb itself.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
