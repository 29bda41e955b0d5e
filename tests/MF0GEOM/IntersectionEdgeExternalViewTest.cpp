// The external view of intersection edges for templates, on a real filleted pad: what the edge publishes of
// its parents, and whether a fillet is one of the core-cavity kind whose edge keeps its support private.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <cstdlib>
#include <set>
#include <string>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/Bodies/QORIEdgeFillet.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Product/QORIUdfExternalView.h"
#include "Host/Product/QORUdfAttributes.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0GEOM/QORMfIntersEdgeUdfExternalViewExt.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfPrivIntersectionEdge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectionEdge.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbNames.h"

namespace {

using Edge = QORIMfIntersectionEdge;

// Goes through the private interface to the class behind it, to reach setters the tests need. The
// edge has to be an intersection edge, since the result of the cast is dereferenced directly.
QORMfIntersectionEdge& Implementation(const QORISpecObject_var& edge) {
  return *dynamic_cast<QORMfIntersectionEdge*>(As<QORIMfPrivIntersectionEdge>(edge).Get());
}

/// The names of the attributes the edge publishes to a template.
std::set<std::string> Published(const QORISpecObject_var& edge) {
  std::set<std::string> names;
  const auto records = As<QORIUdfExternalView>(edge)->GetParentsAttributes(0);
  // No list at all reads as an empty set, so a missing name alone doesn't prove that it was
  // withheld. That is why the tests also look for a name that has to remain.
  if (!records) return names;
  // Records of another type are passed over, and a name published several times counts once, so
  // count gives 0 or 1.
  for (const QORBaseUnknown_var& record : *records)
    if (const auto* attribute = dynamic_cast<QORUdfAttributes*>(record.Get()))
      names.insert(attribute->GetKey()->GetName().c_str());
  return names;
}

/// Makes `child` a component of `father` under a new attribute.
void Aggregate(const QORISpecObject_var& father, const QORISpecObject_var& child) {
  // Setting a component also sets its father, which the last check confirms; the tests depend on
  // this chain of fathers.
  ASSERT_EQ(father->AddAttribute("Held", QORAttr::Component, QORAttr::Neutral), S_OK);
  const auto access = As<QORISpecAttrAccess>(father);
  ASSERT_EQ(access->SetSpecObject(access->GetAttrKey("Held"), child.Get()), S_OK);
  ASSERT_EQ(child->GetFather(), father);
}

class FilletedPad : public ::testing::Test {
 protected:
  // The pad is built before the fillet is made, because the edge to round is looked up on its
  // result.
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    fillet = part.Fillet({pad.EdgeAt({50, 0, 20})}, 2);
    part.Update();
  }
  // Gives an edge with the pad both as its support and as its one first operand. It is not built;
  // the tests look at its attributes only.
  QORISpecObject_var NewIntersectionEdge() {
    const QORIContainer_var container = As<QORIContainer>(part.Document()->Container("QORPrtCont"));
    const QORISpecObject_var startUp =
        FindStartUp(QORISpecObject::InterfaceName(), MfIntersectionEdge, MfIntersectionEdge, container);
    const QORISpecObject_var edge = startUp->Instanciate(QORUnicodeString(), container, 0);
    const auto access = As<QORISpecAttrAccess>(edge);
    access->SetSpecObject(access->GetAttrKey(MaSupport), pad.Spec().Get());
    access->SetSpecObject(access->GetAttrKey(MaIEFirstOperand), pad.Spec().Get(), 1);
    return edge;
  }

