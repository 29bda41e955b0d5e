// The coloured-cell cache of B-rep features on a real part: a face feature of a pad's top, placed under the
// pad and marked as carrying a colour, keeps the tags of its cells with the stamp of its father and of the
// father's result, and finds them again until either is updated. A wire edge feature's edges are its cells.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <cstdint>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORVisPropertiesValues.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestTraceLog.h"

namespace {

class ColoredCells : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    owner = As<QORIBRepAccessFactoryPriv>(part.Document()->Container("QORMFBRP"));
    ASSERT_TRUE(owner);
    QORBRepAccessFactory* factory = owner->GetBRepAccessFactory();
    const QORIBRepAccess_var top =
        factory->DecodeInScope(QORTopology_var(As<QORTopology>(pad.FaceAt({50, 25, 20}).cell)),
                               QORMfGNServices::GetScope(pad.Spec(), nullptr, 0), MfSelectInitReuse);
    ASSERT_TRUE(top);
    feature = As<QORIFeaturize>(top)->FeaturizeF(MfNoDuplicateFeature);
    ASSERT_TRUE(feature);
    brep = dynamic_cast<QORMfBRep*>(As<QORIMfBRep>(feature).Get());
    ASSERT_NE(brep, nullptr);
    // The colours of a shape's faces are carried by features under that shape, whose result is its own.
    body = pad.Spec();
    ASSERT_EQ(As<QORIDescendants>(body)->Append(feature), S_OK);
    result = QORMfProceduralServices::GetFeatResultOut(body, 0);
    ASSERT_TRUE(result);
  }
  void TearDown() override {
    if (owner) owner->DeleteBRepAccessFactory();
  }
  void MarkForColor() { As<QORIProperty>(feature)->SetProperty("FeatureForColor", {}); }
  /// The stored list: the tags and then the stamp.
  QORRawCollint Stored() {
    const auto access = As<QORISpecAttrAccess>(feature);
    const QORISpecAttrKey_var key = access->GetAttrKey("ListOfCellsToColor");
    return key ? access->GetListOfIntegers(key) : QORRawCollint();
  }
  std::int32_t Stamp() {
    return static_cast<std::int32_t>(body->GetUpdateStamp()) + static_cast<std::int32_t>(result->GetUpdateStamp());
  }

  Workbench::Part part;
  Workbench::Feature pad;
  QORIBRepAccessFactoryPriv_var owner;
  QORISpecObject_var feature, body, result;
  QORMfBRep* brep = nullptr;
};

TEST_F(ColoredCells, AFeatureThatCarriesNoColourResolvesAndStoresNothing) {
  const QORListValQORBaseUnknown_var cells = brep->GetCells(result);
  ASSERT_EQ(cells.Size(), 1);
  EXPECT_TRUE(QORMfKernelCast<QORCell>(cells[1]));
  EXPECT_EQ(Stored().Size(), 0);
  QORListValQORBaseUnknown_var cached;
  EXPECT_EQ(brep->GetColoredCellsOnCache(result, cached), S_FALSE);
  EXPECT_EQ(brep->SetColoredCellsOnCache(result, cells), S_OK);
  EXPECT_EQ(Stored().Size(), 0);
  unsigned char colorScope = 1;
  brep->IsColorFeatureScope(QORMfGNServices::GetScope(result, nullptr, 0), colorScope);
  EXPECT_EQ(colorScope, 0);
  EXPECT_EQ(brep->UpdateCache(), 0) << "it resolves again in its scope";
}

