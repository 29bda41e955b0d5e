// Compaction and cleaning of feature B-reps: the B-rep locations under a spec label and the threshold of
// their lists, the answers of the check, clean and compaction entry points to what is no B-rep feature or
// missing, and a reference that lost its support found again on its face.

#include <gtest/gtest.h>

#include <vector>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepFactory.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepZip.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"

QOR_DECLARE_STARTUPS(BRepZipTests,
                     {"ZipSpecLabel", "", "", "", {{"_FtrList", QORAttr::List, QORAttr::Component, QORAttr::Neutral}}},
                     {"ShortBrpLocation",
                      "",
                      "",
                      "",
                      {{"_FtrList", QORAttr::List, QORAttr::Component, QORAttr::Neutral},
                       {"_SpecList", QORAttr::List, QORAttr::Integer, QORAttr::Neutral}}});

namespace {

using Zip = QORMfBRepZip;

class SpecLabels : public ::testing::Test {
 protected:
  QORISpecObject_var Make(const char* type, const char* name) {
    const QORIContainer_var container = part.PartFeature()->GetFeatContainer();
    const QORISpecObject_var startUp = FindStartUp("QORISpecObject", type, type, container);
    EXPECT_TRUE(startUp) << type;
    return startUp ? startUp->Instanciate(QORUnicodeString(name), container, 0) : QORISpecObject_var();
  }
  /// A location under the holder whose list holds that many entries.
  QORISpecObject_var Location(const QORISpecObject_var& holder, const char* name, int entries) {
    QORISpecObject_var location = Make("ShortBrpLocation", name);
    As<QORIDescendants>(holder)->Append(location);
    SetEntries(location, entries);
    return location;
  }
  static void SetEntries(const QORISpecObject_var& location, int entries) {
    const auto attributes = As<QORISpecAttrAccess>(location);
    attributes->SetListOfIntegers(attributes->GetAttrKey("_SpecList"), QORRawCollint(std::vector<int>(entries, 7)));
  }
  static std::vector<QORISpecObject*> Pointers(const QORListValQORISpecObject_var& list) {
    std::vector<QORISpecObject*> pointers;
    for (const auto& item : list) pointers.push_back(item.Get());
    return pointers;
  }