  /// Makes a new intersection edge the one edge the fillet rounds, and the edge a component of it: two
  /// levels under the fillet.
  QORISpecObject_var RoundOnlyAbove(const QORISpecObject_var& edge) {
    const QORISpecObject_var rounded = NewIntersectionEdge();
    const auto access = As<QORISpecAttrAccess>(fillet.Spec());
    const QORISpecAttrKey_var edges = access->GetAttrKey(Workbench::kEdges);
    // The list is emptied first, or the pad edge from the set-up would stay in it and the fillet
    // would round two edges.
    access->UnsetAttributeValue(edges);
    EXPECT_EQ(access->SetSpecObject(edges, rounded.Get(), 0), S_OK);
    EXPECT_EQ(rounded->GetFather(), fillet.Spec());
    // The chain is now edge, rounded, fillet: the fillet is the father of the rounded edge and the
    // father's father of the one passed in.
    Aggregate(rounded, edge);
    return rounded;
  }

  Workbench::Part part;
  Workbench::Feature pad, fillet;
};

}  // namespace

TEST_F(FilletedPad, AFilletGivesTheEdgesItRoundsAndIsNoCoreCavityFilletOfPlainEdges) {
  // The environment variable set below belongs to the whole process, so the test runs in one of
  // its own and other tests don't see it.
  QOR_TEST_IN_OWN_PROCESS();
  QORListValQORBaseUnknown_var edges;
  ASSERT_EQ(As<QORIEdgeFillet>(fillet.Spec())->GetObjectsToFillet(edges), S_OK);
  ASSERT_EQ(edges.Size(), 1);
  // These lists count from 1, so this is the only element.
  EXPECT_TRUE(As<QORISpecObject>(edges[1])->IsSubTypeOf(MfBrep));

  // Each call starts with the flag at the opposite of the expected answer, so one that never
  // writes it is noticed.
  bool coreCavity = true;
  EXPECT_EQ(QORMfIntersEdgeUdfExternalViewExt::IsACoreCavityTypeFillet(fillet.Spec(), coreCavity), S_OK);
  EXPECT_FALSE(coreCavity);
  coreCavity = true;
  // A feature that is no fillet is an answer of no, not an error.
  EXPECT_EQ(QORMfIntersEdgeUdfExternalViewExt::IsACoreCavityTypeFillet(pad.Spec(), coreCavity), S_OK);
  EXPECT_FALSE(coreCavity);

  // The switch says no before anything is looked at.
  setenv("Fillet_CCV_Templacopy_No", "", 1);
  QORBreadcrumbRecorder crumbs;
  coreCavity = true;
  EXPECT_EQ(QORMfIntersEdgeUdfExternalViewExt::IsACoreCavityTypeFillet(fillet.Spec(), coreCavity), S_OK);
  unsetenv("Fillet_CCV_Templacopy_No");
  EXPECT_FALSE(coreCavity);
  // The answer would be no without the switch too; only this breadcrumb shows that the switch gave
  // it.
  EXPECT_TRUE(crumbs.Has(-1515));
}

TEST_F(FilletedPad, AnIntersectionEdgeOutsideAFilletPublishesWhatTheModelersViewPublishes) {
  const QORISpecObject_var edge = NewIntersectionEdge();
  const auto view = As<QORIUdfExternalView>(edge);
  // The cast makes sure that the view under test is the extended one, and gives access to the
  // version it overrides.
  auto* own = dynamic_cast<QORMfIntersEdgeUdfExternalViewExt*>(view.Get());
  ASSERT_TRUE(own);
  QORBreadcrumbRecorder crumbs;
  const auto published = view->GetParentsAttributes(0);
  // The qualified name bypasses the override and calls the modeler's own view on the same object.
  // Only the numbers of records are compared.
  const auto modelers = own->QORZvrUdfExternalViewAdapter::GetParentsAttributes(0);
  ASSERT_TRUE(published);
  ASSERT_TRUE(modelers);
  EXPECT_EQ(published->Size(), modelers->Size());
  // These two breadcrumbs go with a withheld support and a withheld operand in the tests below, so
  // neither may appear here.
  EXPECT_FALSE(crumbs.Has(-1989));
  EXPECT_FALSE(crumbs.Has(-1991));
}

