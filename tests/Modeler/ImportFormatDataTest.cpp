// Import formats are the same format by their name code alone.

#include <gtest/gtest.h>

#include "Host/Modeler/Import/QORIZviImportFormat.h"

// Unset data has no name to give and fails, two data set to the same name with flags 0 and 1 count
// as one format, and a name of -1 is refused with E_INVALIDARG.
TEST(ImportFormatData, FormatsAreTheSameByNameCodeWhateverTheirFlag) {
  QORZviImportFormatData unset, plain, flagged;
  QORZviImportFormatName name = QORZviImportFormatNone;
  EXPECT_EQ(unset.GetFormatName(name), E_FAIL);
  EXPECT_EQ(plain.SetFormatData(QORZviImportFormatDefault, 0), S_OK);
  EXPECT_EQ(flagged.SetFormatData(QORZviImportFormatDefault, 1), S_OK);
  EXPECT_EQ(plain.GetFormatName(name), S_OK);
  EXPECT_EQ(name, QORZviImportFormatDefault);
  EXPECT_TRUE(plain.IsSameFormat(flagged));
  EXPECT_FALSE(plain.IsSameFormat(unset));
  EXPECT_EQ(unset.SetFormatData(static_cast<QORZviImportFormatName>(-1), 0), E_INVALIDARG);
}