  Workbench::Part part;
};

TEST_F(SpecLabels, DeeperLocationsComeBeforeTheLocationsThatHoldThem) {
  const QORISpecObject_var label = Make("ZipSpecLabel", "label");
  const QORISpecObject_var outer = Location(label, "outer", 1);
  const QORISpecObject_var inner = Location(outer, "inner", 1);
  const QORISpecObject_var second = Location(label, "second", 1);
  QORListValQORISpecObject_var locations;
  ASSERT_EQ(Zip::GetAllBrpLocationUnderLabel(label, locations), S_OK);
  EXPECT_EQ(Pointers(locations), (std::vector<QORISpecObject*>{inner.Get(), outer.Get(), second.Get()}));

  QORBreadcrumbRecorder crumbs;
  EXPECT_EQ(Zip::GetAllBrpLocationUnderLabel({}, locations), E_FAIL);
  EXPECT_TRUE(locations.IsEmpty()) << "the list is emptied";
  EXPECT_TRUE(crumbs.Has(9101, "Erreur QORMfBRepZip::GetAllBrpLocationUnderLabel;"));
}

TEST_F(SpecLabels, ALabelNeedsCompactionFromTenThousandEntriesInOneLocation) {
  const QORISpecObject_var label = Make("ZipSpecLabel", "label");
  Location(label, "small", 3);
  const QORISpecObject_var outer = Location(label, "outer", 2);
  const QORISpecObject_var inner = Location(outer, "inner", 9999);
  int needsZip = -1;
  ASSERT_EQ(Zip::IsLabelNotZip(label, needsZip), S_OK);
  EXPECT_EQ(needsZip, 0);
  SetEntries(inner, 10000);
  ASSERT_EQ(Zip::IsLabelNotZip(label, needsZip), S_OK);
  EXPECT_EQ(needsZip, 1);
  // A label without locations needs nothing.
  ASSERT_EQ(Zip::IsLabelNotZip(Make("ZipSpecLabel", "empty"), needsZip), S_OK);
  EXPECT_EQ(needsZip, 0);

  QORBreadcrumbRecorder crumbs;
  EXPECT_EQ(Zip::IsLabelNotZip({}, needsZip), E_FAIL);
  EXPECT_TRUE(crumbs.Has(9201, "Erreur QORMfBRepZip::IsLabelNotZip;"));
}

TEST_F(SpecLabels, TheEntryPointsLeaveWhatIsNoBRepFeatureAndRefuseWhatIsMissing) {
  const Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  int result = -1;
  EXPECT_EQ(Zip::CheckFB(pad.Spec(), result), S_OK);
  EXPECT_EQ(result, 0);
  result = -1;
  EXPECT_EQ(Zip::CleanFB(pad.Spec(), result), S_OK);
  EXPECT_EQ(result, 0);
  for (const int compact : {0, 1}) {
    result = -1;
    EXPECT_EQ(Zip::SeekAndDestroy(pad.Spec(), compact, result), S_OK);
    EXPECT_EQ(result, 0);
  }

  QORBreadcrumbRecorder crumbs;
  EXPECT_EQ(Zip::CheckFB({}, result), E_FAIL);
  EXPECT_TRUE(crumbs.Has(9701, "Erreur QORMfBRepZip::CheckFB;"));
  EXPECT_EQ(Zip::CleanFB({}, result), E_FAIL);
  EXPECT_TRUE(crumbs.Has(9701, "Erreur QORMfBRepZip::CleanFB;"));
  EXPECT_EQ(Zip::SeekAndDestroy({}, 1, result), E_FAIL);
  EXPECT_TRUE(crumbs.Has(9301, "Erreur QORMfBRepZip::SeekAndDestroy;"));
  QORIMfBRep_var none;
  EXPECT_EQ(Zip::RecreateFBOnProblem(none, 0), E_FAIL);
  EXPECT_TRUE(crumbs.Has(9601, "Erreur QORMfBRepZip::RecreateFBOnProblem;"));
  QORIBRepAccess_var access;
  EXPECT_EQ(Zip::GetBRepAccessFromFtrBRepByMapping_Clean({}, pad.Spec(), access), E_FAIL);
  EXPECT_TRUE(crumbs.Has(9401));
  EXPECT_EQ(Zip::GetBRepAccessFromFtrBRepByMapping_Exactly({}, pad.Spec(), access), E_FAIL);
  EXPECT_TRUE(crumbs.Has(9501));
  EXPECT_FALSE(access);
}

TEST_F(SpecLabels, ABRepFeatureWithNeitherSupportNorSelectionIsReportedUnlessItHoldsColours) {
  const QORISpecObject_var feature = Make(MfBrep, "Lost");
  ASSERT_TRUE(As<QORIMfBRep>(feature));
  int result = -1;
  {
    QORBreadcrumbRecorder crumbs;
    EXPECT_EQ(Zip::CleanFB(feature, result), S_OK);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(crumbs.Has(1111, "Erreur QORMfBRepZip::CleanFB Pas de Support et de Label;"));
  }
  // A feature that only holds colours needs neither.
  const auto properties = As<QORIProperty>(feature);
  ASSERT_TRUE(properties);
  properties->SetProperty("FeatureForColor", QORPropertyValue(std::int64_t{1}));
  QORBreadcrumbRecorder crumbs;
  EXPECT_EQ(Zip::CleanFB(feature, result), S_OK);
  EXPECT_EQ(result, 0);
  EXPECT_FALSE(crumbs.Has(1111));
  // Without a spec label, there is nothing to compact.
  EXPECT_EQ(Zip::SeekAndDestroy(feature, 1, result), E_FAIL);
  EXPECT_TRUE(crumbs.Has(9302, "Erreur QORMfBRepZip::SeekAndDestroy;"));
  // The check looks no further than the missing label.
  feature->SetUpToDate(1);
  result = -1;
  EXPECT_EQ(Zip::CheckFB(feature, result), S_OK);
  EXPECT_EQ(result, 0);
}

}  // namespace

