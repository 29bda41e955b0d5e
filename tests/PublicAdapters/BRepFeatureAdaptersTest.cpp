// The public faces of persistent B-rep features made from a real pad and a surface: limitation types and
// their refusals, sub-element accesses, build flags, edges, and the topology a feature designates, which
// follows its face when the pad grows.

#include <gtest/gtest.h>

#include <functional>

#include "Host/Modeler/BRepAccess/QORIZviUseBRep.h"
#include "Host/Modeler/BRepAccess/QORIZviUseTopoAccess.h"
#include "Host/Modeler/BRepFeatures/QORIZviUseFeaturize.h"
#include "Host/Modeler/BRepFeatures/QORIZviUseMfBRep.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/PublicAdapters/QORZvrUseBRepAdapter.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORMfRedge.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "tests/PublicAdapters/PadPart.h"

namespace {

// The helpers give B-rep features of three origins: made on the element alone, made on the pad's
// published result, and held by a fillet. The featurizing helpers return a null handle if decoding
// or featurization fails, so a test asserts the handle before using it.
class PublicBRepFeature : public PadPart {
 protected:
  /// The element made a B-rep feature through the public featurization, its kind chosen by its limitation.
  QORISpecObject_var Featurize(const Workbench::Element& element) const {
    const QORIBRepAccess_var access = Decode(element);
    QORIZviUseMfBRep_var made;
    // The null test stands first so that a failed decoding never reaches the dereference to its
    // right.
    if (!access || As<QORIZviUseFeaturize>(access)->Featurize(made, ZviAutomaticFeaturization) != S_OK) return {};
    return As<QORISpecObject>(made);
  }
  /// The face made a relimited B-rep feature on the pad's published result, through the public featurization.
  QORISpecObject_var FeaturizeOnResult(const Workbench::Element& element) const {
    const QORIBRepAccess_var access = Decode(element);
    // The published result is passed in place of a mode, and it becomes the support of the new
    // feature, which the face test below reads back through GetBRepSupport.
    const QORISpecObject_var result = As<QORIShapeFeatureBody>(element.feature)->GetResultOUT();
    QORIZviUseMfBRep_var made;
    if (!access || As<QORIZviUseFeaturize>(access)->Featurize(made, result) != S_OK) return {};
    return As<QORISpecObject>(made);
  }
  /// The edge that a fillet of the pad's front top edge holds as a relimited edge feature.
  QORISpecObject_var FilletEdge() {
    // This changes the part: a fillet of 5 is added and the part updated before the fillet's edge
    // list is read. The tests that need the edge call it once and keep the handle.
    auto fillet = part.Fillet({pad.EdgeAt({50, 0, 20})}, 5);
    part.Update();
    const auto attributes = Workbench::WbFeatureServices::Access(fillet.Spec());
    return attributes->GetSpecObject(attributes->GetAttrKey("WbEdges"), 1);
  }
};

/// A relimited edge feature whose impact and sharpness answers throw an error of the kind asked.
class ThrowingEdge : public QORMfRedge {
  QOR_CLASS(ThrowingEdge);

 public:
  explicit ThrowingEdge(bool modeler) : modeler_(modeler) {}
  // The adapter's impact call below is made in mode 0, the relimited one. Declaring the same type
  // here lets the request pass the limitation check and reach the throwing method.
  int GetBRepType() override { return MfRelimitedBRepType; }
  int IsImpactedBy(const QORISpecObject_var&) override { Raise(); }
  QORMfSharpnessType IsSharp(const QORISpecObject_var&) override { Raise(); }

 private:
  // Marked noreturn, so the overrides above need no return value after calling it. The flag picks
  // the error: a modeler error when set, an index error otherwise.
  [[noreturn]] void Raise() const {
    if (modeler_) QORThrowError<QORMfErrInternalError>(__FILE__, __LINE__, QORUnicodeString(L"kernel"));
    QORThrowError<QORIndexError>(__FILE__, __LINE__, "cells", 3L, 1L);
  }
  bool modeler_;
};

/// An adapter that reaches the edge feature as its delegate.
template <class Adapter>
QORHandle<Adapter> Over(const QORHandle<ThrowingEdge>& edge) {
  // The edge goes in as a raw pointer. In the test its handle is declared before the adapters, so
  // it is still held when they are destroyed.
  auto adapter = QORMake<Adapter>();
  adapter->AddDelegatedInterface(edge.Get());
  return adapter;
}

}  // namespace

