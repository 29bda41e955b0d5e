// References through a specific element: an extrusion of a surface, which says that it uses the surface under
// the role its side faces are extruded from. A face named by that role follows a replaced surface of one face
// as it is and is named by the face it comes from when the new surface has several; the aggregate analysis
// pairs a reference through the role with the surface's face. The impact manager finds the extrusion among the
// part's specific elements, leaves it out of the features its selection extends to, and keeps an emptied set
// when a member fails the research.

#include <gtest/gtest.h>

#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/UserFeatures/QORISpecificElement.h"
#include "Host/Naming/QORMfKeys.h"
#include "Host/Naming/QORReportRsur.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORSysSimpleHashTable.h"
#include "Kivaform/QORMfReroute/QORMfImpactManager.h"
#include "Kivaform/QORMfReroute/QORMfRerouteAggregate.h"
#include "Kivaform/QORMfReroute/QORMfRerouteReplacePacket.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepModel/QOREtiquetteServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "Workbench/Builder/Part.h"

namespace {

/// A specific element that shows no external view.
class NoViewSpecificElement : public QORISpecificElement {
  QOR_CLASS(NoViewSpecificElement);

 public:
  bool IsKeyQueryApplicable() override { return false; }
  HRESULT GetObjectsOfKey(const QORUnicodeString&, QORListValQORBaseUnknown_var&, bool& known) override {
    known = false;
    return S_OK;
  }
  HRESULT GetRoleNames(const QORBaseUnknown_var&, QORListValQORUnicodeString&) override { return S_OK; }
  int IsUsedUnder(const QORBaseUnknown_var&, const QORUnicodeString&) override { return 0; }
};

}  // namespace

QOR_DECLARE_STARTUPS(SpecificElementTests, {"SpecificWithoutView", "", "", MfMechanicalFeature, {}});
QOR_REGISTER(NoViewSpecificElement).Kind(2).Extends("SpecificWithoutView").Answers<QORISpecificElement>();

namespace {

QORIBRepAccess_var Decode(const Workbench::Element& element) {
  return QORBRepDecode(As<QORCell>(element.cell), As<QORIGeometricalElement>(element.feature));
}

QORReportSelect_var SelectorOf(const QORIBRepAccess_var& access) {
  const auto priv = As<QORIBRepAccessPriv>(access);
  QORZvrHandedSelector own(*priv, priv->GetSelector());
  QORReportSelect_var copy = own->Duplicate();
  own.GiveBack();
  return copy;
}

/// The selector of the label the extrusion writes for a face extruded from the element named (by its role
/// alone when no name is given).
QORReportSelect_var ExtrudedFrom(const QORISpecObject_var& extrusion, const QORReportSelect_var& element) {
  QORUnicodeString label;
  QOREtiquetteServices::BuildPrismEtiquette(
      extrusion, MfKeyExtrudedFrom, element ? QORUnicodeString(element->GetExtendedLabel()) : QORUnicodeString(), label,
      0);
  return QORReportSelect::FromLabelTextOf<QORReportRsur>(label.ToString());
}

/// Two parallel planar surfaces, z = 0 and z = 20, x from 0 to 5 and y from 0 to 10, a surface of two faces
/// beside them, an upward line, and the first surface extruded 3 along the line, with a reference on the
/// extrusion's side face at y = 0 and one on its top.
struct ExtrudedSurface {
  Workbench::Part part;
  Workbench::Feature lower = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0), 2), 5);
  Workbench::Feature upper = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 20, 10, 20), 2), 5);
  Workbench::Feature folded =
      part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 40, 10, 40).Line(10, 40, 10, 50), 2), 5);
  Workbench::Feature up = part.Line({0, 0, 0}, {0, 0, 1});
  Workbench::Feature extrusion;
  Workbench::Reference side, top;
  ExtrudedSurface() {
    part.Update();
    extrusion = part.Extrusion(lower, up, 3);
    part.Update();
    side = part.Reference(extrusion.FaceAt({2.5, 0, 1.5}));
    top = part.Reference(extrusion.FaceAt({2.5, 5, 3}));
  }
  QORIBRepAccess_var LowerFace() const { return Decode(lower.FaceAt({2.5, 5, 0})); }
  QORIBRepAccess_var UpperFace() const { return Decode(upper.FaceAt({2.5, 5, 20})); }
  QORIBRepAccess_var FoldedFace() const { return Decode(folded.FaceAt({2.5, 5, 40})); }
};

}  // namespace

