/*
 * Picks one of four texts that ask users to visit the forum, each naming the site's address as
 * labels show it. drawSupportMessage chooses among them at random.
 */
#include "shell/supportmessage.h"
#include "shell/shellui.h"
#include "platform/services.h"

#include <algorithm>
#include <cmath>

namespace shell {

QString supportMessage(int number) {
    const QString site = shownSiteAddress();
    // Numbers 1, 2 and 3 select their own text; every other number, 4 included, gets the last one.
    switch (number) {
    case 1:
        return QStringLiteral("Programs like this one can only be made and kept up with the support of "
                              "their users. The best way to support us is to visit the Corvanel "
                              "discussion board at %1 regularly and take part in its discussions and "
                              "other activities.").arg(site);
    case 2:
        return QStringLiteral("Please visit the Corvanel discussion board at %1 regularly and support it "
                              "by taking part in its discussions and activities. These programs cannot be "
                              "supported and maintained unless our users visit it regularly.").arg(site);
    case 3:
        return QStringLiteral("Corvanel, at %1, is a free online discussion forum for everything about "
                              "astrology and the stars. To help us develop and maintain this program, "
                              "please visit it regularly.").arg(site);
    default:
        return QStringLiteral("Corvanel needs your help. Visiting the board at %1 regularly and taking "
                              "part in its discussions and activities helps us maintain it and develop "
                              "more programs like this one.").arg(site);
    }
}

QString drawSupportMessage() {
    vb::services().randomize();
    const float r = vb::services().rnd();
    // r = 0.6 gives floor(2.4) = 2, so message 3. The clamp keeps r = 1, or any value outside
    // 0..1, within 0..3.
    const int k = std::clamp(int(std::floor(4.0 * double(r))), 0, 3);
    return supportMessage(k + 1);
}

} // namespace shell
