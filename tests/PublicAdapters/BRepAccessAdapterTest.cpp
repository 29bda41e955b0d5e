// The public faces of B-rep accesses on a real pad and a surface: kinds and limitation types, the features
// behind an access, its cells, faces, geometries and topologies, sameness, the refusals of the common
// frame, and featurization into B-rep features.

#include <gtest/gtest.h>

#include "Host/Modeler/BRepAccess/QORIZviUseBRep.h"
#include "Host/Modeler/BRepAccess/QORIZviUseBRepAccess.h"
#include "Host/Modeler/BRepAccess/QORIZviUseTopoAccess.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIZviUseFeaturize.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/PublicAdapters/QOREZviUseBRepAccess.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORRSurImpl.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "tests/PublicAdapters/PadPart.h"

namespace {

// Each coordinate is checked by itself against a strict bound of 1e-6, not the distance between
// the points: 100.0000005 passes for 100, 100.00001 does not.
bool Near(const QORMathPoint& point, double x, double y, double z) {
  return std::abs(point.GetX() - x) < 1e-6 && std::abs(point.GetY() - y) < 1e-6 && std::abs(point.GetZ() - z) < 1e-6;
}

// The picking points suit a box from the origin to (100, 50, 20): the middle of its upper face,
// the middle of that face's edge at y = 0, and the corner furthest from the origin. A helper
// decodes its element again at each call, so two calls to Top() are two decodings of one face. If
// the pad's size changes, these points must change with it.
class PublicAccess : public PadPart {
 protected:
  QORIBRepAccess_var Top() const { return Decode(pad.FaceAt({50, 25, 20})); }
  QORIBRepAccess_var FrontEdge() const { return Decode(pad.EdgeAt({50, 0, 20})); }
  QORIBRepAccess_var Corner() const { return Decode(pad.VertexAt({100, 50, 20})); }
};

}  // namespace

// Each row is asked through three public interfaces of the same access. In these rows the
// limitation type is 0 for faces and edges and 1 for vertices, while the dimension type separates
// the pad's own elements (1) from the surface's border (2) and from the planar sub-element (3).
TEST_F(PublicAccess, EachKindTellsItsElementLimitationAndDimensionTypes) {
  part.NewGeometricalSet();
  auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);
  part.Update();
  const struct {
    const char* what;
    QORIBRepAccess_var access;
    int element, limitation, dimension, dimensionType;
  } cases[] = {
      {"face", Top(), MfRSurElement, 0, 2, 1},
      {"edge", FrontEdge(), MfREdgeElement, 0, 1, 1},
      {"vertex", Corner(), MfFVertexElement, 1, 0, 1},
      {"planar sub-element", QORBRepDecodePlanarSubElement(As<QORIRSur>(Top())), MfPlanarSubElementElement, 0, 2, 3},
      {"border edge", Decode(surface.EdgeAt({20, 0, 0})), MfBorderREdgeElement, 0, 1, 2},
      {"border vertex", Decode(surface.VertexAt({40, 0, 0})), MfBorderFVertexElement, 1, 0, 2},
  };
  for (const auto& [what, access, element, limitation, dimension, dimensionType] : cases) {
    ASSERT_TRUE(access) << what;
    const auto shown = As<QORIZviUseBRepAccess>(access);
    ASSERT_TRUE(shown) << what;
    int type = -1;
    EXPECT_EQ(shown->GetBRepElementType(type), S_OK);
    EXPECT_EQ(type, element) << what;
    int limit = -1;
    EXPECT_EQ(As<QORIZviUseBRep>(access)->GetBRepLimitationType(limit), S_OK);
    EXPECT_EQ(limit, limitation) << what;
    // The value 7 lies outside the expected dimensions 0 to 2 and dimension types 1 to 3, so a
    // call that returned S_OK without writing its results would fail the checks below.
    QORZviDimension dim = 7;
    QORZviDimensionType dimType = 7;
    EXPECT_EQ(As<QORIZviUseTopoAccess>(access)->GetBrepFtrGeometryType(dim, dimType), S_OK);
    EXPECT_EQ(dim, dimension) << what;
    EXPECT_EQ(dimType, dimensionType) << what;
  }
}

