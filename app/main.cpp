#include <QApplication>
#include <QStringList>
#include <cstdlib>

#include "app/startup.h"
#include "platform/qt_platform.h"

int main(int argc, char** argv) {
    // Threads do not pay at the sizes of a teaching model; one thread also
    // makes the results repeat.
    if (!std::getenv("OPENBLAS_NUM_THREADS")) setenv("OPENBLAS_NUM_THREADS", "1", 1);

    QApplication app(argc, argv);
    QApplication::setApplicationName("Varkel");
    QApplication::setFont(ProgramFont("굴림", 9, false));
    InstallQtMessageBoxes();

    QStringList args = QApplication::arguments();
    args.removeFirst();
    Main(S(args.join(' ')));
    return QApplication::exec();
}
