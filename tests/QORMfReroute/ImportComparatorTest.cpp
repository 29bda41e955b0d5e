// The comparison of two imports by their naming bridges: which elements of the main import the other one
// lacks, and which changed their naming or their connectivity, with the order a caller must keep.

#include <gtest/gtest.h>

#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Naming/QORBrpReadWrite.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORZvrComparatorObj.h"
#include "Kivaform/QORMfReroute/QORZvrImportComparator.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"

namespace {

using Comparator = QORZvrImportComparator;

QORPathElement_var PathOf(std::initializer_list<QORBaseUnknown*> objects) {
  auto path = QORMake<QORPathElement>();
  for (QORBaseUnknown* object : objects)
    if (object) path->AddChildElement(object);
  return path;
}

/// Two surfaces in a source part, an L of two faces and a flat one, and linked imports of them in another
/// part.
struct ImportsOfSurfaces : ::testing::Test {
  Workbench::Part source, target;
  Workbench::Feature corner =
      source.ExtrudedSurface(source.NewSketch(Workbench::Profile().Line(0, 0, 10, 0).Line(10, 0, 10, 10), 2), 5);
  Workbench::Feature flat = source.ExtrudedSurface(source.NewSketch(Workbench::Profile().Line(0, 30, 10, 30), 2), 5);
  void SetUp() override { source.Update(); }

  QORIMechanicalFeature_var Import(const Workbench::Feature& feature) {
    const auto factory = As<QORIMechanicalImportFactory>(target.Document()->Container("QORPrtCont"));
    const QORISpecObject_var made =
        factory->CreateImport(PathOf({source.PartFeature().Get(), feature.Spec().Get()}).Get(),
                              "QORIGeometricalElement", PathOf({target.PartFeature().Get()}).Get(), nullptr);
    target.Update();
    return As<QORIMechanicalFeature>(made);
  }
};

}  // namespace

TEST_F(ImportsOfSurfaces, AFirstModeRunComputesOnlyWhatIsMissing) {
  const auto ofCorner = Import(corner), ofFlat = Import(flat);
  ASSERT_TRUE(ofCorner && ofFlat);
  Comparator comparator;
  ASSERT_EQ(comparator.SetMainFeature(ofCorner), S_OK);
  ASSERT_EQ(comparator.SetFeatureToCompare(ofFlat), S_OK);
  ASSERT_EQ(comparator.Run(), S_OK);
  QORListValQORIBRepAccess_var changed{QORIBRepAccess_var()};
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(comparator.GetModifiedReferenceNamingElementsInMain(changed), E_INVALIDARG);
  EXPECT_TRUE(changed.IsEmpty()) << "emptied first";
  EXPECT_TRUE(recorder.Has(9602, "Erreur QORZvrComparatorObj::Get_ModifiedReferenceNamingElementsInMain;"));
  EXPECT_EQ(comparator.GetModifiedReferenceNamingElementsInToCompare(changed), E_INVALIDARG);
  EXPECT_TRUE(recorder.Has(9702, "Erreur QORZvrComparatorObj::Get_ModifiedReferenceNamingElementsInToCompare;"));
  EXPECT_EQ(comparator.SetMode(Comparator::WithReferenceNaming), S_OK);
  EXPECT_EQ(comparator.GetModifiedConnectivityElementsInMain(changed), E_INVALIDARG) << "not run in that mode yet";
  EXPECT_TRUE(recorder.Has(9801, "Erreur QORZvrComparatorObj::Get_ModifiedConnectivityElementsInMain;"));
  ASSERT_EQ(comparator.Run(), S_OK);
  EXPECT_EQ(comparator.GetModifiedConnectivityElementsInToCompare(changed), E_INVALIDARG);
  EXPECT_TRUE(recorder.Has(9902, "Erreur QORZvrComparatorObj::Get_ModifiedConnectivityElementsInToCompare;"));
}

TEST_F(ImportsOfSurfaces, ASetterUndoesTheRunAndOnlyImportsWithABridgeAreCompared) {
  const auto ofCorner = Import(corner), ofFlat = Import(flat);
  Comparator comparator;
  QORListValQORIBRepAccess_var missing;
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(comparator.GetMissingElements(missing), E_INVALIDARG) << "before a run";
  EXPECT_TRUE(recorder.Has(9501, "Erreur QORZvrComparatorObj::Get_MissingElements;"));
  EXPECT_EQ(comparator.Run(), E_FAIL);
  EXPECT_TRUE(recorder.Has(9101, "Erreur QORZvrComparatorObj::Run;"));

  EXPECT_EQ(comparator.SetMainFeature({}), E_FAIL);
  EXPECT_EQ(comparator.SetMainFeature(As<QORIMechanicalFeature>(corner.Spec())), E_INVALIDARG) << "no import";
  comparator.SetMainFeature(ofCorner);
  comparator.SetFeatureToCompare(ofFlat);
  ASSERT_EQ(comparator.Run(), S_OK);
  EXPECT_EQ(comparator.SetMode(Comparator::QORZvrComparatorMode(3)), E_FAIL);
  EXPECT_EQ(comparator.GetMissingElements(missing), E_INVALIDARG) << "a refused mode clears the run too";
  ASSERT_EQ(comparator.Run(), S_OK);
  EXPECT_EQ(comparator.SetFeatureToCompare(ofFlat), S_OK);
  EXPECT_EQ(comparator.GetMissingElements(missing), E_INVALIDARG);
}