TEST_F(PublicAccess, TheFeaturesBehindAnAccessAreThePad) {
  const auto shown = As<QORIZviUseBRepAccess>(Top());
  ASSERT_TRUE(shown);
  using Getter = HRESULT (QORIZviUseBRepAccess::*)(QORIZviMechanicalFeature_var&, bool);
  // The three getters share one signature, so a pointer to member walks through them, each with
  // the master flag off and then on. The handle is unwrapped with Get() because the built-in ->*
  // needs a raw pointer.
  for (Getter getter : {&QORIZviUseBRepAccess::GetBRepInitialFeature, &QORIZviUseBRepAccess::GetBRepLastFeature,
                        &QORIZviUseBRepAccess::GetBRepSelectingFeature}) {
    QORIZviMechanicalFeature_var feature;
    EXPECT_EQ((shown.Get()->*getter)(feature, false), S_OK);
    EXPECT_EQ(feature, Pad());
    QORIZviMechanicalFeature_var master;
    EXPECT_EQ((shown.Get()->*getter)(master, true), S_OK);
    EXPECT_EQ(master, Pad()) << "the pad is its own master";
  }
  QORIZviMechanicalFeature_var support;
  EXPECT_EQ(As<QORIZviUseBRep>(shown)->GetBRepSupport(support, false), S_OK);
  EXPECT_EQ(support, Pad());
  bool valid = false;
  EXPECT_EQ(shown->IsBRepValid(valid), S_OK);
  EXPECT_TRUE(valid);
  QORTopology_var topology, selecting;
  EXPECT_EQ(shown->GetBRepTopology(topology), S_OK);
  EXPECT_EQ(shown->GetBRepSelectingTopology(selecting), S_OK);
  EXPECT_TRUE(topology);
  // Raw pointers are compared here: both getters must hand back the very same object, which the
  // next check then ties to the cell picked on the pad.
  EXPECT_EQ(topology.Get(), selecting.Get());
  EXPECT_EQ(topology, pad.FaceAt({50, 25, 20}).cell);
}

// The arguments come from fresh calls to Top() and FrontEdge(), so a match rests on what the
// access designates and not on reusing one handle. A different element is no error: the call still
// returns S_OK and the answer is in the flag.
TEST_F(PublicAccess, SamenessComparesTheDesignations) {
  const auto top = As<QORIZviUseBRep>(Top());
  bool same = false;
  EXPECT_EQ(top->IsSameBRep(Top(), same), S_OK);
  EXPECT_TRUE(same);
  EXPECT_EQ(top->IsSameBRep(FrontEdge(), same), S_OK);
  EXPECT_FALSE(same);
  EXPECT_EQ(top->IsSameBRep(pad.Spec(), same), S_OK) << "no access: compared as null";
  EXPECT_FALSE(same);
  EXPECT_EQ(As<QORIZviUseBRepAccess>(top)->IsSameBRepLabel(Top(), same, 0), S_OK);
  EXPECT_TRUE(same);
}

