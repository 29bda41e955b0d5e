// Writing an intersection edge's definition on edges made in a workbench part: the packed resolution word,
// the type from its flags, the operand lists and their refusals, the initial edges, the named properties,
// and the selector and label operations that a semantic feature refuses.

#include <gtest/gtest.h>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectionEdge.h"
#include "Workbench/Builder/Part.h"

namespace {

using Edge = QORIMfIntersectionEdge;

// The part is not updated again after SetUp, so these tests look at the stored definition alone
// and not at what an edge resolves to.
class IntersectionEdgeDefinition : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    pocket = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(10, 10, 20, 20)), 5);
    part.Update();
  }
  // The edge is created straight from its start-up and its packed word is written by key, so no
  // initialisation adds to the definition. In the word the last four digits hold the resolution
  // mode, the ten-thousands digit the type and the hundred-thousands digit the tangent mode: 30002
  // is type 3, mode 2, tangent mode 0.
  QORISpecObject_var MakeEdge(long resolution) {
    const auto container = part.PartFeature()->GetFeatContainer();
    const auto startUp = FindStartUp("QORISpecObject", MfIntersectionEdge, MfIntersectionEdge, container);
    const QORISpecObject_var edge = startUp->Instanciate(QORUnicodeString(L"Edge.1"), container, 0);
    const auto access = As<QORISpecAttrAccess>(edge);
    access->SetInteger(QORKeySetKivo::GetKeyFeatureIntersectionEdgeResolution(access), resolution);
    return edge;
  }
  // Reads the raw word by its key and not through the getters, so a setter and a getter that were
  // wrong in the same way could not hide each other.
  static long Word(const QORISpecObject_var& edge) {
    const auto access = As<QORISpecAttrAccess>(edge);
    return access->GetInteger(QORKeySetKivo::GetKeyFeatureIntersectionEdgeResolution(access));
  }
  // Gives access to methods that the interface does not offer. The feature has to be implemented
  // by this class, as the result of the cast is dereferenced at once.
  static QORMfIntersectionEdge& Implementation(const QORISpecObject_var& edge) {
    return *dynamic_cast<QORMfIntersectionEdge*>(As<QORIMfPrivIntersectionEdge>(edge).Get());
  }
  static QORListValQORISpecObject_var First(const QORISpecObject_var& edge) {
    QORListValQORISpecObject_var first;
    Implementation(edge).GetFirstOperands(first);
    return first;
  }

  Workbench::Part part;
  Workbench::Feature pad, pocket;
};

// The same feature goes through three setters in a row, so each check also shows that the digits
// written earlier survive: 30002 becomes 50002 with type 5, 150002 with tangent mode 1 and 150003
// with resolution mode 3.
TEST_F(IntersectionEdgeDefinition, EachSetterReplacesOnlyItsOwnDigitsOfTheResolutionWord) {
  const auto feature = MakeEdge(30002);
  auto& edge = Implementation(feature);
  EXPECT_EQ(edge.SetIntersectionEdgeType(5), S_OK);
  EXPECT_EQ(Word(feature), 50002);
  EXPECT_EQ(edge.SetTangentPropagationMode(1), S_OK);
  EXPECT_EQ(Word(feature), 150002);
  EXPECT_EQ(edge.SetIntersectionResolveMode(3, QORBaseUnknown_var()), S_OK);
  EXPECT_EQ(Word(feature), 150003);
  // The digits above the tangent mode are kept.
  const auto high = MakeEdge(2000001);
  // 2000001 has a 2 in the millions, type 0 and mode 1. Type 3 adds 30000 and the 2 stays where it
  // was.
  EXPECT_EQ(Implementation(high).SetIntersectionEdgeType(3), S_OK);
  EXPECT_EQ(Word(high), 2030001);

  QORBreadcrumbRecorder recorder;
  // The breadcrumb carries the refused value as its code, here 8 and below 2. The word is compared
  // once more at the end because a refused value must not be written even in part.
  EXPECT_EQ(edge.SetIntersectionEdgeType(8), E_FAIL);
  EXPECT_TRUE(recorder.Has(8, "QORMfIntersectionEdge::SetIntersectionEdgeType bad type"));
  EXPECT_EQ(edge.SetTangentPropagationMode(2), E_FAIL);
  EXPECT_TRUE(recorder.Has(2, "QORMfIntersectionEdge::SetTangentPropagationMode bad type"));
  EXPECT_EQ(Word(feature), 150003);

  // In 200001 the tangent digit is 2, which the setter would refuse but which can stand in a
  // stored word. The getter then fails and leaves the caller's variable at 7.
  unsigned tangent = 7;
  EXPECT_EQ(Implementation(MakeEdge(200001)).GetTangentPropagationMode(tangent), E_FAIL);
  EXPECT_EQ(tangent, 7u);
  EXPECT_TRUE(recorder.Has(2, "QORMfIntersectionEdge::GetTangentPropagationMode bad type"));
}

