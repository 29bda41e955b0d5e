// Naming references read back from their printable text, and locations carried by naming references.

#include <gtest/gtest.h>

#include <string>

#include "Host/Naming/QORBrpLocation.h"
#include "Host/Naming/QORNamingReference.h"
#include "Host/Naming/QORReportSelect.h"

namespace {

// The handle is empty when the text is not exactly one reference, so a caller tests it before
// going through it.
QORHandle<QORNamingReference> Read(const char* text) {
  return QORNamingPrintable(QORUnicodeString(text)).BuildReference();
}

std::string Printed(const QORHandle<QORNamingReference>& reference) {
  return reference->PrintableName()->GetPrintable().ConvertToChar();
}

// EXPECT_TRUE rather than ASSERT_TRUE, which cannot be used in a function that returns a value;
// after a failed read the location is still built from the tree.
QORBrpLocation_var LocationOf(const char* label) {
  QORGNLabel tree;
  EXPECT_TRUE(QORGNLabel::Read(label, tree));
  return QORMake<QORBrpLocation>(tree);
}

}  // namespace

TEST(PrintableReference, ReadsBackWhatItPrints) {
  for (const char* text :
       {"atom", "label()", "label(a)", "label(a,b(c,d()),e)", "GNSelector(V.24.0.S.2.111.0.A.1.30.)"}) {
    const QORHandle<QORNamingReference> reference = Read(text);
    ASSERT_TRUE(reference) << text;
    EXPECT_EQ(Printed(reference), text);
  }
  // The two arguments belong to the outer name, so the cast must find a labelled reference, not an
  // atom.
  const QORHandle<QORNamingReference> labelled = Read("l(a,b)");
  const auto* etiquette = dynamic_cast<QORNamingEtiquette*>(labelled.Get());
  ASSERT_TRUE(etiquette);
  EXPECT_EQ(etiquette->GetArgument()->Size(), 2);
}

TEST(PrintableReference, RefusesTextThatIsNotOneReference) {
  for (const char* text : {"", "(", ")", "a(", "a(b", "a(b))", "a(b)c", "a(,b)", "a(b,)", ",", "a,b"})
    EXPECT_FALSE(Read(text)) << text;
  std::string deep;
  // 20,000 characters that open 10,000 levels and close none: the reader must still return an
  // empty handle at that depth.
  for (int level = 0; level < 10000; ++level) deep += "a(";
  EXPECT_FALSE(QORNamingPrintable(QORUnicodeString(std::string_view(deep))).BuildReference());
}

TEST(LocationReference, CarriesTheLocationThroughItsPrintableText) {
  const QORBrpLocation_var location = LocationOf("V.24.0.S.2.111.0.A.1.30.");
  const QORHandle<QORNamingReference> reference = location->GetNamingReference();
  const std::string text = Printed(reference);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(text.rfind("GNLocation(", 0), 0u) << text;
  EXPECT_EQ(text.find(' '), std::string::npos) << text;
  // The location is rebuilt from the text alone; the temporary handle keeps the reference alive
  // until the call returns.
  const QORBrpLocation_var back = QORBrpLocation::BuildFromReference(Read(text.c_str()).Get());
  ASSERT_TRUE(back);
  EXPECT_EQ(QORBrpLocation::IsEqual(back.Get(), location.Get(), 0), 1);
  // The labels differ only in their last number, 30 against 40, which is enough for 0.
  EXPECT_EQ(QORBrpLocation::IsEqual(back.Get(), LocationOf("V.24.0.S.2.111.0.A.1.40.").Get(), 0), 0);
  EXPECT_EQ(QORBrpLocation::IsEqual(back.Get(), nullptr, 0), 0);
}

TEST(LocationReference, RefusesForeignOrDamagedReferences) {
  // The first text has a readable label under another name; among the rest, the argument is
  // absent, doubled or nested.
  for (const char* text : {"GNSelector(V.24.0.S.2.111.0.A.1.30.)", "GNLocation()", "GNLocation(a,b)",
                           "GNLocation(x(y))", "GNLocation(%G1)", "GNLocation(not-a-label)", "GNLocation"})
    EXPECT_FALSE(QORBrpLocation::BuildFromReference(Read(text).Get())) << text;
  EXPECT_FALSE(QORBrpLocation::BuildFromReference(nullptr));
}