// The short form of GetBrepCells takes a mode and a feature; the longer one puts a dimension
// before the mode. For the top face, dimension 1 brings the answer down to its boundary edges,
// while -1 asks for no particular dimension. Mode 0 is the relimited one throughout this test.
TEST_F(PublicAccess, CellsFacesAndGeometriesOfTheDesignatedElement) {
  const auto top = As<QORIZviUseTopoAccess>(Top());
  QORListValQORCell_var cells;
  ASSERT_EQ(top->GetBrepCells(cells, 0, Pad()), S_OK);
  ASSERT_EQ(cells.Size(), 1);
  EXPECT_EQ(QORBaseUnknown_var(cells[1]), pad.FaceAt({50, 25, 20}).cell);

  // An out list that holds something is refused and kept.
  QORBreadcrumbRecorder crumbs;
  EXPECT_EQ(top->GetBrepCells(cells, -1, 0, Pad()), E_FAIL);
  EXPECT_TRUE(crumbs.Has(9003, "QOREZviUseBRepAccess::GetBrepCells"));
  EXPECT_EQ(cells.Size(), 1);
  // The list must be emptied by hand between calls, since this adapter refuses one that still
  // holds the face from the first call.
  cells.RemoveAll();

  ASSERT_EQ(top->GetBrepCells(cells, 1, 0, Pad()), S_OK);
  EXPECT_EQ(cells.Size(), 4) << "the edges around the top";
  cells.RemoveAll();

  QORListValQORGeometry_var geometries;
  ASSERT_EQ(top->GetBrepGeometries(geometries, 1, 0, Pad()), S_OK);
  EXPECT_EQ(geometries.Size(), 4) << "a line for each edge";

  // The faces that meet at the edge, one count for it.
  QORListValQORFace_var faces;
  QORRawCollint counts;
  ASSERT_EQ(As<QORIZviUseTopoAccess>(FrontEdge())->GetBrepCells(faces, counts, 0, Pad()), S_OK);
  ASSERT_EQ(faces.Size(), 2);
  ASSERT_EQ(counts.Size(), 2) << "one count for each side of the edge";
  // Only the sum is fixed, so it does not matter which side of the edge the top face and the front
  // face are counted on.
  EXPECT_EQ(counts[1] + counts[2], 2);
  // Both lists are still filled from the call before, so the same request is now refused. This
  // form leaves breadcrumb 1000 where the plain cell list left 9003.
  EXPECT_EQ(As<QORIZviUseTopoAccess>(FrontEdge())->GetBrepCells(faces, counts, 0, Pad()), E_FAIL);
  EXPECT_TRUE(crumbs.Has(1000, "QOREZviUseBRepAccess::GetBrepCells"));

  QORListValQORTopology_var topologies;
  ASSERT_EQ(As<QORIZviUseTopoAccess>(Corner())->GetBrepTopologies(topologies, 0, Pad()), S_OK);
  ASSERT_EQ(topologies.Size(), 1);
  EXPECT_TRUE(Near(dynamic_cast<QORVertex*>(topologies[1].Get())->EstimateCenter(), 100, 50, 20));

  int connexity = -1;
  EXPECT_EQ(top->GetConnexity(connexity, 0, Pad()), S_OK);
  EXPECT_EQ(connexity, 1);
}

// The edge from (0, 0, 20) to (100, 0, 20) is asked for accesses of dimension 0 in mode 0, which
// yields its two ends. The rest checks that the access depends on the pad and can be solved on it,
// and that the body made from it holds one cell of dimension 1.
TEST_F(PublicAccess, SubElementAccessesAndFeaturesOfTheAccess) {
  const auto edge = As<QORIZviUseBRep>(FrontEdge());
  QORListValQORIZviUseBRepAccess_var accesses;
  ASSERT_EQ(edge->GetBreps(accesses, 0, 0, Pad()), S_OK);
  EXPECT_EQ(accesses.Size(), 2) << "the two vertices of the edge";
  QORListValQORIZviMechanicalFeature_var features;
  ASSERT_EQ(edge->GetBrepNecessaryFeatures(features, 0), S_OK);
  EXPECT_TRUE(features.Locate(Pad()));
  bool impacted = false;
  EXPECT_EQ(edge->IsImpactedBy(Pad(), impacted, 0), S_OK);
  EXPECT_TRUE(impacted);
  bool solvable = false;
  EXPECT_EQ(edge->IsBRepSolvable(Pad(), solvable, 0), S_OK);
  EXPECT_TRUE(solvable);
  QORBody_var body;
  ASSERT_EQ(As<QORIZviUseBRepAccess>(edge)->CreateBody(Pad(), body, 0), S_OK);
  EXPECT_EQ(body->GetNbCells(1), 1);
}