TEST_F(ColoredCells, AColourFeatureKeepsItsCellsWithTheStampOfItsFather) {
  MarkForColor();
  const QORListValQORBaseUnknown_var cells = brep->GetCells(result);
  ASSERT_EQ(cells.Size(), 1);
  const QORRawCollint stored = Stored();
  ASSERT_EQ(stored.Size(), 2);
  EXPECT_EQ(stored[1], QORMfTopoServices::GetTag(cells[1]));
  EXPECT_EQ(stored[2], Stamp());

  QORListValQORBaseUnknown_var cached;
  ASSERT_EQ(brep->GetColoredCellsOnCache(result, cached), S_OK);
  ASSERT_EQ(cached.Size(), 1);
  EXPECT_EQ(cached[1].Get(), cells[1].Get());
  // Another result than the body's is no question for the cache.
  QORListValQORBaseUnknown_var other;
  EXPECT_EQ(brep->GetColoredCellsOnCache(pad.Spec(), other), S_FALSE);
  EXPECT_EQ(brep->SetColoredCellsOnCache(pad.Spec(), cells), S_FALSE);
  EXPECT_EQ(Stored()[2], stored[2]);

  unsigned char colorScope = 0;
  brep->IsColorFeatureScope(QORMfGNServices::GetScope(result, nullptr, 0), colorScope);
  EXPECT_EQ(colorScope, 1);
}

TEST_F(ColoredCells, AStaleStampIsNoCacheAndTheCellsAreStoredAgain) {
  MarkForColor();
  const QORListValQORBaseUnknown_var cells = brep->GetCells(result);
  // The list of an older update of the father: the same tags, another stamp.
  QORRawCollint stale = Stored();
  ASSERT_EQ(stale.Size(), 2);
  stale[2] = Stamp() - 1;
  const auto access = As<QORISpecAttrAccess>(feature);
  access->SetListOfIntegers(access->GetAttrKey("ListOfCellsToColor"), stale);
  QORListValQORBaseUnknown_var cached;
  EXPECT_EQ(brep->GetColoredCellsOnCache(result, cached), S_FALSE);
  EXPECT_EQ(cached.Size(), 0);
  EXPECT_EQ(brep->GetCells(result).Size(), 1);
  EXPECT_EQ(Stored()[2], Stamp());
  // A tag whose cell is gone makes the list unusable: the cells are resolved again.
  QORRawCollint gone = Stored();
  gone[1] = -7;
  access->SetListOfIntegers(access->GetAttrKey("ListOfCellsToColor"), gone);
  brep->ResetColoredCellListCache();
  EXPECT_EQ(brep->GetColoredCellsOnCache(result, cached), E_FAIL);
  const QORListValQORBaseUnknown_var again = brep->GetCells(result);
  ASSERT_EQ(again.Size(), 1);
  EXPECT_EQ(again[1].Get(), cells[1].Get());
  EXPECT_EQ(Stored()[1], QORMfTopoServices::GetTag(cells[1]));
}

TEST_F(ColoredCells, TheListInMemoryHoldsWhatItIsGivenUntilItIsReset) {
  MarkForColor();
  const QORListValQORBaseUnknown_var cells = brep->GetCells(result);
  QORListValQORBaseUnknown_var held;
  ASSERT_EQ(brep->GetColoredCellListFromCache(held), S_OK);
  EXPECT_EQ(held.Size(), 1) << "the in-memory list is on by default";
  QORListValQORBaseUnknown_var withNull = cells;
  withNull.Append(QORBaseUnknown_var());
  EXPECT_EQ(brep->SetColoredCellListInCache(withNull), S_OK);
  held.RemoveAll();
  brep->GetColoredCellListFromCache(held);
  EXPECT_EQ(held.Size(), 1) << "null cells are not kept";
  EXPECT_EQ(brep->UpdateCache(), 0);
  held.RemoveAll();
  brep->GetColoredCellListFromCache(held);
  EXPECT_EQ(held.Size(), 0);
  // From the tags, after the reset.
  QORListValQORBaseUnknown_var cached;
  ASSERT_EQ(brep->GetColoredCellsOnCache(result, cached), S_OK);
  ASSERT_EQ(cached.Size(), 1);
  EXPECT_EQ(cached[1].Get(), cells[1].Get());
}

