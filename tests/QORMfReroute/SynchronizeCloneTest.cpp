// The synchronise clone of an import: a linked copy of it that the B-rep features leaning on the import are
// moved onto before it is synchronised, and whether a reroute is needed once it was. A solid's clone, which the
// geometrical set made to hold it refuses, is no clone: the run goes on on the solid, and the references that
// lean on it stay there.

#include <gtest/gtest.h>

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Import/QORIMechanicalImport.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORMfBRepReroute.h"
#include "Kivaform/QORMfReroute/QORMfRerouteManager.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "tests/Workbench/ReferenceMatchers.h"

namespace {

constexpr const char* kText = "QORMfBRepReroute::CreateSynchronizeClone";

QORPathElement_var PathOf(std::initializer_list<QORBaseUnknown*> objects) {
  auto path = QORMake<QORPathElement>();
  for (QORBaseUnknown* object : objects)
    if (object) path->AddChildElement(object);
  return path;
}

double AreaOf(const QORISpecObject_var& feature) {
  const auto element = As<QORIGeometricalElement>(feature);
  const QORBody_var body = element ? element->GetBodyResult() : QORBody_var();
  return body ? QORDynMassProperties3D(body.Get()).GetWetArea() : -1;
}

/// The front face of a pad of 100 by 50 by 20 (y = 0) imported with its link into another part, and a
/// reference on the imported face.
struct ImportedFace : ::testing::Test {
  Workbench::Part source, target;
  Workbench::Feature pad = source.Pad(Workbench::Rectangle(100, 50), 20);
  QORIBRepAccessFactoryPriv_var owner;
  QORISpecObject_var import;
  Workbench::Reference reference;

  void SetUp() override {
    source.Update();
    owner = As<QORIBRepAccessFactoryPriv>(source.Document()->Container("QORMFBRP"));
    const QORIBRepAccess_var access = owner->GetBRepAccessFactory()->DecodeInScope(
        QORTopology_var(As<QORTopology>(pad.FaceAt({50, 0, 10}).cell)),
        QORMfGNServices::GetScope(pad.Spec(), nullptr, 0), MfSelectInitReuse);
    const auto path = PathOf({source.PartFeature().Get(), pad.Spec().Get(), access.Get()});
    const auto factory = As<QORIMechanicalImportFactory>(target.Document()->Container("QORPrtCont"));
    import = factory->CreateImport(path.Get(), "QORIRSur", PathOf({target.PartFeature().Get()}).Get(), nullptr);
    target.Update();
    reference = target.ReferenceOnItsFeature(Workbench::Feature(import).FaceAt({50, 0, 10}));
    target.Update();
  }
  void TearDown() override {
    if (owner) owner->DeleteBRepAccessFactory();
  }
  QORISpecObject_var SupportOfReference() const { return As<QORIMfBRep>(reference.Spec())->GetSupport(); }
};

}  // namespace

TEST_F(ImportedFace, ItsCloneHoldsTheReferencesThatLeanedOnIt) {
  ASSERT_TRUE(import);
  ASSERT_EQ(SupportOfReference(), import);
  QORBaseUnknown_var clone, holder;
  bool holderMade = false;
  ASSERT_EQ(QORMfBRepReroute::CreateSynchronizeClone(import, clone, holder, &holderMade), 1);
  EXPECT_TRUE(holderMade) << "the set is the run's own, to go with the clone";
  const auto cloneFeature = As<QORISpecObject>(clone);
  ASSERT_TRUE(cloneFeature);
  EXPECT_NE(cloneFeature, import);
  EXPECT_NEAR(AreaOf(cloneFeature), 100 * 20, 1e-6) << "the face as it stands";
  EXPECT_TRUE(QORMfGNServices::GetScope(cloneFeature, nullptr, 0)) << "a naming scope of its own";
  ASSERT_TRUE(holder);
  EXPECT_EQ(cloneFeature->GetFather(), holder);
  const auto holderName = As<QORIAlias>(holder);
  ASSERT_TRUE(holderName);
  EXPECT_EQ(holderName->GetAlias(), QORUnicodeString("ToolForSynchronize")) << "the factory placed the clone nowhere";
  EXPECT_EQ(SupportOfReference(), cloneFeature);
  As<QORISpecObject>(reference.Spec())->SetUpToDate(0);
  target.Update();
  using WorkbenchMatchers::IsFaceThrough;
  EXPECT_THAT(reference, IsFaceThrough({50, 0, 10})) << "the reference resolves on the clone";
}