// The breadcrumb number tells the causes apart: 1000 when the adapter extends no access (9001 for
// the cell list), 2000 when an internal call raises, 3000 when no feature is found. In each of
// these cases the caller sees E_FAIL, not an exception.
TEST_F(PublicAccess, TheCommonFrameRefusesWithItsBreadcrumbs) {
  // An adapter made on its own extends no access.
  const auto alone = QORMake<QOREZviUseBRepAccess>();
  QORBreadcrumbRecorder crumbs;
  int type = 0;
  EXPECT_EQ(alone->GetBRepElementType(type), E_FAIL);
  EXPECT_EQ(type, MfUndeterminedElement);
  EXPECT_TRUE(crumbs.Has(1000, "QOREZviUseBRepAccess::GetBRepElementType"));
  // The results are reset even though the call fails. The variables start from other values to
  // show it: the limitation goes from 0 to 2, the dimension from 0 to -1 and the dimension type
  // from 5 to 0.
  int limitation = 0;
  EXPECT_EQ(alone->GetBRepLimitationType(limitation), E_FAIL);
  EXPECT_EQ(limitation, 2);
  EXPECT_TRUE(crumbs.Has(1000, "QOREZviUseBRepAccess::GetBRepLimitationType"));
  QORZviDimension dimension = 0;
  QORZviDimensionType dimensionType = 5;
  EXPECT_EQ(alone->GetBrepFtrGeometryType(dimension, dimensionType), E_FAIL);
  EXPECT_EQ(dimension, -1);
  EXPECT_EQ(dimensionType, 0);
  QORListValQORCell_var cells;
  EXPECT_EQ(alone->GetBrepCells(cells, 0, QORIZviMechanicalFeature_var()), E_FAIL);
  EXPECT_TRUE(crumbs.Has(9001, "QOREZviUseBRepAccess::GetBrepCells"));

  // A sub-element access that lost its supporting access raises, and the frame turns it into a status.
  const QORIBRepAccess_var planar = QORBRepDecodePlanarSubElement(As<QORIRSur>(Top()));
  ASSERT_TRUE(planar);
  // The supporting access is taken away through the private interface after a valid decoding, so
  // the planar access itself still exists and answers its public interfaces; the failure comes
  // from inside the calls that follow.
  As<QORIBRepAccessPriv>(planar)->SetSupportingBRepAccess(QORIBRepAccess_var());
  QORListValQORIZviUseBRepAccess_var accesses;
  crumbs.Clear();
  EXPECT_EQ(As<QORIZviUseBRep>(planar)->GetBreps(accesses, 0, Pad()), E_FAIL);
  EXPECT_TRUE(crumbs.Has(2000, "QOREZviUseBRepAccess::GetBreps"));
  EXPECT_TRUE(accesses.IsEmpty());
  // An internal call that raises leaves the feature in its reset state.
  QORIZviMechanicalFeature_var feature = Pad();
  EXPECT_EQ(As<QORIZviUseBRepAccess>(planar)->GetBRepLastFeature(feature, false), E_FAIL);
  EXPECT_FALSE(feature);
  EXPECT_TRUE(crumbs.Has(2000, "QOREZviUseBRepAccess::GetBRepLastFeature"));

  // An access that designates nothing yet: no feature is a failure, no support is not.
  const auto blank = QORMake<QORRSurImpl>(QORBaseUnknown_var(), QORTopology_var(), nullptr, nullptr,
                                          QORListPtrQORBrpObject(), QORMfBRepSelectInitMode{}, 0.0);
  // The cast picks the access interface as the base through which the handle holds the object,
  // before the public interface is asked of it.
  const auto shown = As<QORIZviUseBRepAccess>(QORBaseUnknown_var(static_cast<QORIBRepAccess*>(blank.Get())));
  ASSERT_TRUE(shown);
  crumbs.Clear();
  EXPECT_EQ(shown->GetBRepLastFeature(feature, false), E_FAIL);
  EXPECT_TRUE(crumbs.Has(3000, "QOREZviUseBRepAccess::GetBRepLastFeature"));
  // This clearing matters: the next check looks for the same number and text that
  // GetBRepLastFeature has just left, so the old breadcrumb would satisfy it.
  crumbs.Clear();
  EXPECT_EQ(shown->GetBRepSelectingFeature(feature, false), E_FAIL);
  EXPECT_TRUE(crumbs.Has(3000, "QOREZviUseBRepAccess::GetBRepLastFeature")) << "the selecting feature's text";
  // Starting from the pad again, S_OK together with a null handle shows that a missing support is
  // reported through the result and not through the status.
  QORIZviMechanicalFeature_var support = Pad();
  EXPECT_EQ(As<QORIZviUseBRep>(shown)->GetBRepSupport(support, false), S_OK);
  EXPECT_FALSE(support);
  QORTopology_var topology;
  EXPECT_EQ(alone->GetBRepTopology(topology), E_FAIL);
  EXPECT_TRUE(crumbs.Has(1000, "QOREZviUseBRepAccess::GetBRepSelectingTopology")) << "the designated topology's text";
}

