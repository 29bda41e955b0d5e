// The full feature dump of a pad: its sections between the two banners, and the failure form of a null
// feature.

#include <gtest/gtest.h>

#include <string>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/CopyPaste/QORIMove.h"
#include "Host/Modeler/GeometricalElements/QORIMfDimResults.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "tests/QORZvrDbgTools/DumpCapture.h"

// The tests below find both start-ups by these strings, so a rename has to be made there too.
// DumpPositioned carries the list of doubles that the matrix test fills with different lengths.
QOR_DECLARE_STARTUPS(FullFeatureDumpTests, {"CataloguedFeature", "", "", "", {}},
                     {"DumpPositioned",
                      "",
                      "",
                      MfMechanicalFeature,
                      {{"PositioningMatrix", QORAttr::List, QORAttr::Double, QORAttr::Neutral}}});

/// A feature that can be moved, and moves nothing.
class DumpTestMove : public QORIMove {
  QOR_CLASS(DumpTestMove);

 public:
  // The dump needs an object that answers QORIMove, not one that moves, so the transformation is
  // ignored and the list of movable objects stays empty.
  void Move(const QORMathTransformation&) override {}
  QORListValQORBaseUnknown_var GetMovable() override { return {}; }
};
// Ties the class to the start-up by name. Without it an instance of DumpPositioned would not
// answer QORIMove, and the assertion in the matrix test would stop that test.
QOR_REGISTER(DumpTestMove).Kind(2).Extends("DumpPositioned").Answers<QORIMove>();

/// A delegate that says a result is infinite, for the object it is added to.
class DumpTestInfinite : public QORIMfInfiniteResult {
  QOR_CLASS(DumpTestInfinite);
};
// No start-up is named here, so the answer comes only to an object that is given an instance
// through AddDelegatedInterface.
QOR_REGISTER(DumpTestInfinite).Answers<QORIMfInfiniteResult>();

using DumpTesting::Capture;
using Dump = QORZvrBrepDump;

namespace {

// The opening and closing banners share this text and differ in their prefix, "+ " or "- ", which
// the tests add themselves.
constexpr const char* kBanner = "--- Dump Feature --------------------------------\n";

// Returns where the piece starts, so that a chain of calls checks the order of the pieces. When a
// piece is absent the failure is recorded and the old position comes back, which lets the rest of
// the chain still be searched. It uses EXPECT because the ASSERT macros need a function that
// returns void.
std::size_t Find(const std::string& text, const std::string& piece, std::size_t from = 0) {
  const std::size_t at = text.find(piece, from);
  EXPECT_NE(at, std::string::npos) << piece << "\n" << text;
  return at == std::string::npos ? from : at;
}

}  // namespace

TEST(FullFeatureDump, APadIsDumpedSectionBySectionBetweenItsBanners) {
  Workbench::Part part;
  auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  const QORISpecObject_var feature = pad.Spec();
  const std::string name = feature->GetName().ConvertToChar();
  const std::string text = Capture([&] { Dump::DumpFeature(feature, 0); });

  EXPECT_EQ(text.find(std::string("\n+ ") + kBanner + ". " + name), 0u) << text;
  // From here each search starts at the previous hit, so a section that is present but out of
  // order fails as a missing one does.
  std::size_t at = Find(text, " <Actived>  <Updated> ");
  at = Find(text, std::string(" {") + feature->IsA() + "}\n", at);
  at = Find(text, ". father   : ", at);
  at = Find(text, "         container  : QORPrtCont (", at);
  at = Find(text, ". --- Ordered root and Absorption ----------------------\n", at);
  at = Find(text, ". Ordered root=" + std::string(part.MainBody()->GetName().ConvertToChar()), at);
  at = Find(text, ". Is not an absorbing feature\n. No feature is absorbing \"this\".\n", at);
  at = Find(text, ". --- Feature absorption status based on GN attribute ---\n", at);
  at = Find(text, ". --- Public / Private status ----------------------\n", at);
  at = Find(text, ". --- Attributs IN_OUT ", at);
  // The tail is the banner plus three characters: two for the "- " prefix and one for the final
  // newline. Comparing it exactly proves that nothing follows the closing banner.
  EXPECT_EQ(text.substr(text.size() - std::string(kBanner).size() - 3), std::string("- ") + kBanner + "\n") << text;
}

TEST(FullFeatureDump, TheResultKindsThatASolidAnswersAreListed) {
  Workbench::Part part;
  auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  // The object dumped is the pad's result, not the pad itself, since it is the result that answers
  // the result interfaces.
  const QORISpecObject_var solid = QORMfProceduralServices::GetFeatResultOut(pad.Spec(), 0);
  ASSERT_TRUE(solid);
  const std::string text = Capture([&] { Dump::DumpFeature(solid, 0); });
  // The closing parenthesis is part of the piece, so the test also fails if a second kind is
  // listed after this one.
  Find(text, "--> Adhere a : (QORIMfTriDimResult)");
}