// The registration names the interfaces this class answers, which the adapters need in order to
// reach the overrides through their delegate.
QOR_REGISTER(ThrowingEdge).Answers<QORIMfBRep, QORIMfRedge>();

// The same two calls run once with each kind of error. A modeler error ends in E_FAIL and a
// breadcrumb, while the index error passes through the adapter and leaves no breadcrumb at all.
TEST_F(PublicBRepFeature, ModelerErrorsBecomeAFailureAndOtherErrorsGoOnToTheCaller) {
  for (const bool modeler : {true, false}) {
    const auto edge = QORMake<ThrowingEdge>(modeler);
    const auto brep = Over<QORZvrUseBRepImpl>(edge);
    const auto edges = Over<QORZvrUseMfEdge>(edge);
    QORBreadcrumbRecorder crumbs;
    bool impacted = true;
    int sharpness = -1;
    if (modeler) {
      EXPECT_EQ(brep->IsImpactedBy(QORIZviMechanicalFeature_var(), impacted, 0), E_FAIL);
      EXPECT_TRUE(crumbs.Has(9499, "Erreur QORZvrUseBRepAdapter::IsImpactedBy;"));
      EXPECT_EQ(edges->GetSharpness(sharpness, QORBaseUnknown_var()), E_FAIL);
      EXPECT_TRUE(crumbs.Has(9299, "QORZvrUseMfEdge::GetSharpness"));
    } else {
      EXPECT_THROW(brep->IsImpactedBy(QORIZviMechanicalFeature_var(), impacted, 0), QORThrown);
      EXPECT_THROW(edges->GetSharpness(sharpness, QORBaseUnknown_var()), QORThrown);
      EXPECT_TRUE(crumbs.Codes().empty());
    }
    // These checks hold in both rounds: the flag went from true to false and the sharpness from -1
    // to 2 even when the call was left by an exception, so the adapter must reset its results
    // before it asks the delegate.
    EXPECT_FALSE(impacted) << modeler;
    EXPECT_EQ(sharpness, 2) << modeler;
  }
}

// The rows cover the three ways of making a feature. As with accesses, vertices have limitation
// type 1 and the others 0, and the surface's vertex differs from the pad's by its dimension type,
// 2 instead of 1.
TEST_F(PublicBRepFeature, EachKindTellsItsLimitationAndDimension) {
  const QORISpecObject_var edge = FilletEdge();
  part.NewGeometricalSet();
  auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);
  part.Update();
  const struct {
    const char* what;
    QORISpecObject_var feature;
    int limitation, dimension, dimensionType;
  } cases[] = {
      {"face", FeaturizeOnResult(pad.FaceAt({50, 25, 20})), 0, 2, 1},
      {"face on the pad", Featurize(pad.FaceAt({0, 25, 10})), 0, 2, 1},
      {"edge", edge, 0, 1, 1},
      {"vertex", Featurize(pad.VertexAt({100, 50, 20})), 1, 0, 1},
      {"border vertex", Featurize(surface.VertexAt({40, 0, 0})), 1, 0, 2},
  };
  for (const auto& [what, feature, limitation, dimension, dimensionType] : cases) {
    ASSERT_TRUE(feature) << what;
    // None of the starting values, -1 and 7, appears in the table, so a result left unwritten
    // cannot pass for a right answer.
    int limit = -1;
    EXPECT_EQ(As<QORIZviUseBRep>(feature)->GetBRepLimitationType(limit), S_OK);
    EXPECT_EQ(limit, limitation) << what << " " << feature->IsA();
    QORZviDimension dim = 7;
    QORZviDimensionType dimType = 7;
    EXPECT_EQ(As<QORIZviUseTopoAccess>(feature)->GetBrepFtrGeometryType(dim, dimType), S_OK);
    EXPECT_EQ(dim, dimension) << what;
    EXPECT_EQ(dimType, dimensionType) << what;
  }

  // A relimited request on a functional feature is refused as a wrong argument.
  QORBreadcrumbRecorder crumbs;
  bool impacted = true;
  // The index is tied to the order of the rows: 4 is the border vertex, so a row inserted before
  // it would change what is tested. Mode 0 is the relimited request.
  EXPECT_EQ(As<QORIZviUseBRep>(cases[4].feature)->IsImpactedBy(Pad(), impacted, 0), E_INVALIDARG);
  EXPECT_FALSE(impacted);
  // The whole list is compared, so both the order, 9603 before 9402, and the absence of further
  // breadcrumbs are part of the check.
  EXPECT_EQ(crumbs.Codes(), std::vector<int>({9603, 9402}));
}