namespace {

/// A reference to the top face of a pad that has lost its support but keeps its selection, not rebuilt
/// since: what it last resolved to is all that is left of its face.
class UnsupportedReference : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    reference = part.Reference(pad.FaceAt({50, 25, 20}));
    part.Update();
    brep = As<QORIMfBRep>(reference.Spec());
    ASSERT_TRUE(brep);
    ASSERT_TRUE(brep->GetSupport());
    brep->UnsetSupport();
    ASSERT_FALSE(brep->GetSupport());
    reference.Spec()->SetUpToDate(0);
    topFace = pad.FaceAt({50, 25, 20}).cell.Get();
  }
  /// The part taken as built: the check looks only at features that are up to date.
  void TakeAsBuilt() {
    for (QORISpecObject_var feature = reference.Spec(); feature; feature = feature->GetFather())
      feature->SetUpToDate(1);
  }
  QORBaseUnknown* CellOf(const QORIBRepAccess_var& access) const { return access ? access->GetCell().Get() : nullptr; }

  Workbench::Part part;
  Workbench::Feature pad;
  Workbench::Reference reference{QORISpecObject_var()};
  QORIMfBRep_var brep;
  QORBaseUnknown* topFace = nullptr;
};

}  // namespace

TEST_F(UnsupportedReference, TheSearchFindsTheFaceAgainByMappingAndExactlyAndChangesNothing) {
  const QORISpecObject_var label = brep->GetSpecLabel();
  EXPECT_EQ(Zip::RecreateFBOnProblem(brep, 0), S_OK);
  EXPECT_EQ(brep->GetSpecLabel(), label);
  EXPECT_FALSE(brep->GetSupport());

  const QORISpecObject_var resultOut = QORMfProceduralServices::GetFeatResultOut(pad.Spec(), 0);
  QORIBRepAccess_var access;
  ASSERT_EQ(Zip::GetBRepAccessFromFtrBRepByMapping_Clean(brep, resultOut, access), S_OK);
  EXPECT_EQ(CellOf(access), topFace);
  access = {};
  ASSERT_EQ(Zip::GetBRepAccessFromFtrBRepByMapping_Exactly(brep, resultOut, access), S_OK);
  EXPECT_EQ(CellOf(access), topFace);
  // The set that holds the reference is no geometrical element to decode in.
  QORBreadcrumbRecorder crumbs;
  EXPECT_EQ(Zip::GetBRepAccessFromFtrBRepByMapping_Exactly(brep, reference.Spec()->GetFather(), access), E_FAIL);
  EXPECT_TRUE(crumbs.Has(9503, "Erreur QORMfBRepZip::GetBRepAccessFromFtrBRepByMapping_Exactly;"));
  EXPECT_FALSE(access);
}

TEST_F(UnsupportedReference, TheCleanSelectsTheFaceAgainAndAsksForAnUpdate) {
  const QORISpecObject_var label = brep->GetSpecLabel();
  int result = -1;
  EXPECT_EQ(Zip::CleanFB(reference.Spec(), result), S_OK);
  EXPECT_EQ(result, 2);
  EXPECT_FALSE(brep->GetSpecLabel() == label) << "the feature holds the label of the face found again";
  EXPECT_FALSE(reference.Spec()->IsUpToDate(QORBaseUnknown_var()));
  ASSERT_TRUE(brep->GetSupport());
  EXPECT_FALSE(brep->GetSupport() == reference.Spec()) << "a feature is no support of its own";
  QORPropertyValue reroute;
  ASSERT_EQ(As<QORIProperty>(reference.Spec())->GetProperty("AllowGeomReroute", reroute), S_OK);
  EXPECT_EQ(reroute, QORPropertyValue(std::int64_t{1})) << "the next build may find the face geometrically";
  part.Update();
  const QORListValQORBaseUnknown_var cells = reference.Cells();
  ASSERT_EQ(cells.Size(), 1);
  EXPECT_EQ(cells[1].Get(), topFace);
}

