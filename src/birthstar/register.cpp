/*
 * Binds shell reading 1 to showing the frmBirthStarMain form kept by vb::Forms.
 */
#include "birthstar/register.h"
#include "birthstar/frmbirthstarmain.h"
#include "shell/shellui.h"

namespace birthstar {

void registerReading() {
    shell::registerReading(1, [] { vb::Forms::get<frmBirthStarMain>().Show(); });
}

} // namespace birthstar
