/*
 * Registers the Flying Star reading on the main window's slot 3, which shows the Flying Star input
 * window.
 */
#include "flyingstar/register.h"
#include "flyingstar/frmflyingstamain.h"
#include "shell/shellui.h"

namespace flyingstar {

void registerReading() {
    shell::registerReading(3, [] { vb::Forms::get<frmFlyingStaMain>().Show(); });
}

} // namespace flyingstar
