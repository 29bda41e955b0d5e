// The public view of mechanical sets and the shown name of parts, on parts made by the root factory.

#include <filesystem>

#include "Host/Features/QORIAlias.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Modeler/Bodies/QORIZviMechanicalSet.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "MechanicalFeatureFixture.h"

namespace {

// Checks how a mechanical set divides its members into sets and other features, and which text a
// part shows as its alias. The tests on parts share one extra document, other_: PartOf creates it
// and puts a part in it, with a product or bare, and a test may then save it under a chosen file
// name and read the alias. The document has to stay open while the part is in use, so it is closed
// only in TearDown, before the base fixture ends.
class SetsAndPartNames : public MechanicalFeatureFixture {
 protected:
  /// A part of a new document of the type: made by the root factory, which gives it its product, or
  /// instantiated bare, without product.
  QORISpecObject_var PartOf(const char* documentType, bool withProduct) {
    // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void.
    // Callers test the returned part instead, which is an empty handle when no start-up was found.
    EXPECT_EQ(QORDocumentServices::New(documentType, other_), S_OK);
    const auto container = As<QORIContainer>(other_->Container("QORPrtCont"));
    if (!withProduct) {
      const QORISpecObject_var startUp = FindStartUp("QORISpecObject", "MechanicalPart", "MechanicalPart", container);
      return startUp ? startUp->Instanciate(L"Bare", container, 0) : QORISpecObject_var();
    }
    const auto part = As<QORIMechanicalRootFactory>(container)->CreatePart(L"Part1", true);
    return part ? As<QORISpecObject>(part) : QORISpecObject_var();
  }
  void TearDown() override {
    // The handle is still empty in a test that never called PartOf, such as the one on sets.
    if (other_) QORDocumentServices::Close(other_);
    MechanicalFeatureFixture::TearDown();
  }
  static std::vector<std::string> Names(const QORListValQORIZviMechanicalFeature_var& list) {
    std::vector<std::string> names;
    for (const auto& each : list) names.push_back(NameOf(each));
    return names;
  }

  QORDocument_var other_;
};

}  // namespace

TEST_F(SetsAndPartNames, ASetAnswersItsSetsAndItsOtherFeaturesApart) {
  const QORScopedLevel rulesOff("ZVR_AggRules_BEHAVIOUR", 0);  // bodies may lie in bodies here
  const auto inner = Body(L"Inner", {}, "MechanicalTool");
  const auto second = Body(L"Second", {}, "HybridBody");
  // Sets and pads alternate here, so each answer must both filter the members and keep their
  // order.
  const auto set = Body(L"Set", {Pad(L"PadA"), inner, Pad(L"PadB"), second, Pad(L"PadC")}, "MechanicalTool");
  const auto view = As<QORIZviMechanicalSet>(set);
  ASSERT_TRUE(view);
  QORListValQORIZviMechanicalFeature_var sets;
  QORListValQORIZviMechanicalFeature_var features;
  EXPECT_EQ(view->GetSubSets(sets), S_OK);
  EXPECT_EQ(view->GetSubFeatures(features), S_OK);
  EXPECT_EQ(Names(sets), (std::vector<std::string>{"Inner", "Second"}));
  EXPECT_EQ(Names(features), (std::vector<std::string>{"PadA", "PadB", "PadC"}));

  // The lists are appended to; an empty set adds nothing.
  EXPECT_EQ(As<QORIZviMechanicalSet>(inner)->GetSubSets(sets), S_OK);
  // Still 2 after asking an empty set: a call that cleared its argument first would leave 0.
  EXPECT_EQ(sets.Size(), 2);
}

TEST_F(SetsAndPartNames, APartWithAProductShowsTheProductsText) {
  const auto part = PartOf("QORShape", true);
  ASSERT_TRUE(part);
  const auto alias = As<QORIAlias>(part);
  ASSERT_TRUE(alias);
  EXPECT_EQ(alias->GetAlias(), QORUnicodeString("Part1"));
  // The call is expected to have no effect: the alias reads Part1 before and after it.
  alias->SetAlias(QORUnicodeString("Renamed"));
  EXPECT_EQ(alias->GetAlias(), QORUnicodeString("Part1"));

  // The product's text, not the part's name nor its document's.
  const auto product = QORZvrGetProductsFromPart(As<QORIPrtPart>(part));
  ASSERT_TRUE(product);
  // The number differs from the part's name Part1 and from the file name Bracket, so the text read
  // back shows which of the three was used.
  ASSERT_EQ(product->SetPartNumber(QORUnicodeString("P-100")), S_OK);
  const auto folder = std::filesystem::temp_directory_path() / "part-alias-product";
  std::filesystem::create_directories(folder);
  QORDocumentServices::SaveAs(other_, QORUnicodeString((folder / "Bracket.QORShape").string().c_str()));
  EXPECT_EQ(alias->GetAlias(), QORUnicodeString("P-100"));
  std::filesystem::remove_all(folder);
}

TEST_F(SetsAndPartNames, APartWithoutProductShowsItsShapeDocumentsFileName) {
  const auto part = PartOf("QORShape", false);
  ASSERT_TRUE(part);
  const auto folder = std::filesystem::temp_directory_path() / "part-alias";
  std::filesystem::create_directories(folder);
  const auto path = folder / "Bracket.QORShape";
  QORDocumentServices::SaveAs(other_, QORUnicodeString(path.string().c_str()));
  // The file name comes without its extension. The part itself is named Bare, so a fallback to its
  // own name would show here.
  EXPECT_EQ(As<QORIAlias>(part)->GetAlias(), QORUnicodeString("Bracket"));
  std::filesystem::remove_all(folder);
}

TEST_F(SetsAndPartNames, APartOutsideAShapeDocumentShowsItsOwnName) {
  const auto part = PartOf("QORPart", false);
  ASSERT_TRUE(part);
  EXPECT_EQ(As<QORIAlias>(part)->GetAlias(), QORUnicodeString("Bare"));
}
