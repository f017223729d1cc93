#include "birthstar/register.h"
#include "flyingstar/register.h"
#include "ninestarki/register.h"
#include "purplestar/chart/register.h"
#include "shell/startup.h"
#include "zodiac/register.h"
#include "platform/appstyle.h"
#include "platform/fontwarmup.h"
#include "platform/processsetup.h"

#include <QApplication>

int main(int argc, char** argv) {
    vb::prepareProcess();
    QApplication app(argc, argv);
    // The font database loads on a worker thread while the start-up routine runs.
    const vb::FontDatabaseWarmUp fonts;
    vb::installAppStyle();
    QApplication::setApplicationName(QStringLiteral("skyloom-star-astrology"));
    QApplication::setOrganizationName(QStringLiteral("skyloom-star-astrology"));
    // The program ends only through its closing window (or a refused start).
    QApplication::setQuitOnLastWindowClosed(false);
    birthstar::registerReading();
    flyingstar::registerReading();
    ninestarki::registerReading();
    purplestar::registerReading();
    zodiac::registerReading();
    if (!shell::startProgram())
        return 0;
    return app.exec();
}
