#include "birthstar/nakshatratexts.h"

#include "birthstar/nakshatrainformation.h"

namespace modBirthStarNakshatraInformation {

QString NakshatraLongText(int row, int field)
{
    if (row < 0 || row >= NakshatraCount || field < 0 || field >= LongTextCount)
        return {};
    return QStringLiteral("Description to follow.");
}

} // namespace modBirthStarNakshatraInformation