TEST_F(ImportsOfSurfaces, TheElementsOfAnImportOfAnotherPartThatTheOtherLacksAreHandedOut) {
  const auto ofCorner = Import(corner), ofFlat = Import(flat);
  Comparator comparator;
  comparator.SetMainFeature(ofCorner);
  comparator.SetFeatureToCompare(ofFlat);
  // The missing elements are served in any mode the comparator accepts, a negative one too.
  for (const int mode : {static_cast<int>(Comparator::MissingOnly), -1}) {
    ASSERT_EQ(comparator.SetMode(Comparator::QORZvrComparatorMode(mode)), S_OK) << mode;
    ASSERT_EQ(comparator.Run(), S_OK) << mode;
    QORListValQORIBRepAccess_var missing;
    ASSERT_EQ(comparator.GetMissingElements(missing), S_OK) << mode;
    // The flat import stands for none of the L's elements: its two faces, six border edges and six border
    // vertices are all missing.
    EXPECT_EQ(missing.Size(), 2 + 6 + 6) << mode;
    QORListValQORIBRepAccess_var changed;
    EXPECT_EQ(comparator.GetModifiedReferenceNamingElementsInMain(changed), E_INVALIDARG) << mode;
  }
}

TEST_F(ImportsOfSurfaces, TwoImportsOfOneElementOfAnotherPartCompareByTheLocationsTheirBridgesKeep) {
  const auto first = Import(corner), second = Import(corner), ofFlat = Import(flat);
  ASSERT_TRUE(first && second && ofFlat);
  Comparator comparator;
  ASSERT_EQ(comparator.SetMainFeature(first), S_OK);
  ASSERT_EQ(comparator.SetFeatureToCompare(second), S_OK);
  ASSERT_EQ(comparator.SetMode(Comparator::WithConnectivity), S_OK);
  QORBreadcrumbRecorder recorder;
  ASSERT_EQ(comparator.Run(), S_OK);
  EXPECT_FALSE(recorder.Has(9208, "Erreur QORZvrComparatorObj::CompareBridgeBridge;"));
  // Both copies stand for the same faces, edges and vertices of the L, named alike: nothing is missing, and
  // nothing changed its naming or its connectivity.
  QORListValQORIBRepAccess_var elements;
  EXPECT_EQ(comparator.GetMissingElements(elements), S_OK);
  EXPECT_TRUE(elements.IsEmpty());
  const auto getters = {
      &Comparator::GetModifiedReferenceNamingElementsInMain, &Comparator::GetModifiedReferenceNamingElementsInToCompare,
      &Comparator::GetModifiedConnectivityElementsInMain, &Comparator::GetModifiedConnectivityElementsInToCompare};
  for (const auto getter : getters) {
    EXPECT_EQ((comparator.*getter)(elements), S_OK);
    EXPECT_TRUE(elements.IsEmpty());
  }

  // Against the flat surface, which shares no key with the L, every element of the L is missing.
  ASSERT_EQ(comparator.SetFeatureToCompare(ofFlat), S_OK);
  ASSERT_EQ(comparator.Run(), S_OK);
  EXPECT_EQ(comparator.GetMissingElements(elements), S_OK);
  EXPECT_EQ(elements.Size(), 2 + 6 + 6);
}

TEST_F(ImportsOfSurfaces, ANodeWhoseNameReadsAsNoKeyStandsForNone) {
  const auto ofCorner = Import(corner);
  ASSERT_TRUE(ofCorner);
  const auto feature = As<QORISpecObject>(ofCorner);
  QORBrpScope* scope = QORMfGNServices::GetScope(feature, nullptr, 0);
  ASSERT_TRUE(scope);
  const QORListPtrQORBrpObject cells = scope->GetNodes(QORBrpScope::Cells);
  ASSERT_GE(cells.Size(), 2);
  QORZvrComparatorObj comparison;
  auto accessesOf = [&](std::uint32_t key) {
    QORListValQORIBRepAccess_var accesses;
    QORRawCollint counts;
    EXPECT_EQ(comparison.Get_BrepAccess_From_keys(QORList<std::uint32_t>{key}, feature, accesses, counts), S_OK);
    return accesses.Size();
  };
  QORBrpObject* copied = cells[1];
  QORBrpObject* renamed = cells[2];
  std::uint32_t held = 0;
  ASSERT_EQ(QORBrpReadU(renamed->GetName(), held), S_OK) << "a copy's node holds the key of what it copies";
  EXPECT_EQ(accessesOf(held), 1);
  ASSERT_EQ(accessesOf(copied->GetKey()), 0) << "no node's name reads as the other node's own key";

  // Its name now reads as no key, and it descends from the other node.
  _SEQUENCE_octet text;
  QORBrpWrite(QORString("Face"), text);
  renamed->SetName(text);
  renamed->AddFather(copied);
  EXPECT_EQ(accessesOf(held), 0) << "it no longer stands for the key it held";
  EXPECT_EQ(accessesOf(copied->GetKey()), 0) << "nor for the key of the node it descends from";
}