TEST_F(ColoredCells, TheDumpOfAColourFeatureGivesTheColourOfTheFaceItDesignates) {
  MarkForColor();
  {
    QORTestSupport::TraceLog dump;
    brep->DumpColorProperties();
    EXPECT_TRUE(dump.Holds("BRep ftr for Color - dump of its properties : ")) << dump.Text();
    EXPECT_TRUE(dump.Holds("*** Warning *** internal problem !")) << "no face shows a colour yet: " << dump.Text();
  }
  QORVisPropertiesValues look;
  look.SetColor(10, 20, 30);
  ASSERT_EQ(As<QORIVisProperties>(feature)->SetPropertiesAtt(look, QORVPColor, QORVPMesh), S_OK);
  QORTestSupport::TraceLog dump;
  brep->DumpColorProperties();
  EXPECT_TRUE(dump.Holds("   R : 10 G : 20 B : 30")) << dump.Text();
  EXPECT_FALSE(dump.Holds("*** Warning ***")) << dump.Text();
}

TEST_F(ColoredCells, TheDumpOfAnAttributeFeatureShowsEachNamedAttributeOnce) {
  As<QORIProperty>(feature)->SetProperty("FeatureForAttributes", {});
  {
    QORTestSupport::TraceLog dump;
    brep->DumpColorProperties();
    EXPECT_TRUE(dump.Holds("BRep ftr for Attributes - dump of its properties : ")) << dump.Text();
    EXPECT_TRUE(dump.Holds("*** Warning *** no attribut found !")) << dump.Text();
  }
  // As the attribute services write them: the names, then each value in an attribute of its own.
  const auto access = As<QORISpecAttrAccess>(feature);
  ASSERT_EQ(feature->AddAttribute("ZNDMfAttributesList", QORAttr::List, QORAttr::String, QORAttr::Neutral), S_OK);
  QORListValQORUnicodeString names;
  for (const wchar_t* name : {L"Mass", L"Finish", L"Mass"}) names.Append(QORUnicodeString(name));
  ASSERT_EQ(access->SetListOfStrings(access->GetAttrKey("ZNDMfAttributesList"), names), S_OK);
  ASSERT_EQ(feature->AddAttribute("Mass", QORAttr::Double, QORAttr::Neutral), S_OK);
  ASSERT_EQ(access->SetDouble(access->GetAttrKey("Mass"), 2.5), S_OK);
  ASSERT_EQ(feature->AddAttribute("Finish", QORAttr::String, QORAttr::Neutral), S_OK);
  ASSERT_EQ(access->SetString(access->GetAttrKey("Finish"), QORUnicodeString(L"lid")), S_OK);

  QORTestSupport::TraceLog dump;
  brep->DumpColorProperties();
  EXPECT_FALSE(dump.Holds("*** Warning ***")) << dump.Text();
  EXPECT_TRUE(dump.Holds("   1  : Real 2.5")) << dump.Text();
  EXPECT_TRUE(dump.Holds("   2  : String lid")) << dump.Text();
  EXPECT_FALSE(dump.Holds("   3 ")) << "a name listed twice is shown once: " << dump.Text();
}

/// The feature of a face of `shape`, made in the shape's scope.
QORISpecObject_var FaceFeature(Workbench::Part& part, const Workbench::Feature& shape, const QORMathPoint& point) {
  QORBRepAccessFactory* factory =
      As<QORIBRepAccessFactoryPriv>(part.Document()->Container("QORMFBRP"))->GetBRepAccessFactory();
  const QORIBRepAccess_var face =
      factory->DecodeInScope(QORTopology_var(As<QORTopology>(shape.FaceAt(point).cell)),
                             QORMfGNServices::GetScope(shape.Spec(), nullptr, 0), MfSelectInitReuse);
  return face ? As<QORIFeaturize>(face)->FeaturizeF(MfNoDuplicateFeature) : QORISpecObject_var();
}

QORMfBRep* Implementation(const QORISpecObject_var& feature) {
  return dynamic_cast<QORMfBRep*>(As<QORIMfBRep>(feature).Get());
}