TEST_F(IntersectionEdgeDefinition, TheTypeFollowsItsFlags) {
  // The functional flag decides first: in the row 1, 1, 1, 2 it gives the functional type although
  // the three others are set. Next comes the not-propagated flag, then the pair of the first two
  // flags. A simple flag of 5 falls back to the standard type, while a simple flag without the
  // first one is refused.
  const struct {
    int c1, simple, notPropagated, functional;
    HRESULT status;
    int type;
  } cases[] = {
      {0, 0, 0, 1, S_OK, Edge::TgtFunctionalFEdge}, {1, 1, 1, 2, S_OK, Edge::TgtFunctionalREdge},
      {0, 0, 1, 0, S_OK, Edge::NotPropagEdge},      {1, 1, 1, 0, S_OK, Edge::SngEdge},
      {1, 0, 0, 0, S_OK, Edge::TgtIntersEdge},      {1, 1, 0, 0, S_OK, Edge::TgtEdge},
      {1, 5, 0, 0, S_OK, Edge::IntersectionEdge},   {0, 0, 0, 0, S_OK, Edge::IntersectionEdge},
      {0, 1, 0, 0, E_FAIL, Edge::TgtIntersEdge},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.c1 << c.simple << c.notPropagated << c.functional);
    // A new edge is made for each row, so a type left by one row cannot satisfy the next. Its word
    // starts as type 1 with mode 1.
    const auto feature = MakeEdge(10001);
    QORBreadcrumbRecorder recorder;
    EXPECT_EQ(Implementation(feature).SetTypeEasy(c.c1, c.simple, c.notPropagated, c.functional), c.status);
    int type = -1;
    Implementation(feature).GetIntersectionEdgeType(type);
    EXPECT_EQ(type, c.type);
    // The breadcrumb is expected exactly when the row fails, so a warning on an accepted
    // combination is an error too.
    EXPECT_EQ(recorder.Has(7042, "QORMfIntersectionEdge::SetTypeEasy"), c.status == E_FAIL);
  }
}

