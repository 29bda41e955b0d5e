// The containers, factories, scopes and #id look-ups that the B-rep utilities give for the objects of a part
// document whose B-rep container names a real pad (a box of 100 x 50 x 20).

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Naming/QORIBrpGraphAccess.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "tests/Naming/NamingPart.h"
#include "tests/Support/QORTestRaised.h"

using QORTestSupport::RaisedBy;
using Utils = QORMfBRepUtils;

namespace {

// Gives each test a new document holding two unrelated things: a pad in the naming graph, with an
// access to its top face, and a mechanical feature that was not built from that pad. Several tests
// rely on the two not belonging together.
class PartLookups : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QORDocumentServices::New("QORPart", document), S_OK);
    features = document->Container("QORPrtCont");
    brepContainer = document->Container("QORMFBRP");
    // The helper has to work in the document's own graph, and must get it before the pad is made;
    // otherwise the utilities would look in a graph that does not hold the pad.
    part.graph = As<QORIBrpGraphAccess>(brepContainer)->GetGraph();
    pad = part.Pad(2, part.Sketch(1, 0, 0, 100, 50), 20);
    owner = As<QORIBRepAccessFactoryPriv>(brepContainer);
    // The point is the middle of the top face: half of 100, half of 50, and the full height of 20.
    top = owner->GetBRepAccessFactory()->DecodeInScope(QORTopology_var(NamingPart::CellAt(pad, 2, 50, 25, 20)), pad,
                                                       MfSelectInitReuse);
    ASSERT_TRUE(top);
    const auto container = As<QORIContainer>(features);
    // The start-up is looked up in the specification container and then instantiated in it, so the
    // feature belongs to this document and can lead the utilities to its other containers.
    const QORISpecObject_var startUp =
        FindStartUp(QORISpecObject::InterfaceName(), MfMechanicalFeature, MfMechanicalFeature, container);
    feature = startUp->Instanciate(QORUnicodeString(L"feature"), container, 0);
    ASSERT_TRUE(feature);
  }
  // The factory is deleted through its B-rep container while the document is still open; closing
  // comes last.
  void TearDown() override {
    owner->DeleteBRepAccessFactory();
    QORDocumentServices::Close(document);
  }

  QORDocument_var document;
  QORContainer_var features;
  QORContainer_var brepContainer;
  NamingPart part;
  QORBrpScope* pad = nullptr;
  QORIBRepAccessFactoryPriv_var owner;
  QORIBRepAccess_var top;
  QORISpecObject_var feature;
};

// Turns the raw pointer into a base handle, so that containers held through different interfaces
// can be compared with one another.
bool Same(const QORBaseUnknown_var& first, QORBaseUnknown* second) { return first == QORBaseUnknown_var(second); }

}  // namespace

TEST_F(PartLookups, AFeatureFindsTheContainersAndGraphOfItsDocument) {
  QORIContainer_var specification, brep, geometry;
  QORBrpGraph* graph = nullptr;
  // One call fills all four outputs, starting from nothing but the feature.
  Utils::GetAssociatedContainers(feature, specification, graph, brep, geometry);
  EXPECT_TRUE(Same(specification, features.Get()));
  EXPECT_TRUE(Same(brep, brepContainer.Get()));
  EXPECT_TRUE(Same(geometry, document->Container("RZLGeom").Get()));
  EXPECT_EQ(graph, part.graph);
  EXPECT_TRUE(Same(Utils::GetSpecContainer(feature), features.Get()));
  EXPECT_TRUE(Same(Utils::GetGeoContainer(feature), geometry.Get()));
  // A null object gives a null container and raises nothing, unlike the number look-ups, which
  // refuse a null context.
  EXPECT_FALSE(Utils::GetGeoContainer(QORBaseUnknown_var()));
}

TEST_F(PartLookups, TheAccessFactoryIsTheBRepContainersOrNone) {
  QORBRepAccessFactory* factory = owner->GetBRepAccessFactory();
  EXPECT_EQ(Utils::GetInternalBRepAccessFactory(feature), factory);
  EXPECT_EQ(Utils::GetInternalBRepAccessFactory(QORBaseUnknown_var()), nullptr);
  // The casts choose the overload: a bare nullptr would fit the scope and the object version
  // equally well.
  EXPECT_EQ(Utils::GetInternalBRepAccessFactory(static_cast<QORBrpScope*>(nullptr)), nullptr);
  EXPECT_EQ(Utils::GetInternalBRepAccessFactory(static_cast<QORBrpObject*>(nullptr)), nullptr);
}