TEST_F(PublicBRepFeature, AFaceFeatureAnswersItsOwnLimitationAndRefusesOthers) {
  const QORISpecObject_var face = FeaturizeOnResult(pad.FaceAt({50, 25, 20}));
  ASSERT_TRUE(face);
  const QORISpecObject_var result = As<QORIShapeFeatureBody>(pad.Spec())->GetResultOUT();
  const auto brep = As<QORIZviUseBRep>(face);
  QORIZviMechanicalFeature_var support;
  ASSERT_EQ(brep->GetBRepSupport(support, false), S_OK);
  // The support is the result feature the face was made on, not the pad, although the pad is among
  // the necessary features found further down.
  EXPECT_EQ(support, As<QORIZviMechanicalFeature>(result));

  QORListValQORIZviUseBRepAccess_var accesses;
  QORBreadcrumbRecorder crumbs;
  // Mode 1 is the functional limitation, which this relimited face does not give as accesses. Mode
  // 0 matches it, and mode 2 also yields the face here.
  EXPECT_EQ(brep->GetBreps(accesses, 1, Pad()), E_NOTIMPL);
  EXPECT_TRUE(accesses.IsEmpty());
  EXPECT_TRUE(crumbs.Has(9203, "Erreur QORZvrUseBRepAdapter::GetBreps;"));
  ASSERT_EQ(brep->GetBreps(accesses, 0, Pad()), S_OK);
  ASSERT_EQ(accesses.Size(), 1);
  // The list still holds one access from the call before, yet its size stays 1 and does not become
  // 2: this adapter replaces the content.
  ASSERT_EQ(brep->GetBreps(accesses, 2, 2, Pad()), S_OK);
  ASSERT_EQ(accesses.Size(), 1) << "the face itself";
  QORTopology_var topology;
  As<QORIZviUseBRepAccess>(accesses[1])->GetBRepTopology(topology);
  EXPECT_EQ(topology, pad.FaceAt({50, 25, 20}).cell);
  // Dimension 1 would mean the edges around the face. This adapter gives accesses for the face
  // itself and refuses to go down, and the refusal also empties the list.
  EXPECT_EQ(brep->GetBreps(accesses, 1, 2, Pad()), E_NOTIMPL);
  EXPECT_TRUE(crumbs.Has(9999, "Erreur QORZvrUseBRepAdapter::GetBreps2;"));
  EXPECT_TRUE(accesses.IsEmpty());

  QORListValQORIZviMechanicalFeature_var features;
  ASSERT_EQ(brep->GetBrepNecessaryFeatures(features, 2), S_OK);
  EXPECT_TRUE(features.Locate(Pad()));
  // Emptied so that the pad found next can only come from the second request. That one uses mode
  // 1, which is accepted here although GetBreps refuses it.
  features.RemoveAll();
  ASSERT_EQ(brep->GetBrepNecessaryFeatures(features, 1), S_OK) << "asked through the selector";
  EXPECT_TRUE(features.Locate(Pad()));
  bool solvable = false;
  EXPECT_EQ(brep->IsBRepSolvable(Pad(), solvable, 0), S_OK);
  EXPECT_TRUE(solvable);
  EXPECT_EQ(brep->IsBRepSolvable(Pad(), solvable, 1), S_OK) << "asked through the selector";
  EXPECT_TRUE(solvable);
  bool same = false;
  EXPECT_EQ(brep->IsSameBRep(face, same), S_OK);
  EXPECT_TRUE(same);

  const auto flags = As<QORIZviUseMfBRep>(face);
  bool semantic = true;
  EXPECT_EQ(flags->GetBRepFlag(semantic), S_OK);
  EXPECT_FALSE(semantic);
  QORBody_var body;
  ASSERT_EQ(flags->GetBRepInternalBody(body), S_OK);
  ASSERT_TRUE(body);
  EXPECT_EQ(body->GetNbCells(2), 1);
  int buildType = -1;
  EXPECT_EQ(flags->GetBRepBuildType(buildType), S_OK);
  // The check asks only that a build type was written over the starting -1, without fixing which
  // one.
  EXPECT_NE(buildType, -1);

  int connexity = 0;
  EXPECT_EQ(As<QORIZviUseTopoAccess>(face)->GetConnexity(connexity, 1, Pad()), E_NOTIMPL);
  // The refused request still writes its result, turning 0 into 2; the accepted one in mode 0 then
  // replaces it with 1.
  EXPECT_EQ(connexity, 2);
  EXPECT_EQ(As<QORIZviUseTopoAccess>(face)->GetConnexity(connexity, 0, Pad()), S_OK);
  EXPECT_EQ(connexity, 1);
}