TEST_F(ImportedFace, ARunEndedWithoutReplaceGivesItsUsersBackBeforeTheCloneGoes) {
  {
    QORMfRerouteManager manager;
    QORListValQORBaseUnknown_var accesses;
    ASSERT_EQ(manager.Initialize(import, accesses), S_OK);
    ASSERT_NE(SupportOfReference(), import) << "during the run the clone stands in for the import";
  }
  EXPECT_EQ(SupportOfReference(), import);
  As<QORISpecObject>(reference.Spec())->SetUpToDate(0);
  target.Update();
  using WorkbenchMatchers::IsFaceThrough;
  EXPECT_THAT(reference, IsFaceThrough({50, 0, 10}));
}

TEST_F(ImportedFace, NoCloneIsMadeOfNothing) {
  QORBreadcrumbRecorder recorder;
  QORBaseUnknown_var clone = import, holder = import;
  EXPECT_EQ(QORMfBRepReroute::CreateSynchronizeClone({}, clone, holder), 0);
  EXPECT_TRUE(recorder.Has(9501, kText));
  EXPECT_FALSE(clone || holder);
  const QORBaseUnknown_var notAFeature = QORMake<QORPathElement>();
  EXPECT_EQ(QORMfBRepReroute::CreateSynchronizeClone(notAFeature, clone, holder), 0);
  EXPECT_TRUE(recorder.Has(9502, kText));
  const QORBaseUnknown_var outsideAnyPart = QORMake<QORSpecObject>();
  EXPECT_EQ(QORMfBRepReroute::CreateSynchronizeClone(outsideAnyPart, clone, holder), 0);
  EXPECT_TRUE(recorder.Has(9503, kText)) << "a feature in no container";
  EXPECT_EQ(SupportOfReference(), import) << "nothing moved";
}

TEST_F(ImportedFace, NeedsARerouteOnceTheLastSynchronisationOfItsGraphReplacedItsResult) {
  EXPECT_FALSE(QORMfBRepReroute::IsRerouteNecessary({}));
  EXPECT_FALSE(QORMfBRepReroute::IsRerouteNecessary(import)) << "never synchronised";
  EXPECT_FALSE(QORMfBRepReroute::IsRerouteNecessary(QORISpecObject_var(QORMake<QORSpecObject>().Get())))
      << "a feature without naming graph";
  QORBrpGraph* graph = QORMfGNServices::GetGraph(import);
  ASSERT_TRUE(graph);
  // What a synchronisation marks when it replaces the result of a feature of the graph.
  graph->SetModifiedByLastSynchro(QORMfBRepServices::GetDiezele(reference.Spec()));
  EXPECT_FALSE(QORMfBRepReroute::IsRerouteNecessary(import)) << "another feature's result was replaced";
  graph->SetModifiedByLastSynchro(QORMfBRepServices::GetDiezele(import));
  EXPECT_TRUE(QORMfBRepReroute::IsRerouteNecessary(import));
}

TEST(SolidClone, IsNoCloneWhenItsSetRefusesItAndTheRunLeavesTheReferencesOnTheSolid) {
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 10);
  part.Update();
  const QORISpecObject_var solid = Workbench::WbFeatureServices::GetObject(pad.Spec(), MaResultOUT);
  const Workbench::Reference onTheBody = part.Reference(pad.FaceAt({50, 0, 5}));
  const Workbench::Reference onTheSolid = part.ReferenceOnItsFeature(Workbench::Feature(solid).FaceAt({50, 0, 5}));
  part.Update();
  const QORIContainer_var container = solid->GetFeatContainer();
  const int features = container->ListMembers(QORISpecObject::InterfaceName()).Size();

  QORBreadcrumbRecorder recorder;
  QORBaseUnknown_var clone, holder;
  EXPECT_EQ(QORMfBRepReroute::CreateSynchronizeClone(solid, clone, holder), 0);
  EXPECT_TRUE(recorder.Has(9516, kText)) << "the set takes no solid in";
  EXPECT_FALSE(clone || holder);
  EXPECT_EQ(container->ListMembers(QORISpecObject::InterfaceName()).Size(), features)
      << "neither the clone nor its set is left in the part";
  EXPECT_EQ(As<QORIMfBRep>(onTheSolid.Spec())->GetSupport(), solid) << "nothing leans on a clone outside the part";

  {
    QORMfRerouteManager manager;
    QORListValQORBaseUnknown_var accesses;
    ASSERT_EQ(manager.Initialize(solid, accesses), S_OK);
  }
  pad.SetLength(20);
  part.Update();
  using WorkbenchMatchers::IsFaceThrough;
  EXPECT_THAT(onTheSolid, IsFaceThrough({50, 0, 10})) << "the run over, the reference still rests on the solid";
  EXPECT_THAT(onTheBody, IsFaceThrough({50, 0, 10}));
}