TEST_F(PartLookups, DiezeleLookupsCheckTheirArgumentsAndFallBackWithoutRecords) {
  // Makes sure the container can serve as a naming context, so the zeros below come from missing
  // records and not from an unsuitable context.
  ASSERT_TRUE(As<QORINamingContext>(features));
  const QORBaseUnknown_var context = features;
  const std::uint32_t number = 7;
  EXPECT_EQ(Utils::GetMasterFeatureDiezele(context, number), 0u);
  EXPECT_EQ(Utils::GetFinalFeatureDiezele(context, number, 0), 0u);
  // Without a record the number itself comes back here, 7 for 7, while the other look-ups answer
  // 0. A caller cannot tell this fallback from a recorded result.
  EXPECT_EQ(Utils::GetResultOUTDiezele(context, number, 2), number);
  EXPECT_EQ(Utils::GetUpdateStamp(context, number), 0);
  EXPECT_EQ(Utils::GetDiezeleMechanicalTool(context, number, 0, 1), 0u);

  // Each entry pairs a call with the text it must raise. A number of 0 is refused outright,
  // whereas 7, which merely has no record, gets a quiet fallback.
  const struct {
    std::function<void()> call;
    std::wstring text;
  } refusals[] = {
      {[&] { Utils::GetMasterFeatureDiezele({}, number); }, L"iNamingContext"},
      {[&] { Utils::GetUpdateStamp(context, 0); }, L"iDiezele == 0"},
      {[&] { Utils::GetDiezeleMechanicalTool(context, 0, 1, 0); }, L"iDiezele == 0"},
      {[&] { Utils::GetResultOUTDiezele(context, 0, 1); }, L"iDiezeleMasterFeature <= 0"},
  };
  for (const auto& [call, text] : refusals) EXPECT_EQ(RaisedBy(call).text, text);
}

TEST_F(PartLookups, InitialisingAccessesSetsTheirLevelOnlyWhenThereIsAWordOrAView) {
  const auto priv = As<QORIBRepAccessPriv>(top);
  // The levels 3, 9 and 11 all differ, so each check shows whether the call just before it wrote
  // the level.
  priv->SetModelerLevel(3);
  QORListValQORBaseUnknown_var accesses{top, feature};
  // Word and view are both 0, so the 9 is ignored and the 3 stays.
  Utils::InitializeBReps(0, 0, 9, accesses);
  EXPECT_EQ(priv->GetModelerLevel(), 3);
  // A view of 2 is enough for the level to be written, even with a word of 0.
  Utils::InitializeBReps(0, 2, 9, accesses);
  EXPECT_EQ(priv->GetModelerLevel(), 9);
  // The reverse case, through the overload with one more argument: a word is given and the view is
  // 0.
  Utils::InitializeBReps(MfMonoFond, 0, 11, 1, accesses);
  EXPECT_EQ(priv->GetModelerLevel(), 11);
}

TEST_F(PartLookups, TheDefaultSelectingScopeOfANodeWithoutAPartIsItsCreatingScope) {
  QORBrpObject* node = top->GetTopologyNode();
  ASSERT_NE(node, nullptr);
  // Without a part to consult, the answer is the scope the node itself belongs to. A null node, by
  // contrast, raises.
  EXPECT_EQ(Utils::GetDefaultSelectingScope(node, QORIPrtPart_var()), node->GetScope());
  EXPECT_EQ(RaisedBy([&] { Utils::GetDefaultSelectingScope(nullptr, QORIPrtPart_var()); }).text, L"node");
}

TEST_F(PartLookups, AReplacementSupportIsSoughtOnlyUnderAMonoFondWord) {
  // The support is both input and output, so it starts as a known feature to show that a result of
  // 0 leaves it alone.
  QORISpecObject_var support = feature;
  EXPECT_EQ(Utils::GetValidSupportForResolution(top, MfFunctionalBRepType, {}, MfKoNoConnexResult, pad, support), 0);
  EXPECT_EQ(support.Get(), feature.Get());
  // Both refused calls carry MfMonoFond, the word under which a support is sought at all: one
  // lacks the access, the other the scope.
  const struct {
    std::function<void()> call;
    std::wstring text;
  } refusals[] = {
      {[&] { Utils::GetValidSupportForResolution({}, MfFunctionalBRepType, {}, MfMonoFond, pad, support); }, L"!!BRep"},
      {[&] { Utils::GetValidSupportForResolution(top, MfFunctionalBRepType, {}, MfMonoFond, nullptr, support); },
       L"iScopeSupport"},
  };
  for (const auto& [call, text] : refusals) EXPECT_EQ(RaisedBy(call).text, text);
}

TEST_F(PartLookups, AnAccessOutsideItsFeaturesBodyHasNoElementType) {
  QORBrpScope* scope = nullptr;
  // The face belongs to the pad and the feature was made apart from it. That mismatch is an
  // ordinary answer, undetermined, while a null access raises.
  EXPECT_EQ(Utils::GetFtrBRepElementType(top, MfFunctionalBRepType, feature, 0, &scope), MfUndeterminedElement);
  EXPECT_EQ(RaisedBy([&] { Utils::GetFtrBRepElementType({}, MfFunctionalBRepType, {}, 0, &scope); }).text, L"!!iBA");
}

TEST_F(PartLookups, AFaceThatStillResolvesInItsScopeNeedsNoReplacementSupport) {
  const auto priv = As<QORIBRepAccessPriv>(top);
  QORZvrHandedSelector selector(*priv, priv->GetSelector());
  // A face without a selector might also end in 0, so its presence is checked first to give the
  // result below its meaning.
  ASSERT_NE(selector, nullptr) << "the face has a selector to judge";
  // The selector is handed back before the utility works on the same access.
  selector.GiveBack();
  QORISpecObject_var support = feature;
  // This time the word does ask for a search, and 0 with the support unchanged means that the
  // present support can be kept.
  EXPECT_EQ(Utils::GetValidSupportForResolution(top, MfFunctionalBRepType, {}, MfMonoFond, pad, support), 0);
  EXPECT_EQ(support.Get(), feature.Get());
}
