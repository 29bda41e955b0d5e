// The warnings panel records what it shows.

#include <gtest/gtest.h>

#include "Host/Product/QORUdfInstantiationError.h"

// Displays one message on the shared panel, then checks that displaying after Clean records
// nothing more. The panel is shared, so what it showed earlier is forgotten first.
TEST(UdfInstantiationError, ShowsTheComposedMessageOnceAndNothingAfterAClean) {
  auto& panel = QORUdfInstantiationError::Instance();
  panel.ForgetShown();
  panel.Clean();
  panel.SetErrorMessage(L"External link", 1);
  panel.DisplayError();
  panel.Clean();
  panel.DisplayError();
  ASSERT_EQ(panel.GetShown().size(), 1u);
  EXPECT_EQ(panel.GetShown()[0].message, QORUnicodeString(L"External link"));
  EXPECT_EQ(panel.GetShown()[0].level, 1);
}
