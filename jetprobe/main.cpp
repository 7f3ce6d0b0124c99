/*
 * Starts Qt, then hands control to the application object's InitInstance.
 */
#include "jetprobe/JetprobeApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    jetprobe::CJetprobeApp theApp;
    theApp.InitInstance();
    return 0;
}