TEST_F(IntersectionEdgeDefinition, AGeneratedEdgesResolutionTakesOneFirstOperand) {
  // The mode is used as the whole word, which leaves the type and tangent digits at 0.
  const auto feature = MakeEdge(Edge::ListAgainstList);
  auto& edge = Implementation(feature);
  const QORListValQORISpecObject_var both{pocket.Spec(), pad.Spec()};
  ASSERT_EQ(edge.SetFirstOperands(both), S_OK);
  ASSERT_EQ(First(feature).Size(), 2);
  {
    QORBreadcrumbRecorder recorder;
    // The limit of one first operand is checked when the mode changes, against the operands
    // already stored. The refusal answers 160 and not E_FAIL, so a caller has to compare with S_OK
    // to notice it.
    EXPECT_EQ(edge.SetIntersectionResolveMode(Edge::GeneratedEdges, QORBaseUnknown_var()), 160);
    EXPECT_TRUE(recorder.Has(4001, "QORMfIntersectionEdge::SetIntersectionResolveMode;"));
  }
  // Going over to generated edges takes this order: first cut the operands down to one, then set
  // the mode.
  ASSERT_EQ(edge.SetFirstOperands(QORListValQORISpecObject_var{pocket.Spec()}), S_OK);
  EXPECT_EQ(edge.SetIntersectionResolveMode(Edge::GeneratedEdges, QORBaseUnknown_var()), S_OK);
  QORBreadcrumbRecorder recorder;
  // The same limit is enforced from the other side: with the mode already set, a list of two is
  // refused and the single operand stored before stays in place.
  EXPECT_EQ(edge.SetFirstOperands(both), 160);
  EXPECT_TRUE(recorder.Has(4016, "QORMfIntersectionEdge::SetFirstOperands;"));
  ASSERT_EQ(First(feature).Size(), 1);
  EXPECT_EQ(First(feature)[1], pocket.Spec());

  // An empty list is not refused: it clears the operands and answers S_OK, leaving just a
  // breadcrumb.
  EXPECT_EQ(edge.SetFirstOperands(QORListValQORISpecObject_var{}), S_OK);
  EXPECT_TRUE(recorder.Has(4011, "QORMfIntersectionEdge::SetFirstOperands VIDE"));
  EXPECT_EQ(First(feature).Size(), 0);
  // An application resolution needs an object that resolves.
  EXPECT_EQ(edge.SetIntersectionResolveMode(Edge::Application, QORBaseUnknown_var()), 160);
  EXPECT_TRUE(recorder.Has(4005, "QORMfIntersectionEdge::SetIntersectionResolveMode;"));
  // The pad is a real object, unlike the null one before, but it does not resolve intersections;
  // the two refusals are told apart by their codes 4005 and 4008.
  EXPECT_EQ(edge.SetIntersectionResolveMode(Edge::Application, pad.Spec()), 160);
  EXPECT_TRUE(recorder.Has(4008, "QORMfIntersectionEdge::SetIntersectionResolveMode;"));
  // The last four digits still hold the mode that was set before the two refusals, so a refused
  // application mode is not written.
  EXPECT_EQ(Word(feature) % 10000, Edge::GeneratedEdges);
}

TEST_F(IntersectionEdgeDefinition, TheInitialEdgesKeepTheMainOneApart) {
  const auto feature = MakeEdge(10001);
  auto& edge = Implementation(feature);
  const QORListValQORISpecObject_var edges{pocket.Spec(), pad.Spec()};
  // The first argument goes with how the edges are stored and the first argument of the getter
  // with which are read; reading with 0 gives back both edges.
  ASSERT_EQ(edge.SetEdgesAllInit(1, edges), S_OK);
  QORListValQORISpecObject_var all;
  edge.GetEdgesAllInit(0, all);
  EXPECT_EQ(all.Size(), 2);

  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(edge.SetEdgesAllInit(0, QORListValQORISpecObject_var{}), E_FAIL);
  EXPECT_TRUE(recorder.Has(1943, "QORMfIntersectionEdge::SetEdgesAllInit liste entree vide"));
  // The list still holds the two edges of the earlier read, so it is emptied before the size is
  // checked again.
  all.RemoveAll();
  edge.GetEdgesAllInit(1, all);
  EXPECT_EQ(all.Size(), 0);

  // The pair is set twice so that the read shows replacement: the second call overwrites both
  // numbers.
  ASSERT_EQ(edge.SetInfoInit(3, 4), S_OK);
  ASSERT_EQ(edge.SetInfoInit(5, 6), S_OK);
  int a = 0, b = 0;
  edge.GetInfoInit(a, b);
  EXPECT_EQ(a, 5);
  EXPECT_EQ(b, 6);
  unsigned number = 0;
  // The number that identifies the pad is stored and must be read back unchanged.
  ASSERT_EQ(edge.SetFeatureResInit(QORMfBRepServices::GetDiezele(pad.Spec())), S_OK);
  edge.GetFeatureResInit(number);
  EXPECT_EQ(number, QORMfBRepServices::GetDiezele(pad.Spec()));
}

