// The Qt peer of the side-by-side measurement: the lesson's stage-3 drag frame drawn the way a
// Qt program would draw it. It reads tupian/text1.bmp from the folder it is started in.
#include <QApplication>
#include <QScreen>

#include "bench/peer/DragFrameWidget.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    DragFrameWidget window("tupian/text1.bmp");
    const QRect screen = app.primaryScreen()->geometry();
    window.move(screen.center() - window.rect().center());
    window.show();
    return app.exec();
}