// The two numberings are crossed: public 0 is relimited, whose own value is 1, and public 1 is
// functional, whose own value is 0. A plain cast would swap them. Numbers outside the known modes,
// such as 7 and -1, fall back to the default, 5. No part is needed, and GoogleTest does not let
// TEST and TEST_F share a suite name, hence the separate one.
TEST(PublicAccessModes, APublicModeIsTranslatedIntoTheAccessesOwn) {
  const struct {
    int publicMode;
    QORMfBRepType accessMode;
  } cases[] = {{0, MfRelimitedBRepType}, {1, MfFunctionalBRepType}, {7, MfDefaultBRepType}, {-1, MfDefaultBRepType}};
  for (const auto& [publicMode, accessMode] : cases)
    EXPECT_EQ(QOREZviUseBRepAccess::TranslateMode(publicMode), accessMode) << publicMode;
  // These values are pinned because the translation above depends on the enumeration keeping them
  // apart from the public numbers.
  EXPECT_EQ(static_cast<int>(MfRelimitedBRepType), 1);
  EXPECT_EQ(static_cast<int>(MfFunctionalBRepType), 0);
  EXPECT_EQ(static_cast<int>(MfDefaultBRepType), 5);
}

// The caller names no kind: the face yields a FeatureRSUR and the corner a FeatureFVERTEX from the
// same automatic request. The second form of Featurize takes a feature in place of the mode and
// gives the face the same kind. The handle is reused, each successful call replacing what it held.
TEST_F(PublicAccess, FeaturizationChoosesTheKindFromTheLimitation) {
  const auto face = As<QORIZviUseFeaturize>(Top());
  ASSERT_TRUE(face);
  QORIZviUseMfBRep_var made;
  ASSERT_EQ(face->Featurize(made, ZviAutomaticFeaturization), S_OK);
  ASSERT_TRUE(made);
  EXPECT_TRUE(made->IsAKindOf("FeatureRSUR")) << made->IsA();

  const auto corner = As<QORIZviUseFeaturize>(Corner());
  ASSERT_EQ(corner->Featurize(made, ZviAutomaticFeaturization), S_OK);
  ASSERT_TRUE(made);
  EXPECT_TRUE(made->IsAKindOf("FeatureFVERTEX")) << made->IsA();

  ASSERT_EQ(face->Featurize(made, pad.Spec()), S_OK);
  EXPECT_TRUE(made->IsAKindOf("FeatureRSUR")) << made->IsA();

  // A B-rep feature featurizes itself again through the same interface.
  EXPECT_TRUE(As<QORIZviUseFeaturize>(made));
}

