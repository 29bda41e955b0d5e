// The import formats that the elements of a part offer when they are pasted as imports.

#include <gtest/gtest.h>

#include "Host/Frame/QORLevels.h"
#include "Host/Modeler/QORIZviImportFormat.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"

namespace {

/// Whether every view may be pasted, for the scope.
struct AllViews {
  explicit AllViews(int on) : old(QORLevels::Get("IRD_CCP_ALLVIEWS_MODE")) {
    QORLevels::Set("IRD_CCP_ALLVIEWS_MODE", on);
  }
  ~AllViews() { QORLevels::Set("IRD_CCP_ALLVIEWS_MODE", old); }
  int old;
};

TEST(ImportFormat, ABodyOffersTheDefaultFormatUnlessEveryViewMayBePasted) {
  Workbench::Part part;
  part.Pad(Workbench::Rectangle(10, 10), 5);
  const auto offer = As<QORIZviImportFormat>(part.MainBody());
  ASSERT_TRUE(offer);
  QORListValQORBaseUnknown_var formats;
  formats.Append(QORBaseUnknown_var());
  {
    AllViews off(0);
    EXPECT_EQ(offer->GetAvailableFormats(formats), S_OK);
  }
  ASSERT_EQ(formats.Size(), 2) << "appended to what the list held";
  const auto format = As<QORZviImportFormatData>(formats[2]);
  ASSERT_TRUE(format);
  QORZviImportFormatName name = QORZviImportFormatNone;
  EXPECT_EQ(format->GetFormatName(name), S_OK);
  EXPECT_EQ(name, QORZviImportFormatDefault);
  EXPECT_EQ(format->GetFlag(), 0);
  EXPECT_EQ(offer->IsFormatAvailable(*format, 1), S_OK);

  // With every view pasted, a body that exports nothing offers nothing.
  AllViews on(1);
  QORListValQORBaseUnknown_var none;
  EXPECT_EQ(offer->GetAvailableFormats(none), E_FAIL);
  EXPECT_EQ(none.Size(), 0);
}

TEST(ImportFormat, AGeometricalElementAddsNoFormat) {
  Workbench::Part part;
  part.NewGeometricalSet();
  const auto offer = As<QORIZviImportFormat>(part.Point({1, 2, 3}).Spec());
  ASSERT_TRUE(offer);
  QORListValQORBaseUnknown_var formats;
  EXPECT_EQ(offer->GetAvailableFormats(formats), S_OK);
  EXPECT_EQ(formats.Size(), 0);
}

}  // namespace
