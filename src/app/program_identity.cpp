#include "app/program_identity.h"

#include <QApplication>
#include <QIcon>

void SetProgramIdentity() {
    Q_INIT_RESOURCE(app);  // the pictures live in this static library
    // The window system takes the window class from the application's name. The boxes that carry the program's
    // title ("Quarvel V1.5") name it themselves.
    QApplication::setApplicationName(QStringLiteral("quarvel"));
    QIcon icon;
    // The icon of the installed desktop entry, in each size it comes in.
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/app/images/quarvel-%1.png").arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);
}