// The edge comes from the fillet but is resolved on the pad, where it is still the sharp edge
// between the top and the front. One cell is expected, with one orientation to go with it.
TEST_F(PublicBRepFeature, AnEdgeFeatureGivesItsEdgeSharpnessAndTheFacesOfEachSide) {
  const QORISpecObject_var edge = FilletEdge();
  ASSERT_TRUE(edge);
  const auto edges = As<QORIZviUseMfEdge>(edge);
  ASSERT_TRUE(edges);
  QORListValQORBaseUnknown_var cells;
  QORRawCollint orientations;
  ASSERT_EQ(edges->GetEdges(cells, orientations, pad.Spec()), S_OK);
  ASSERT_EQ(cells.Size(), 1);
  EXPECT_EQ(orientations.Size(), 1);
  int sharpness = -1;
  ASSERT_EQ(edges->GetSharpness(sharpness, pad.Spec()), S_OK);
  EXPECT_EQ(sharpness, 1) << "a box edge";

  QORListValQORFace_var faces;
  QORRawCollint counts;
  ASSERT_EQ(As<QORIZviUseTopoAccess>(edge)->GetBrepCells(faces, counts, 2, Pad()), S_OK);
  ASSERT_EQ(counts.Size(), 2);
  // The two counts, one for each side, share out the single list of faces, so together they must
  // account for its whole length: two faces here.
  EXPECT_EQ(counts[1] + counts[2], faces.Size());
  EXPECT_EQ(faces.Size(), 2);

  // A feature of neither edge kind has no edges to give.
  const auto alone = QORMake<QORZvrUseMfEdge>();
  QORBreadcrumbRecorder crumbs;
  EXPECT_EQ(alone->GetSharpness(sharpness, QORBaseUnknown_var()), E_FAIL);
  // The variable held 1 from the successful call above, so 2 shows that the failure overwrote it.
  EXPECT_EQ(sharpness, 2);
  EXPECT_TRUE(crumbs.Has(9101, "QORZvrUseMfEdge::GetSharpness"));
  EXPECT_FALSE(As<QORIZviUseMfEdge>(FeaturizeOnResult(pad.FaceAt({50, 25, 20}))));
}

