#include "shell/startup.h"
#include "shell/frmnagscreen.h"
#include "shell/pictures.h"
#include "platform/forms.h"

#include <QApplication>

namespace shell {

bool startProgram() {
    // Every window, message box and dialog shows the suite's icon unless it sets its own.
    QApplication::setWindowIcon(programWindowIcon());
    vb::Forms::get<frmNagScreen>();
    return !vb::Forms::ended();
}

} // namespace shell
