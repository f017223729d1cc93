/*
 * Hooks the shell's reading index 4 to showing the Purple Star input window.
 */
#include "purplestar/chart/register.h"
#include "purplestar/chart/frmpurplestarastrologymain.h"

#include "shell/shellui.h"

namespace purplestar {

void registerReading() {
    shell::registerReading(4, [] { vb::Forms::get<frmPurpleStarAstrologyMain>().Show(); });
}

} // namespace purplestar
