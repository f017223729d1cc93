#pragma once
#include <QString>

namespace shell {

// Support message 1..4.
QString supportMessage(int number);
// Seeds the generator and draws one of the four messages: k = whole part of 4r.
QString drawSupportMessage();

} // namespace shell
