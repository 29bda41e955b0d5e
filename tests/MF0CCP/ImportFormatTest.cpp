// The import formats that the elements of a part offer when they are pasted as imports.

#include <gtest/gtest.h>

#include <vector>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORPrtCont.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Modeler/Import/QORIZviImportFormat.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"

namespace {

/// A child that offers the formats whose codes its property "codes" lists, one decimal digit each.
class FormatProbe : public QORIZviImportFormat {
  QOR_CLASS(FormatProbe);

 public:
  HRESULT IsFormatAvailable(const QORZviImportFormatData&, unsigned char) override { return S_OK; }
  HRESULT GetAvailableFormats(QORListValQORBaseUnknown_var& formats) override {
    QORPropertyValue codes;
    As<QORIProperty>(this)->GetProperty("codes", codes);
    for (const wchar_t digit : std::get<QORUnicodeString>(codes).Str()) {
      const QORZviImportFormatData_var format(new QORZviImportFormatData());
      format->SetFormatData(static_cast<QORZviImportFormatName>(digit - L'0'), 0);
      formats.Append(format);
    }
    return S_OK;
  }
};

/// A body that exports its children that carry the property "exported".
class ExportProbe : public QORIMechanicalExport {
  QOR_CLASS(ExportProbe);

 public:
  HRESULT ListExportedElements(QORListValQORBaseUnknown_var& exported) override {
    for (const auto& child : As<QORIDescendants>(this)->GetDirectChildren("QORISpecObject"))
      if (As<QORIProperty>(child)->HasProperty("exported")) exported.Append(child);
    return S_OK;
  }
};

}  // namespace

QOR_DECLARE_STARTUPS(ImportFormatTests, {"ExportingBodyProbe", "", "", MfTool, {}},
                     {"FormatOfferProbe", "", "", MfMechanicalFeature, {}});
QOR_REGISTER(FormatProbe).Kind(2).Extends("FormatOfferProbe").Answers<QORIZviImportFormat>();
QOR_REGISTER(ExportProbe).Kind(2).Extends("ExportingBodyProbe").Answers<QORIMechanicalExport>();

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

class BodyImportFormat : public ::testing::Test {
 protected:
  QORISpecObject_var New(const char* type) {
    auto* features = dynamic_cast<QORPrtCont*>(part.Document()->Container("QORPrtCont").Get());
    return QORISpecObject_var(features->CreateFeature(QORLateType::Intern(type)).Get());
  }
  QORISpecObject_var Child(const char* codes, bool exported) {
    const QORISpecObject_var child = New("FormatOfferProbe");
    As<QORIProperty>(child)->SetProperty("codes", QORPropertyValue(QORUnicodeString(codes)));
    if (exported) As<QORIProperty>(child)->SetProperty("exported", QORPropertyValue());
    As<QORIDescendants>(body)->Append(child);
    return child;
  }
  std::vector<int> Offered() {
    QORListValQORBaseUnknown_var formats;
    As<QORIZviImportFormat>(body)->GetAvailableFormats(formats);
    std::vector<int> codes;
    for (const auto& format : formats) {
      QORZviImportFormatName name = QORZviImportFormatNone;
      As<QORZviImportFormatData>(format)->GetFormatName(name);
      codes.push_back(name);
    }
    return codes;
  }

  Workbench::Part part;
  QORISpecObject_var body = New("ExportingBodyProbe");
  AllViews on{1};
};

TEST_F(BodyImportFormat, TheBodyOffersTheFormatsCommonToItsExportedChildrenInTheOrderOfTheShortest) {
  Child("5123", true);
  Child("234", true);
  Child("9", false);
  EXPECT_EQ(Offered(), (std::vector<int>{2, 3})) << "the child that exports nothing does not restrict";
}

TEST_F(BodyImportFormat, WithoutExportedChildrenAllChildrenRestrictTheFormats) {
  Child("123", false);
  Child("32", false);
  Child("", false);
  EXPECT_EQ(Offered(), (std::vector<int>{3, 2})) << "an empty list does not restrict";
  Child("4", false);
  EXPECT_EQ(Offered(), std::vector<int>{});
  QORListValQORBaseUnknown_var formats;
  EXPECT_EQ(As<QORIZviImportFormat>(body)->GetAvailableFormats(formats), E_FAIL);
}

}  // namespace