// The four methods share one protocol, chosen by their first argument: 0 removes the property, 1
// reads it, 2 writes it, and 3 is refused. The loop goes through absent, refused, written and
// removed again.
TEST_F(IntersectionEdgeDefinition, ThePropertiesTakeOnlyTheirValuesAndReadTheirDefaultWhenAbsent) {
  auto& edge = Implementation(MakeEdge(10001));
  using Manage = HRESULT (QORMfIntersectionEdge::*)(int, int&);
  // Absence reads as 0 for three properties but as -666 for the convexity, where 0 is itself a
  // valid value. For two of the others 0 is a refused value, so a property cannot be reset by
  // writing its default; it has to be removed with mode 0.
  const struct {
    Manage manage;
    int absent, good, bad, badValueCode, badModeCode;
  } cases[] = {
      {&QORMfIntersectionEdge::ManagePropertyMGN18, 0, -2, 0, 977001, 977005},
      {&QORMfIntersectionEdge::ManagePropertyOneSCFactor, 0, -1, 2, 97111, 97112},
      {&QORMfIntersectionEdge::ManagePropertyOneSemanticConvexity, -666, 0, 2, 97511, 97512},
      {&QORMfIntersectionEdge::ManagePropertyOneSemanticOrientation, 0, 1, 0, 97101, 97102},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.badValueCode);
    // 99 is no default and no accepted value in the table, so the read must really have written
    // the default.
    int value = 99;
    EXPECT_EQ((edge.*c.manage)(1, value), S_OK);
    EXPECT_EQ(value, c.absent);
    QORBreadcrumbRecorder recorder;
    // The refused value is tried while the property is still absent, and the recorder is made just
    // before, so the code found belongs to this write.
    value = c.bad;
    EXPECT_EQ((edge.*c.manage)(2, value), E_FAIL);
    EXPECT_TRUE(recorder.Has(c.badValueCode));
    value = c.good;
    EXPECT_EQ((edge.*c.manage)(2, value), S_OK);
    value = 99;
    (edge.*c.manage)(1, value);
    EXPECT_EQ(value, c.good);
    // The value passed here is one the property accepts, so the refusal can come only from the
    // mode, and it has a code of its own.
    EXPECT_EQ((edge.*c.manage)(3, value), E_FAIL);
    EXPECT_TRUE(recorder.Has(c.badModeCode));
    // Removing the property brings the default back, and the next read shows it.
    EXPECT_EQ((edge.*c.manage)(0, value), S_OK);
    (edge.*c.manage)(1, value);
    EXPECT_EQ(value, c.absent);
  }
}

TEST_F(IntersectionEdgeDefinition, ASemanticFeatureRefusesSelectorsLabelsAndSuperBReps) {
  auto& edge = Implementation(MakeEdge(10001));
  QORBreadcrumbRecorder recorder;
  // The refused getters give back an empty result and leave a breadcrumb; they do not raise, so a
  // caller has to test what it receives.
  EXPECT_FALSE(edge.GetSpecLabel());
  EXPECT_TRUE(recorder.Has(2070, "QORMfSemanticBrep::GetSpecLabel;"));
  EXPECT_EQ(edge.GetSelector(), nullptr);
  EXPECT_TRUE(recorder.Has(9001, "QORMfSemanticBrep::GetSelector;"));
  EXPECT_EQ(edge.GetEtiquette().Str(), L"");
  EXPECT_TRUE(recorder.Has(2050, "QORMfSemanticBrep::GetEtiquette;"));
  EXPECT_FALSE(edge.GetSuperBRepFeature());
  EXPECT_TRUE(recorder.Has(2010, "QORMfSemanticBrep::GetSuperBRepFeature;"));
  // Setting the simple mode, the one the feature already has, is accepted silently. This has to be
  // checked before the next call, which records 2001, because the recorder is not cleared in
  // between.
  edge.SetSuperBRepMode(MfSimpleBRep);
  EXPECT_FALSE(recorder.Has(2001));
  edge.SetSuperBRepMode(1);
  EXPECT_TRUE(recorder.Has(2001, "QORMfSemanticBrep::SetSuperBRepType;"));
  // The refused mode 1 did not replace the simple one.
  EXPECT_EQ(edge.GetSuperBRepMode(), MfSimpleBRep);
}

}  // namespace
