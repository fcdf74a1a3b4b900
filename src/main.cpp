// Strakeon: the application object and its windows arrive with the shell; until
// then the program starts the toolkit and exits cleanly.
#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Strakeon");
    return 0;
}