TEST_F(PublicBRepFeature, AFaceFeaturizedThroughThePublicAdapterFollowsItsFaceWhenThePadGrows) {
  const QORISpecObject_var face = FeaturizeOnResult(pad.FaceAt({50, 25, 20}));
  ASSERT_TRUE(face);
  const auto topology = As<QORIZviUseTopoAccess>(face);
  ASSERT_TRUE(topology);
  QORBody_var support;
  ASSERT_EQ(topology->GetBodySupport(support), S_OK);
  EXPECT_EQ(support.Get(), pad.Result().Get());

  // On the pad itself, whose result is published by another feature, there is no body to give.
  QORBreadcrumbRecorder crumbs;
  // The support handle still holds the pad's body from the check above, and the failing call must
  // set it back to null.
  EXPECT_EQ(As<QORIZviUseTopoAccess>(Featurize(pad.FaceAt({0, 25, 10})))->GetBodySupport(support), E_FAIL);
  EXPECT_FALSE(support);
  EXPECT_TRUE(crumbs.Has(9703, "Erreur QORZvrUseTopoAccessAdapter::GetBodySupport;"));

  pad.SetLength(30);
  part.Update();
  // The order matters: the new length reaches the pad's result in the update, and the feature is
  // then built again on that result. The face is looked for at height 30 afterwards, where it was
  // at 20 before.
  face->Build();
  QORListValQORCell_var cells;
  ASSERT_EQ(topology->GetBrepCells(cells, 2, QORIZviMechanicalFeature_var()), S_OK);
  ASSERT_EQ(cells.Size(), 1);
  EXPECT_EQ(QORBaseUnknown_var(cells[1]), pad.FaceAt({50, 25, 30}).cell);
  cells.RemoveAll();

  ASSERT_EQ(topology->GetBrepCells(cells, 1, 2, Pad()), S_OK);
  EXPECT_EQ(cells.Size(), 4) << "the edges of the new top";
  QORListValQORTopology_var topologies;
  // Mode 1 is accepted here, unlike in GetBreps and GetConnexity on the same kind of feature. Only
  // the status is checked, not what the list holds.
  EXPECT_EQ(topology->GetBrepTopologies(topologies, 1, 1, Pad()), S_OK)
      << "another limitation is resolved anew, not refused";
  QORListValQORGeometry_var geometries;
  ASSERT_EQ(topology->GetBrepGeometries(geometries, 1, 2, Pad()), S_OK);
  EXPECT_EQ(geometries.Size(), 4) << "a line for each edge";
  // The list is filled with the four edges on purpose, so the next call starts from a full list. A
  // result of 1 and not 5 shows that the old content went first.
  ASSERT_EQ(topology->GetBrepCells(cells, 1, 2, Pad()), S_OK);
  EXPECT_EQ(topology->GetBrepCells(cells, -1, 2, Pad()), S_OK) << "the out list is emptied first";
  EXPECT_EQ(cells.Size(), 1);
}

TEST_F(PublicBRepFeature, AnOutListHandedInAgainGivesBackWhatItHeld) {
  const QORISpecObject_var face = FeaturizeOnResult(pad.FaceAt({50, 25, 20}));
  ASSERT_TRUE(face);
  const auto topology = As<QORIZviUseTopoAccess>(face);
  // The edges of the top, then the face alone into the same list.
  QORListValQORCell_var cells;
  ASSERT_EQ(topology->GetBrepCells(cells, 1, 2, Pad()), S_OK);
  ASSERT_EQ(cells.Size(), 4);
  // This handle keeps the edge alive once the list lets go of it. The count is read after the
  // handle is made, so the handle's own reference is in both readings and the difference comes
  // from the list alone.
  const QORBaseUnknown_var edge(cells[1]);
  const auto edgeHeld = edge->GetReferenceCount();
  ASSERT_EQ(topology->GetBrepCells(cells, 2, Pad()), S_OK);
  EXPECT_EQ(cells.Size(), 1);
  EXPECT_EQ(edge->GetReferenceCount(), edgeHeld - 1) << "the edge's reference in the list goes back";

  // Either geometry form, given the lines of the top's edges.
  using Geometries = std::function<HRESULT(QORListValQORGeometry_var&)>;
  // The two forms should give the same single plane: the first names dimension 2 and then mode 2,
  // the second gives the mode alone and leaves the face's own dimension.
  const Geometries forms[] = {
      [&](QORListValQORGeometry_var& list) { return topology->GetBrepGeometries(list, 2, 2, Pad()); },
      [&](QORListValQORGeometry_var& list) { return topology->GetBrepGeometries(list, 2, Pad()); },
  };
  for (const Geometries& again : forms) {
    // A fresh list in each round keeps the forms apart; it is filled with four lines first, so
    // that the form under test has references to give back.
    QORListValQORGeometry_var geometries;
    ASSERT_EQ(topology->GetBrepGeometries(geometries, 1, 2, Pad()), S_OK);
    ASSERT_EQ(geometries.Size(), 4);
    const QORBaseUnknown_var line(geometries[1]);
    const auto lineHeld = line->GetReferenceCount();
    ASSERT_EQ(again(geometries), S_OK);
    EXPECT_EQ(geometries.Size(), 1) << "the top's plane";
    EXPECT_EQ(line->GetReferenceCount(), lineHeld - 1) << "the line's reference in the list goes back";
  }
}
