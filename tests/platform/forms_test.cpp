#include "platform/forms.h"
#include "support/scripted_services.h"

TEST_F(FormsTest, Placeholder) { EXPECT_TRUE(vb::Forms::loaded().empty()); }