TEST_F(FilletedPad, TheOneEdgeOfACoreCavityFilletKeepsItsSupportOutOfTheTemplate) {
  QOR_TEST_IN_OWN_PROCESS();
  const QORISpecObject_var edge = NewIntersectionEdge();
  const QORISpecObject_var rounded = RoundOnlyAbove(edge);
  // The edge already sits two levels under the fillet, yet still publishes its support: the
  // position alone isn't enough, and the rounded edge's resolve mode has to change as well.
  ASSERT_TRUE(Published(edge).count(MaSupport)) << "resolved by default, the edge publishes its support";

  // The mode is set on the edge the fillet rounds, not on the one whose attributes are read.
  ASSERT_EQ(Implementation(rounded).SetIntersectionResolveMode(Edge::ListAgainstList, QORBaseUnknown_var()), S_OK);
  bool coreCavity = false;
  EXPECT_EQ(QORMfIntersEdgeUdfExternalViewExt::IsACoreCavityTypeFillet(fillet.Spec(), coreCavity), S_OK);
  EXPECT_TRUE(coreCavity);
  {
    QORBreadcrumbRecorder crumbs;
    const auto names = Published(edge);
    EXPECT_FALSE(names.count(MaSupport));
    EXPECT_TRUE(names.count(MaIEFirstOperand)) << "only the support goes";
    EXPECT_TRUE(crumbs.Has(-1989));
    EXPECT_TRUE(Published(rounded).count(MaSupport)) << "the fillet is its father, not its father's father";
  }

  setenv("Fillet_CCV_Templacopy_No", "1", 1);
  // The fillet is still of the core-cavity kind here, so the switch alone brings the support back.
  // It is removed right after, so that the next check depends on the resolve mode only.
  EXPECT_TRUE(Published(edge).count(MaSupport)) << "the switch keeps the support";
  unsetenv("Fillet_CCV_Templacopy_No");

  ASSERT_EQ(Implementation(rounded).SetIntersectionResolveMode(Edge::ListAgainstCurrent, QORBaseUnknown_var()), S_OK);
  EXPECT_TRUE(Published(edge).count(MaSupport)) << "an edge resolved against the current shape makes no core cavity";
}

TEST_F(FilletedPad, ASemanticEdgeOfOneOperandKeepsThatOperandOutOfTheTemplate) {
  // The operand is withheld only when both conditions hold: the type is TgtIntersEdge or
  // NotPropagEdge, and there is a single first operand. The third case breaks the second
  // condition, the last two break the first.
  const struct {
    int type;
    bool twoOperands;
    bool published;
  } cases[] = {
      {Edge::TgtIntersEdge, false, false},   {Edge::NotPropagEdge, false, false}, {Edge::TgtIntersEdge, true, true},
      {Edge::IntersectionEdge, false, true}, {Edge::TgtEdge, false, true},
  };
  for (const auto& c : cases) {
    // A new edge and a new recorder for each case keep an added operand or an earlier breadcrumb
    // from reaching the next one.
    const QORISpecObject_var edge = NewIntersectionEdge();
    ASSERT_EQ(Implementation(edge).SetIntersectionEdgeType(static_cast<unsigned>(c.type)), S_OK);
    if (c.twoOperands) {
      const auto access = As<QORISpecAttrAccess>(edge);
      // Position 0 adds the fillet next to the pad already in the list, which makes two operands;
      // it doesn't replace the pad.
      ASSERT_EQ(access->SetSpecObject(access->GetAttrKey(MaIEFirstOperand), fillet.Spec().Get(), 0), S_OK);
    }
    QORBreadcrumbRecorder crumbs;
    const auto names = Published(edge);
    EXPECT_EQ(names.count(MaIEFirstOperand) == 1, c.published) << "type " << c.type << ", two: " << c.twoOperands;
    EXPECT_EQ(crumbs.Has(-1991), !c.published) << "type " << c.type;
    // Withholding the operand leaves the support alone; that one depends on a fillet above the
    // edge.
    EXPECT_TRUE(names.count(MaSupport)) << "the edge is in no fillet";
  }
}