TEST(SpecificElement, AnExtrusionTellsTheRolesOfItsInputs) {
  ExtrudedSurface part;
  EXPECT_NEAR(part.extrusion.Volume(), 5 * 10 * 3, 1e-6);
  const auto specific = As<QORISpecificElement>(part.extrusion.Spec());
  ASSERT_TRUE(specific);
  const QORBaseUnknown_var surface = part.lower.Spec(), line = part.up.Spec();
  QORListValQORUnicodeString roles;
  EXPECT_EQ(specific->GetRoleNames(surface, roles), S_OK);
  EXPECT_EQ(roles, QORListValQORUnicodeString{MfKeyExtrudedFrom});
  EXPECT_EQ(specific->IsUsedUnder(line, QORUnicodeString(L"Direction")), 1);
  EXPECT_EQ(specific->IsUsedUnder(line, MfKeyExtrudedFrom), 0);
  EXPECT_EQ(specific->IsUsedUnder(part.upper.Spec(), MfKeyExtrudedFrom), 0);

  QORListValQORBaseUnknown_var objects;
  bool known = false;
  EXPECT_EQ(specific->GetObjectsOfKey(MfKeyExtrudedFrom, objects, known), S_OK);
  EXPECT_TRUE(known);
  EXPECT_EQ(objects, QORListValQORBaseUnknown_var{surface});
  objects.RemoveAll();
  specific->GetObjectsOfKey(QORUnicodeString(L"Elsewhere"), objects, known);
  EXPECT_FALSE(known);
  EXPECT_TRUE(objects.IsEmpty());
}

namespace {

/// One call of the specific reroute of a working selector, from the lower surface's face to another.
struct SpecificCall {
  HRESULT answer;
  QORReportSelect_var rerouted;
};
SpecificCall RerouteThrough(const ExtrudedSurface& part, const QORIBRepAccess_var& newAccess,
                            const QORReportSelect_var& working) {
  const QORIBRepAccess_var oldAccess = part.LowerFace();
  SpecificCall call;
  call.answer = QORMfRerouteReplacePacket::GetSpecificReroutedSelector(
      oldAccess, oldAccess->GetMasterFeature(), newAccess, newAccess->GetMasterFeature(), {part.extrusion.Spec()},
      SelectorOf(oldAccess).Get(), SelectorOf(newAccess).Get(), working.Get(), call.rerouted);
  return call;
}

}  // namespace

TEST(SpecificElement, TheImpactManagerFindsTheExtrusionAmongThePartsSpecificElements) {
  ExtrudedSurface part;
  const auto manager = QORMake<QORMfImpactManager>();
  ASSERT_EQ(manager->Init(part.lower.Spec(), static_cast<QORMfReplaceContext>(0)), S_OK);
  QORListValQORISpecObject_var specifics;
  EXPECT_EQ(manager->GetSpecificElements(specifics), S_OK);
  EXPECT_EQ(specifics, QORListValQORISpecObject_var{part.extrusion.Spec()}) << "it points at its surface and line";
}

TEST(SpecificElement, TheImpactManagersExtendedSetLeavesOutTheSpecificElementsFoundBefore) {
  ExtrudedSurface part;
  const QORISpecObject_var extrusion = part.extrusion.Spec();
  const auto Extended = [&](bool specificsFirst) {
    const auto manager = QORMake<QORMfImpactManager>();
    EXPECT_EQ(manager->Init(extrusion, static_cast<QORMfReplaceContext>(0)), S_OK);
    if (specificsFirst) {
      EXPECT_EQ(manager->ResearchSpecificElements(), S_OK);
    }
    EXPECT_EQ(manager->ResearchExtendedFeatures(), S_OK);
    QORSysSimpleHashTable* extended = nullptr;
    manager->Get_ExtendedFeats(extended);
    return extended && extended->Locate(extrusion->GetImpl(0));
  };
  EXPECT_TRUE(Extended(false)) << "the selection's own sub-elements reach it";
  EXPECT_FALSE(Extended(true)) << "a specific element already found is left out";
}

TEST(SpecificElement, AFailedResearchLeavesTheImpactManagerNoSetOfSpecificElementsAndALaterAskFails) {
  ExtrudedSurface part;
  const QORIContainer_var container = part.part.PartFeature()->GetFeatContainer();
  const QORISpecObject_var startUp =
      FindStartUp(QORISpecObject::InterfaceName(), "SpecificWithoutView", "SpecificWithoutView", container);
  ASSERT_TRUE(startUp);
  ASSERT_TRUE(startUp->Instanciate(L"NoView", container, 0));
  const auto manager = QORMake<QORMfImpactManager>();
  ASSERT_EQ(manager->Init(part.lower.Spec(), static_cast<QORMfReplaceContext>(0)), S_OK);
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(manager->ResearchSpecificElements(), E_FAIL);
  EXPECT_TRUE(recorder.Has(9212, "Erreur QORMfImpactManager::ResearchSpecificElements;")) << "a member without view";
  QORSysSimpleHashTable* specifics = nullptr;
  manager->Get_SEFeats(specifics);
  EXPECT_EQ(specifics, nullptr) << "a half-filled set is no answer";
  QORListValQORISpecObject_var found{part.extrusion.Spec()};
  EXPECT_EQ(manager->GetSpecificElements(found), E_FAIL) << "the research is tried again, and fails again";
  EXPECT_TRUE(recorder.Has(9301, "Erreur QORMfImpactManager::GetSpecificElements;"));
  EXPECT_TRUE(found.IsEmpty());
}