/// The cells of the feature in the scope, resolved as a comparison or a reroute asks them.
QORListValQORBaseUnknown_var CellsIn(QORMfBRep& brep, QORBrpScope* scope) {
  int storeFlag = 0;
  const QORSoftwareConfiguration_var configuration = brep.GetConfiguration(storeFlag);
  QORListValQORBaseUnknown_var cells;
  QORRawCollint flags;
  const int count = brep.GNResolveCells(scope, configuration.Get(), cells, flags, 0);
  EXPECT_EQ(count, cells.Size());
  return cells;
}

/// Whether the resolution failed with an error of the modeler's family, which is flushed.
template <class Work>
bool FailsWithError(Work&& work) {
  try {
    work();
  } catch (const QORThrown& thrown) {
    const bool family = thrown->IsAKindOf("QORError");
    thrown.Flush();
    return family;
  }
  return false;
}

TEST(ColourFeatureScope, AColourFeatureInItsFathersScopeTakesItsCachedSelectorThenItsInternalCellsThenNothing) {
  // A second pad over the first covers its top: that face is none of the second pad's, which is its own
  // result and the father of the top's feature.
  Workbench::Part part;
  const Workbench::Feature first = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  const QORISpecObject_var feature = FaceFeature(part, first, {50, 25, 20});
  ASSERT_TRUE(feature);
  const Workbench::Feature second = part.Pad(Workbench::Rectangle(100, 50), 30);
  part.Update();
  const QORISpecObject_var secondTop = FaceFeature(part, second, {50, 25, 30});
  ASSERT_TRUE(secondTop);
  ASSERT_EQ(As<QORIDescendants>(second.Spec())->Append(feature), S_OK);
  QORMfBRep* brep = Implementation(feature);
  ASSERT_NE(brep, nullptr);
  QORBrpScope* scope = QORMfGNServices::GetScope(second.Spec(), nullptr, 0);
  ASSERT_EQ(scope, QORMfGNServices::GetScope(QORMfProceduralServices::GetFeatResultOut(second.Spec(), 0), nullptr, 0));
  const QORCell* oldTop = As<QORCell>(first.FaceAt({50, 25, 20}).cell).Get();
  const QORCell* newTop = As<QORCell>(second.FaceAt({50, 25, 30}).cell).Get();
  QORListValQORBaseUnknown_var internal;
  ASSERT_EQ(brep->GetInternalCells(internal, 1, -2, 1), 1);
  ASSERT_EQ(QORMfKernelCast<QORCell>(internal[1]).Get(), oldTop) << "the cells of the feature's own build";

  // The selector of the second pad's top, kept for the father's result.
  const auto keep = [&] {
    QORMfBRep* other = Implementation(secondTop);
    const QORReportSelect_var kept = other->GetSelector();
    ASSERT_EQ(brep->SetCacheSelectorAndScope(kept.Get(), scope), 1);
    other->DeleteSelector(kept);
  };
  // The one cell resolved, or none when the resolution failed.
  const auto single = [&]() -> const QORCell* {
    QORListValQORBaseUnknown_var cells;
    if (FailsWithError([&] { cells = CellsIn(*brep, scope); }) || cells.Size() != 1) return nullptr;
    return QORMfKernelCast<QORCell>(cells[1]).Get();
  };

  // Another feature resolves its own selector, or the one cached for the scope.
  keep();
  EXPECT_EQ(single(), newTop);
  brep->ReleaseSelectorCache();
  EXPECT_TRUE(FailsWithError([&] { CellsIn(*brep, scope); })) << "the old top is gone from the scope";

  As<QORIProperty>(feature)->SetProperty("FeatureForColor", {});
  keep();
  EXPECT_EQ(single(), newTop) << "the cached selector comes first";
  EXPECT_NE(brep->GetCacheCurrentSelector(), nullptr) << "and stays cached";
  brep->ReleaseSelectorCache();
  EXPECT_EQ(single(), oldTop) << "then the internal cells";
  brep->DeleteScope();
  QORListValQORBaseUnknown_var cells;
  EXPECT_FALSE(FailsWithError([&] { cells = CellsIn(*brep, scope); })) << "then the resolution, whose error is flushed";
  EXPECT_EQ(cells.Size(), 0);
  As<QORIBRepAccessFactoryPriv>(part.Document()->Container("QORMFBRP"))->DeleteBRepAccessFactory();
}

}  // namespace

