#include "birthstar/nakshatrainformation.h"

#include <QPainter>

namespace modBirthStarNakshatraInformation {

QPixmap NakshatraPicture(const QString& key, const QSize& size)
{
    for (const auto& row : NakshatraTable()) {
        if (row[0] != key)
            continue;
        QPixmap pixmap(size);
        pixmap.fill(Qt::white);
        QPainter p(&pixmap);
        p.setPen(Qt::red);
        p.drawText(pixmap.rect(), Qt::AlignCenter | Qt::TextWordWrap, key);
        return pixmap;
    }
    return {};
}

} // namespace modBirthStarNakshatraInformation
