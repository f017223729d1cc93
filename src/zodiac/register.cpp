/*
 * Hands the shell a callback for reading 2 that shows the zodiac readings' main input window.
 */
#include "zodiac/register.h"
#include "zodiac/frmchinesezodiacandstarsignsmain.h"

#include "shell/shellui.h"

namespace zodiac {

void registerReading() {
    shell::registerReading(2, [] { vb::Forms::get<frmChineseZodiacAndStarSignsMain>().Show(); });
}

} // namespace zodiac