namespace {

/// The colour cache switched off, before the feature is made: the switch is read once a process.
class ColoredCellsWithoutCache : public ColoredCells {
 protected:
  ColoredCellsWithoutCache() {
    if (QORTestSupport::RunsAlone()) setenv("NO_CACHE_FOR_COLORS", "0", 1);
  }
  ~ColoredCellsWithoutCache() override { unsetenv("NO_CACHE_FOR_COLORS"); }
};

TEST_F(ColoredCellsWithoutCache, AColourFeatureAlwaysResolvesAndStoresNothing) {
  QOR_TEST_IN_OWN_PROCESS();
  MarkForColor();
  EXPECT_EQ(brep->GetCells(result).Size(), 1);
  EXPECT_EQ(Stored().Size(), 0);
  QORListValQORBaseUnknown_var held;
  EXPECT_EQ(brep->GetColoredCellListFromCache(held), E_FAIL) << "no list in memory";
  EXPECT_EQ(brep->GetCells(result).Size(), 1);
}

}  // namespace

namespace {

/// The colour cache kept in the stored list only, with no list in memory.
class ColoredCellsInListOnly : public ColoredCells {
 protected:
  ColoredCellsInListOnly() {
    if (QORTestSupport::RunsAlone()) setenv("NO_CACHE_FOR_COLORS", "2", 1);
  }
  ~ColoredCellsInListOnly() override { unsetenv("NO_CACHE_FOR_COLORS"); }
};

TEST_F(ColoredCellsInListOnly, AColourFeatureFindsItsCellsAgainFromTheStoredTags) {
  QOR_TEST_IN_OWN_PROCESS();
  MarkForColor();
  const QORListValQORBaseUnknown_var cells = brep->GetCells(result);
  ASSERT_EQ(cells.Size(), 1);
  ASSERT_EQ(Stored().Size(), 2);
  QORListValQORBaseUnknown_var held;
  EXPECT_EQ(brep->GetColoredCellListFromCache(held), E_FAIL) << "no list in memory";
  QORListValQORBaseUnknown_var cached;
  ASSERT_EQ(brep->GetColoredCellsOnCache(result, cached), S_OK);
  ASSERT_EQ(cached.Size(), 1);
  EXPECT_EQ(cached[1].Get(), cells[1].Get());
}

}  // namespace

namespace {

TEST(WireEdgeFeature, AnswersItsOwnCellsAsItsEdges) {
  Workbench::Part part;
  const Workbench::Sketch sketch = part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0).Line(10, 0, 10, 10));
  part.Update();
  const auto owner = As<QORIBRepAccessFactoryPriv>(part.Document()->Container("QORMFBRP"));
  ASSERT_TRUE(owner);
  const QORIBRepAccess_var edge = owner->GetBRepAccessFactory()->DecodeInScope(
      QORTopology_var(As<QORTopology>(sketch.EdgeAt({5, 0, 0}).cell)),
      QORMfGNServices::GetScope(sketch.Spec(), nullptr, 0), MfSelectInitReuse);
  ASSERT_TRUE(As<QORIWireREdge>(edge));
  const QORISpecObject_var feature = As<QORIFeaturize>(edge)->FeaturizeF(MfNoDuplicateFeature);
  ASSERT_TRUE(As<QORIMfWireRedge>(feature));
  const auto brep = As<QORIMfBRep>(feature);
  const QORListValQORBaseUnknown_var edges = brep->GetEdges(QORISpecObject_var());
  ASSERT_EQ(edges.Size(), 1);
  EXPECT_EQ(edges[1].Get(), sketch.EdgeAt({5, 0, 0}).cell.Get());
  owner->DeleteBRepAccessFactory();
}

}  // namespace