TEST_F(PublicAccess, ABorderEdgeAskedForItsFunctionalElementResolvesItsSelectorInTheFeaturesResult) {
  part.NewGeometricalSet();
  auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);
  part.Update();
  const QORIBRepAccess_var border = Decode(surface.EdgeAt({20, 0, 10}));
  ASSERT_TRUE(border);
  const auto topology = As<QORIZviUseTopoAccess>(border);
  QORListValQORCell_var cells;
  // The recorder is here for diagnosis: if the request fails, the assertion prints the breadcrumb
  // codes left on the way.
  QORBreadcrumbRecorder crumbs;
  // Dimension -1 keeps the edge's own dimension and mode 1 asks for the functional element, in the
  // result of the surface feature passed last.
  ASSERT_EQ(topology->GetBrepCells(cells, -1, 1, As<QORIZviMechanicalFeature>(surface.Spec())), S_OK)
      << ::testing::PrintToString(crumbs.Codes());
  // The strip's top edge, which the sweep keys as its end: its selector names it alone.
  ASSERT_EQ(cells.Size(), 1);
  EXPECT_EQ(QORBaseUnknown_var(cells[1]), surface.EdgeAt({20, 0, 10}).cell);
  cells.RemoveAll();
  // With dimension 0 the same edge, running from x = 0 to x = 40 at height 10, is replaced by its
  // two end vertices.
  ASSERT_EQ(topology->GetBrepCells(cells, 0, 1, As<QORIZviMechanicalFeature>(surface.Spec())), S_OK);
  EXPECT_EQ(cells.Size(), 2) << "brought down to the edge's vertices";
}

TEST_F(PublicAccess, ADomainGivesItsInternalCellsOfItsOwnDimensionOnly) {
  const auto factory = Factories()->GetBRepAccessFactory();
  // The fixture's helpers pick faces, edges and vertices, so the access to the whole volume is
  // asked of the factory directly, with the first domain of the pad's result and a scope taken
  // from the pad.
  const QORIBRepAccess_var lump =
      factory->GetBRep(QORTopology_var(pad.Result()->GetDomain(1)), QORMfGNServices::GetScope(pad.Spec(), nullptr, 0),
                       MfDomainElement, MfSelectRelimited, MfSelectInitNew, 0.0);
  ASSERT_TRUE(lump);
  ASSERT_EQ(lump->GetDimension(), 3);
  const auto topology = As<QORIZviUseTopoAccess>(lump);
  QORListValQORTopology_var topologies;
  // Asking for dimension 2 succeeds with an empty list; it does not go down to the six faces of
  // the volume. Since nothing was added, the list can be handed to the next call without being
  // emptied.
  ASSERT_EQ(topology->GetBrepTopologies(topologies, 2, 0, Pad()), S_OK) << "not the domain's dimension";
  EXPECT_TRUE(topologies.IsEmpty());
  ASSERT_EQ(topology->GetBrepTopologies(topologies, 3, 0, Pad()), S_OK);
  ASSERT_EQ(topologies.Size(), 1) << "the pad's volume";
  EXPECT_EQ(CellOf(topologies[1])->GetDimension(), 3);
}

TEST_F(PublicAccess, TheBodySupportOfAnAccessIsTheSolidOfThePadItLiesOn) {
  QORBody_var body;
  EXPECT_EQ(As<QORIZviUseTopoAccess>(Top())->GetBodySupport(body), S_OK);
  ASSERT_TRUE(body);
  // The comparison is by pointer: the support is the pad's result body itself and not an equal
  // copy.
  EXPECT_EQ(body.Get(), pad.Result().Get());
  EXPECT_EQ(body->GetNbCells(2), 6) << "the six faces of the pad";
}