TEST(SpecificReroute, AFaceNamedByTheRoleFollowsAnInputOfOneCellAndIsNamedByTheCellOfOneOfSeveral) {
  ExtrudedSurface part;
  const QORISpecObject_var extrusion = part.extrusion.Spec();
  const QORReportSelect_var byRole = ExtrudedFrom(extrusion, {});
  ASSERT_TRUE(byRole);
  QORBreadcrumbRecorder recorder;
  constexpr const char* kText = "Erreur QORMfRerouteReplacePacket::GetSpecificReroutedSelector;";

  const SpecificCall same = RerouteThrough(part, part.UpperFace(), byRole);
  EXPECT_EQ(same.answer, E_FAIL) << "a face of one cell by its role needs no new name";
  EXPECT_FALSE(same.rerouted);
  EXPECT_TRUE(recorder.Has(9121, kText));

  const QORIBRepAccess_var foldedFace = part.FoldedFace();
  const SpecificCall several = RerouteThrough(part, foldedFace, byRole);
  ASSERT_EQ(several.answer, S_OK);
  ASSERT_TRUE(several.rerouted);
  EXPECT_EQ(several.rerouted->IsEqual(ExtrudedFrom(extrusion, SelectorOf(foldedFace)).Get()), 1)
      << "the new surface has two faces: the face is named by the one it comes from";

  const QORReportSelect_var byCell = ExtrudedFrom(extrusion, SelectorOf(part.LowerFace()));
  const SpecificCall plain = RerouteThrough(part, part.UpperFace(), byCell);
  ASSERT_EQ(plain.answer, S_OK);
  EXPECT_EQ(plain.rerouted->IsEqual(ExtrudedFrom(extrusion, SelectorOf(part.UpperFace())).Get()), 1);

  QORReportSelect_var none;
  EXPECT_EQ(QORMfRerouteReplacePacket::GetSpecificReroutedSelector({}, {}, {}, {}, {}, nullptr, nullptr, nullptr, none),
            E_FAIL);
  EXPECT_TRUE(recorder.Has(9101, kText));
}

TEST(SpecificElementAnalysis, APartWithoutSpecificElementsAddsNothing) {
  Workbench::Part part;
  const Workbench::Feature pad = part.Pad(Workbench::Rectangle(10, 10), 5);
  part.Update();
  part.Reference(pad.FaceAt({5, 5, 5}));
  QORListValQORBaseUnknown_var owners;
  QORListPtrQORReportSelect selectors;
  QORRawCollint index;
  EXPECT_EQ(QORMfRerouteAggregate::SpecificElementListAnalysis(pad.Spec(), {pad.Spec()}, owners, selectors, index),
            S_OK);
  EXPECT_TRUE(owners.IsEmpty() && selectors.IsEmpty() && index.IsEmpty());
}

TEST(SpecificElementAnalysis, AReferenceThroughTheRoleOfTheReplacedSurfaceIsPairedWithItsFace) {
  ExtrudedSurface part;
  QORListValQORBaseUnknown_var owners;
  QORListPtrQORReportSelect selectors;
  QORRawCollint index;
  // An earlier pass left one selector in the table.
  const QORReportSelect_var earlier = SelectorOf(part.UpperFace());
  selectors.Append(earlier);
  owners.Append(part.top.Spec());
  index.Append(1);
  EXPECT_EQ(QORMfRerouteAggregate::SpecificElementListAnalysis(part.lower.Spec(), {part.lower.Spec()}, owners,
                                                               selectors, index),
            S_OK);
  ASSERT_EQ(owners.Size(), 2) << "the top is named by the extrusion alone: only the side is paired";
  ASSERT_EQ(selectors.Size(), 2);
  EXPECT_EQ(owners[2], part.side.Spec());
  EXPECT_EQ(selectors[2]->IsEqual(SelectorOf(part.LowerFace()).Get()), 1) << "the face the side is extruded from";
  EXPECT_EQ(index, (QORRawCollint{1, 2}));

  QORBreadcrumbRecorder recorder;
  QORSysSimpleHashTable empty(10, QORSimpleHashIt, QORSimpleHashCompare);
  EXPECT_EQ(QORMfRerouteAggregate::SpecificElementAnalysis(part.extrusion.Spec(), empty, owners, selectors), E_FAIL);
  EXPECT_TRUE(recorder.Has(9101, "Erreur QORMfRerouteAggregate::SpecificElementAnalysis;"));
}