TEST(FullFeatureDump, AResultKindThatADelegateAnswersIsListedAndBothCountsStay) {
  Workbench::Part part;
  auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  const QORISpecObject_var solid = QORMfProceduralServices::GetFeatResultOut(pad.Spec(), 0);
  ASSERT_TRUE(solid);
  const auto infinite = QORMake<DumpTestInfinite>();
  ASSERT_EQ(solid->AddDelegatedInterface(infinite.Get()), 0);
  // Both counts are read after the delegate is added, so the references taken by adding it are
  // already in them and any difference comes from the dump.
  const std::int32_t solidCount = solid->GetReferenceCount();
  const std::int32_t infiniteCount = infinite->GetReferenceCount();
  const std::string text = Capture([&] { Dump::DumpFeature(solid, 0); });
  // The order matters as well: the solid's own kind comes first and the delegate's after it,
  // separated by a comma without a space.
  Find(text, "--> Adhere a : (QORIMfTriDimResult,QORIMfInfiniteResult)");
  EXPECT_EQ(solid->GetReferenceCount(), solidCount) << "the solid keeps every reference it had";
  EXPECT_EQ(infinite->GetReferenceCount(), infiniteCount) << "the delegate's reference that the query took goes back";
  // The delegate is taken off again before the handles and the part are destroyed at the end of
  // the test.
  EXPECT_EQ(solid->RemoveDelegatedInterface(infinite.Get(), 0), 0);
}

TEST(FullFeatureDump, ANullFeatureEndsInTheFailureFormWithoutClosingBanner) {
  // The opening banner is written before the null is noticed. The comparison covers the whole
  // text, so a closing banner after the error line would fail it.
  EXPECT_EQ(Capture([] { Dump::DumpFeature(QORISpecObject_var(), 0); }),
            std::string("\n+ ") + kBanner + ". *** Null Pointer *** - *** ERROR ***  Dump Feature  (Catchee)\n\n");
}

TEST(FullFeatureDump, OnlyAFeatureOfACatalogIsMarkedInCatalogue) {
  constexpr const char* kMark = " <### In Catalogue ###> ";
  QORDocument_var catalog;
  ASSERT_EQ(QORDocumentServices::New("QORfct", catalog), S_OK);
  // The cast gives a plain pointer to the catalogue's container, and it is used only while the
  // document is still open.
  auto* features = dynamic_cast<QORFeatCont*>(catalog->Container("QORFeatCont").Get());
  ASSERT_TRUE(features);
  const QORISpecObject_var catalogued(features->CreateFeature(QORLateType::Intern("CataloguedFeature")).Get());
  ASSERT_TRUE(catalogued);
  const std::string text = Capture([&] { Dump::DumpFeature(catalogued, 0); });
  EXPECT_NE(text.find(kMark), std::string::npos) << text;
  EXPECT_NE(text.find("         container  : QORFeatCont ("), std::string::npos) << text;
  QORDocumentServices::Close(catalog);

  Workbench::Part part;
  auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  // The counterpart: a pad in an ordinary part goes through the same dump and must not carry the
  // mark.
  const std::string padText = Capture([&] { Dump::DumpFeature(pad.Spec(), 0); });
  EXPECT_EQ(padText.find(kMark), std::string::npos) << padText;
}

// A moved feature writes its positioning matrix only when the list holds the twelve values it is read from.
TEST(FullFeatureDump, APositioningMatrixIsWrittenOnlyWhenItHoldsTwelveValues) {
  Workbench::Part part;
  const auto container = As<QORIContainer>(part.Document()->Container("QORPrtCont"));
  const auto startUp = FindStartUp(QORISpecObject::InterfaceName(), "DumpPositioned", "DumpPositioned", container);
  ASSERT_TRUE(startUp);
  const QORISpecObject_var moved = startUp->Instanciate(L"Positioned", container, 0);
  ASSERT_TRUE(As<QORIMove>(moved));
  const auto access = As<QORISpecAttrAccess>(moved);
  const auto key = access->GetAttrKey("PositioningMatrix");
  // 11 is one short of a full matrix and 5 is far from it; 12 is the first length that may be
  // written. The same feature is used for all three, with its list set anew each time.
  for (const int count : {5, 11, 12}) {
    SCOPED_TRACE(count);
    QORRawColldouble values;
    for (int index = 1; index <= count; ++index) values.Append(index);
    ASSERT_EQ(access->SetListOfDoubles(key, values), S_OK);
    const std::string text = Capture([&] { Dump::DumpFeature(moved, 0); });
    Find(text, ". --- Move --------------------------------\n");
    // Comparing two booleans checks both directions: the text must be there for 12 values and must
    // be absent for 5 and 11.
    EXPECT_EQ(text.find("PositioningMatrix  Matrix ") != std::string::npos, count == 12) << text;
    EXPECT_EQ(text.find("PositioningMatrix  Vector  : (") != std::string::npos, count == 12) << text;
    // A short list is skipped quietly; it must not send the dump into its failure form.
    EXPECT_EQ(text.find("Catch"), std::string::npos) << text;
  }
}
