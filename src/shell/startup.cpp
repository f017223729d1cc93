#include "shell/startup.h"
#include "shell/frmnagscreen.h"
#include "platform/forms.h"

namespace shell {

bool startProgram() {
    vb::Forms::get<frmNagScreen>();
    return !vb::Forms::ended();
}

} // namespace shell