TEST_F(UnsupportedReference, TheCheckOfABuiltReferenceWithNothingLeftToMapReportsAProblem) {
  TakeAsBuilt();
  QORBreadcrumbRecorder crumbs;
  int result = -1;
  EXPECT_EQ(Zip::CheckFB(reference.Spec(), result), S_OK);
  EXPECT_EQ(result, 1);
  EXPECT_TRUE(crumbs.Has(9611, "Erreur QORMfBRepZip::RecreateFBOnProblem;"));
}

TEST_F(SpecLabels, AnIntersectionEdgeIsNeverCompacted) {
  // An empty edge has no label at all: any other B-rep feature without one is refused.
  const Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  QORIMfBRep_var edge;
  As<QORIMfBRepFactory>(pad.Spec()->GetFeatContainer())
      ->CreateMfIntersectionEdge(edge, QORIBRepAccess_var(), MfFeaturizeIntersection, pad.Spec());
  ASSERT_TRUE(edge);
  ASSERT_FALSE(edge->GetSpecLabel());
  QORBreadcrumbRecorder crumbs;
  int result = -1;
  EXPECT_EQ(Zip::SeekAndDestroy(As<QORISpecObject>(edge), 1, result), S_OK);
  EXPECT_EQ(result, 0);
  EXPECT_FALSE(crumbs.Has(9302));
}

TEST_F(SpecLabels, ALargeLabelThatCompactsToTheSameTextIsKept) {
  const Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  const Workbench::Reference top = part.Reference(pad.FaceAt({50, 25, 20}));
  part.Update();
  const QORISpecObject_var label = As<QORIMfBRep>(top.Spec())->GetSpecLabel();
  ASSERT_TRUE(label);
  Location(label, "large", 10000);
  int needsZip = -1;
  ASSERT_EQ(Zip::IsLabelNotZip(label, needsZip), S_OK);
  ASSERT_EQ(needsZip, 1);
  // The selector's compaction gives back the same extended label: there is nothing to install.
  for (const int compact : {0, 1}) {
    int result = -1;
    EXPECT_EQ(Zip::SeekAndDestroy(top.Spec(), compact, result), S_OK);
    EXPECT_EQ(result, 0) << compact;
    EXPECT_EQ(As<QORIMfBRep>(top.Spec())->GetSpecLabel(), label);
    EXPECT_TRUE(top.Spec()->IsUpToDate(QORBaseUnknown_var()));
  }
}

namespace {

/// Whether the reference gives cells and each is a cell of the part's current result.
bool GivesCellsOfTheResult(const Workbench::Part& part, const Workbench::Reference& reference) {
  if (reference.Error()) return false;
  const QORBody_var result = part.Result();
  const QORListValQORBaseUnknown_var cells = reference.Cells();
  if (!result || cells.Size() == 0) return false;
  for (const QORBaseUnknown_var& cell : cells)
    if (!result->ContainsCell(CellOf(cell))) return false;
  return true;
}

}  // namespace

TEST(BodyFollowingReference, OneCleanedAfterItLostItsSelectionStillFollowsTheBodysResult) {
  // A block 100 x 50 x 20 with a pocket in its top, and a reference to the top that follows the body's
  // result; it loses its selection and the clean finds the top again by geometry.
  Workbench::Part part;
  auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  auto pocket = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(40, 15, 60, 35)), 5);
  part.Update();
  const Workbench::Reference top = part.Reference(pocket.FaceAt({10, 10, 20}));
  ASSERT_TRUE(GivesCellsOfTheResult(part, top));
  const auto attributes = As<QORISpecAttrAccess>(top.Spec());
  ASSERT_EQ(attributes->UnsetAttributeValue(QORKeySetKivo::GetKeyGeometricalSubElementLabel(attributes)), S_OK);
  As<QORIMfBRepPriv>(top.Spec())->ReleaseSelectorCache();
  int result = -1;
  ASSERT_EQ(Zip::CleanFB(top.Spec(), result), S_OK);
  ASSERT_EQ(result, 2);
  part.Update();
  EXPECT_TRUE(GivesCellsOfTheResult(part, top));

  // The pocket deactivated, the body's result is the pad's: the top follows it there.
  part.Deactivate(pocket);
  part.Update();
  EXPECT_TRUE(GivesCellsOfTheResult(part, top)) << "the top stayed on the pocket's own result";
}
