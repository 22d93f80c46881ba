#include <gtest/gtest.h>

#include <QApplication>

// The dialogs run without a screen; QtKeychain's answers arrive through the application's event loop.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
