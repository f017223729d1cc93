/*
 * Passes the shell 0 and a callback that shows the frm9StarKiAstrologyMain form.
 */
#include "ninestarki/register.h"
#include "ninestarki/frm9starkiastrologymain.h"
#include "shell/shellui.h"

namespace ninestarki {

void registerReading() {
    shell::registerReading(0, [] { vb::Forms::get<frm9StarKiAstrologyMain>().Show(); });
}

} // namespace ninestarki
