// A mechanical feature among its father's features: neighbours, fathers, change of father, insertion,
// instantiation and the order questions.

#include <gtest/gtest.h>

#include <string>

#include "Host/Frame/QORLevels.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORCallbackManager.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "MF0STARTUP/MechanicalFeatureFixture.h"
#include "MF0STARTUP/TestBehaviours.h"
#include "tests/Support/QORTestTraceLog.h"

namespace {

using MechanicalStructure = MechanicalFeatureFixture;

/// Sets a level for the life of the scope.
class LevelScope {
 public:
  // The old level is read in the initialiser list, before the body overwrites it. Only the pointer
  // to the name is kept, so the text must outlive the scope, as a string literal does.
  LevelScope(const char* name, int value) : name_(name), old_(QORLevels::Get(name)) { QORLevels::Set(name, value); }
  // Runs also when a failed ASSERT leaves the test early, so the level does not leak into the next
  // test. Nested scopes unwind in reverse: 1, then 2 inside, then 1 again.
  ~LevelScope() { QORLevels::Set(name_, old_); }

 private:
  const char* name_;
  int old_;
};

using QORTestSupport::TraceLog;

}  // namespace

TEST_F(MechanicalStructure, NeighboursAreTheNearestMechanicalFeaturesOfTheFathersList) {
  // The note's start-up names no mechanical type, so it lies between a and b in the list but must
  // be skipped in both directions.
  const auto a = Pad(L"a"), note = Make("MfNote", L"note"), b = Pad(L"b"), c = Pad(L"c");
  Body(L"Body", {a, note, b, c});
  EXPECT_EQ(NameOf(Mf(a)->GetNext()), "b");
  EXPECT_EQ(NameOf(Mf(b)->GetPrevious()), "a");
  EXPECT_FALSE(Mf(a)->GetPrevious());
  EXPECT_FALSE(Mf(c)->GetNext());
  const auto loose = Pad(L"loose");
  EXPECT_FALSE(Mf(loose)->GetNext());
  EXPECT_FALSE(Mf(loose)->GetPrevious());
  // A feature held under a single-valued key has no neighbours.
  const auto privateBody = Body(L"Holder", {Pad(L"x")});
  const auto access = As<QORISpecAttrAccess>(privateBody);
  const auto held = Pad(L"held");
  // Private holds a single component, so held gets Holder as father without entering the feature
  // list. That list contains x, which must not be mistaken for a neighbour.
  access->SetSpecObject(access->GetAttrKey("Private"), held.Get());
  EXPECT_FALSE(Mf(held)->GetNext());
  EXPECT_FALSE(Mf(held)->GetPrevious());
}

TEST_F(MechanicalStructure, FathersRunUpToTheFirstThatIsNoMechanicalFeature) {
  const auto pad = Pad(L"pad");
  const auto inner = Body(L"Inner", {pad});
  const auto outer = Body(L"Outer", {inner});
  const auto note = Make("MfNote", L"note");
  // The note becomes the father of Outer but is no mechanical feature, so the climb from pad gives
  // Inner, then Outer, and ends there.
  As<QORIDescendants>(note)->Append(outer);

  EXPECT_EQ(NameOf(Mf(pad)->GetMechanicalFather()), "Inner");
  const auto fathers = Mf(pad)->ListMechanicalFathers();
  ASSERT_EQ(fathers.Size(), 2);
  // Host lists count from 1, and the nearest father comes first.
  EXPECT_TRUE(fathers[1] == inner);
  EXPECT_TRUE(fathers[2] == outer);
  EXPECT_FALSE(Mf(outer)->GetMechanicalFather());
  EXPECT_TRUE(Mf(outer)->ListMechanicalFathers().IsEmpty());

  QORIZviMechanicalFeature_var father;
  EXPECT_EQ(As<QORIZviMechanicalFeature>(pad)->GetMechanicalFather(father), S_OK);
  EXPECT_TRUE(father == inner);
  // The handle still holds Inner from the call before. Failure must therefore empty it as well as
  // return E_FAIL, or a caller would go on with a stale father.
  EXPECT_EQ(As<QORIZviMechanicalFeature>(outer)->GetMechanicalFather(father), E_FAIL);
  EXPECT_FALSE(father);
}

TEST_F(MechanicalStructure, ChangingFatherMovesIntoTheNewFathersListAndTellsBothFathers) {
  const auto a = Pad(L"a"), b = Pad(L"b"), c = Pad(L"c");
  const auto from = Body(L"From", {a, b}), to = Body(L"To", {c});

  QORBreadcrumbRecorder recorder;
  // A move to the present father counts as success and leaves the list alone: a is not taken out
  // and appended again behind b.
  EXPECT_EQ(Mf(a)->ChangeMechanicalFather(Mf(from)), S_OK);
  EXPECT_TRUE(recorder.Has(3002, "ChangeMechanicalFather returns S_OK : new father = old father"));
  EXPECT_EQ(Children(from), (std::vector<std::string>{"a", "b"}));

  happened.clear();
  EXPECT_EQ(As<QORIZviMechanicalFeature>(a)->ChangeMechanicalFather(As<QORIZviMechanicalFeature>(to)), S_OK);
  EXPECT_EQ(Children(from), (std::vector<std::string>{"b"}));
  EXPECT_EQ(Children(to), (std::vector<std::string>{"c", "a"}));
  // The order of the entries matters: the old father is told of the removal before the new one is
  // told of the arrival. The moved feature goes to the end, behind c.
  EXPECT_EQ(happened, (std::vector<std::string>{"remove a from From", "append a to To"}));

  // Without a father a feature is appended, and only the new father hears of it.
  const auto loose = Pad(L"loose");
  happened.clear();
  EXPECT_EQ(Mf(loose)->ChangeMechanicalFather(Mf(to)), S_OK);
  EXPECT_EQ(Children(to), (std::vector<std::string>{"c", "a", "loose"}));
  EXPECT_EQ(happened, (std::vector<std::string>{"append loose to To"}));
}

TEST_F(MechanicalStructure, AFeatureHeldUnderAnotherKeyArrivesInTheFeatureList) {
  const auto held = Pad(L"held");
  const auto from = Body(L"From"), to = Body(L"To");
  const auto access = As<QORISpecAttrAccess>(from);
  access->SetSpecObject(access->GetAttrKey("Private"), held.Get());
  ASSERT_TRUE(held->GetFather() == from);
  EXPECT_EQ(Mf(held)->ChangeMechanicalFather(Mf(to)), S_OK);
  EXPECT_EQ(Children(to), (std::vector<std::string>{"held"}));
  // The move clears the single-valued key of the old father, although the feature never stood in
  // that father's list.
  EXPECT_FALSE(access->GetSpecObject(access->GetAttrKey("Private")));
}

TEST_F(MechanicalStructure, AggregationRulesRefuseAMoveByLevel) {
  const auto pad = Pad(L"pad");
  const auto from = Body(L"From", {pad});
  const auto strict = Body(L"Strict", {}, "MfStrictBody");
  {
    QORBreadcrumbRecorder recorder;
    // No level is set in this block, so the refusal is what the rules give by default. From must
    // still hold the pad afterwards.
    EXPECT_EQ(Mf(pad)->ChangeMechanicalFather(Mf(strict)), E_FAIL);
    EXPECT_TRUE(recorder.Has(3003,
                             "QORMfMechanicalFeature::ChangeMechanicalFather returns E_FAIL -> on ne peut pas aggreger "
                             "pad (pad) dans Strict (Strict)"));
    EXPECT_EQ(Children(from), (std::vector<std::string>{"pad"}));
  }
  {
    // With this level at 1 the move is refused just the same; what changes is the breadcrumb
    // looked for, 3333 here and 3003 above.
    const LevelScope traces("ZVR_AggRules_TRACES", 1);
    QORBreadcrumbRecorder recorder;
    EXPECT_EQ(Mf(pad)->ChangeMechanicalFather(Mf(strict)), E_FAIL);
    EXPECT_TRUE(recorder.Has(3333,
                             "QORMfMechanicalFeature::ChangeMechanicalFather impossible d'utiliser les traces de  "
                             "QOREZvrAggregationRulesTraces"));
  }
  // At level 0 the same move into the same refusing body succeeds. The scope lasts to the end of
  // the test.
  const LevelScope off("ZVR_AggRules_BEHAVIOUR", 0);
  EXPECT_EQ(Mf(pad)->ChangeMechanicalFather(Mf(strict)), S_OK);
  EXPECT_EQ(Children(strict), (std::vector<std::string>{"pad"}));
}

TEST_F(MechanicalStructure, AtLevelOneMovesIntoOrOfASetAreNotChecked) {
  const auto pad = Pad(L"pad");
  const auto from = Body(L"From", {pad});
  // This set and the body below get the same refusing rules from TestRefusingRules, so a different
  // outcome at level 1 can only come from one of them being a set.
  const auto strictSet = Body(L"StrictSet", {}, "MfStrictSet");
  const auto strictBody = Body(L"Strict", {}, "MfStrictBody");
  const LevelScope exceptSets("ZVR_AggRules_BEHAVIOUR", 1);
  {
    // Neither the pad nor the body is a set: the body's rules refuse the pad as at level 2.
    QORBreadcrumbRecorder recorder;
    EXPECT_EQ(Mf(pad)->ChangeMechanicalFather(Mf(strictBody)), E_FAIL);
    EXPECT_TRUE(recorder.Has(3003,
                             "QORMfMechanicalFeature::ChangeMechanicalFather returns E_FAIL -> on ne peut pas aggreger "
                             "pad (pad) dans Strict (Strict)"));
  }
  // The new father is a set: its refusing rules are not asked.
  ASSERT_EQ(Mf(pad)->ChangeMechanicalFather(Mf(strictSet)), S_OK);
  EXPECT_EQ(Children(strictSet), (std::vector<std::string>{"pad"}));
  EXPECT_TRUE(Children(from).empty());
  {
    // At level 2 the same move is checked and refused.
    const LevelScope always("ZVR_AggRules_BEHAVIOUR", 2);
    // A fresh pad is needed, since the first one already lies in StrictSet and a move to the
    // present father succeeds without any change.
    const auto other = Pad(L"other");
    As<QORIDescendants>(from)->Append(other);
    QORBreadcrumbRecorder recorder;
    EXPECT_EQ(Mf(other)->ChangeMechanicalFather(Mf(strictSet)), E_FAIL);
    EXPECT_TRUE(recorder.Has(3003,
                             "QORMfMechanicalFeature::ChangeMechanicalFather returns E_FAIL -> on ne peut pas aggreger "
                             "other (other) dans StrictSet (StrictSet)"));
    EXPECT_EQ(Children(strictSet), (std::vector<std::string>{"pad"}));
  }
  // The child is a set: the refusing body takes it at level 1.
  const auto movedSet = Body(L"MovedSet", {}, "MfStrictSet");
  // Gives the set a father first, so that what follows is a true change of father and not the
  // first placing of a loose feature.
  As<QORIDescendants>(from)->Append(movedSet);
  ASSERT_EQ(Mf(movedSet)->ChangeMechanicalFather(Mf(strictBody)), S_OK);
  EXPECT_EQ(Children(strictBody), (std::vector<std::string>{"MovedSet"}));
}

TEST_F(MechanicalStructure, InsertionPlacesTheFeatureRightAfterItsTarget) {
  const auto a = Pad(L"a"), b = Pad(L"b"), x = Pad(L"x"), y = Pad(L"y");
  const auto first = Body(L"First", {a, b}), second = Body(L"Second", {x, y});

  Mf(a)->InsertAfter(Mf(y));  // after the last feature of another body
  EXPECT_EQ(Children(first), (std::vector<std::string>{"b"}));
  EXPECT_EQ(Children(second), (std::vector<std::string>{"x", "y", "a"}));
  // From x, y, a the feature moves back within its own body and lands between x and y.
  Mf(a)->InsertAfter(Mf(x));
  EXPECT_EQ(Children(second), (std::vector<std::string>{"x", "a", "y"}));
  // Taking x out of x, a, y moves the target a from position 2 to 1, so x belongs at 2. Inserting
  // at 3, the place after a before the removal, would give a, y, x.
  Mf(x)->InsertAfter(Mf(a));  // forward, past one feature of its own body
  EXPECT_EQ(Children(second), (std::vector<std::string>{"a", "x", "y"}));

  const auto loose = Pad(L"loose");
  Mf(loose)->InsertAfter(Mf(b));
  EXPECT_EQ(Children(first), (std::vector<std::string>{"b", "loose"}));
  // An empty target must change nothing: in particular, loose may not be taken out of its list
  // before the target is looked at.
  Mf(loose)->InsertAfter(QORIMechanicalFeature_var());
  EXPECT_EQ(Children(first), (std::vector<std::string>{"b", "loose"}));
}

TEST_F(MechanicalStructure, ARefusedChangeOfFatherLeavesTheFeatureWhereItWas) {
  const auto a = Pad(L"a"), b = Pad(L"b"), s = Pad(L"s");
  const auto body = Body(L"Body", {a, b});
  const auto strict = Body(L"Strict", {}, "MfStrictBody");
  {
    // The target s can enter the refusing body only with the rules off. The block ends before the
    // insertion below, so the rules are back in force for it.
    const LevelScope off("ZVR_AggRules_BEHAVIOUR", 0);
    ASSERT_EQ(Mf(s)->ChangeMechanicalFather(Mf(strict)), S_OK);
  }
  // No result is read from this call, so the refusal shows only in the two lists: a keeps its
  // place before b, and Strict still holds s alone.
  Mf(a)->InsertAfter(Mf(s));
  EXPECT_EQ(Children(body), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Children(strict), (std::vector<std::string>{"s"}));
}

TEST_F(MechanicalStructure, InstancesOfGeometryAreToldTheyAreUnderConstruction) {
  const auto surface = Make("MfSurface", L"surface");
  ASSERT_TRUE(surface);
  // The surface's type reaches MechanicalFeature by way of GeometricalElement3D,
  // GeometricalElement and GeometricalData.
  EXPECT_TRUE(As<QORIMechanicalFeature>(surface));
  const auto pad = Pad(L"pad");
  // The pad made just before adds no entry: TestNotifier is registered for MfBody and MfSurface,
  // not for MfPad.
  EXPECT_EQ(happened, (std::vector<std::string>{"constructing surface"}));
  // An instance of a feature is made the same way.
  const auto copy = surface->Instanciate(L"copy", Container(), 0);
  EXPECT_EQ(happened, (std::vector<std::string>{"constructing surface", "constructing copy"}));
  (void)pad;
}

TEST_F(MechanicalStructure, OrderQuestionsChooseTheLastOrFirstSibling) {
  std::vector<QORISpecObject_var> pads;
  for (int index = 1; index <= 8; ++index) pads.push_back(Pad(std::to_wstring(index).c_str()));
  const auto body = Body(L"Body", {pads[0], pads[1], pads[2], pads[3], pads[4], pads[5], pads[6], pads[7]});
  // The pads are named from 1 but indexed from 0, so these are 2, 7 and 4. The last entry given is
  // 4 while the latest in the body is 7, so the order of this list must not decide the answer.
  const QORListValQORBaseUnknown_var elements{pads[1], pads[6], pads[3]};
  // The first argument does not affect the choice: the text here and the null pointer in the next
  // question both get an answer.
  const auto last = Mf(pads[0])->GetLastParents("ignored", elements);
  ASSERT_EQ(last->Size(), 1);
  EXPECT_EQ(NameOf((*last)[1]), "7");
  const auto first = Mf(pads[0])->GetFirstChildren(nullptr, elements);
  ASSERT_EQ(first->Size(), 1);
  EXPECT_EQ(NameOf((*first)[1]), "2");
  // With no elements the call still returns a list, an empty one, which can be dereferenced
  // without a test for null.
  EXPECT_TRUE(Mf(pads[0])->GetLastParents("", {})->IsEmpty());
  EXPECT_TRUE(Mf(pads[0])->GetFirstChildren("", {})->IsEmpty());
  (void)body;
}

TEST_F(MechanicalStructure, TheFamilyIsEveryDescendant) {
  const auto a = Pad(L"a"), b = Pad(L"b");
  const auto inner = Body(L"Inner", {b});
  const auto outer = Body(L"Outer", {a, inner});
  QORListValQORISpecObject_var family;
  Mf(outer)->GetFamily(family);
  std::vector<std::string> names;
  for (const auto& member : family) names.push_back(NameOf(member));
  // Outer itself is left out, and each feature comes before its own descendants: a, then Inner,
  // then b from inside Inner.
  EXPECT_EQ(names, (std::vector<std::string>{"a", "Inner", "b"}));
}

TEST_F(MechanicalStructure, AShapeInsertedIntoABodyOfShapesIsPluggedIn) {
  const auto a = Make("MfShape", L"a"), b = Make("MfShape", L"b"), c = Make("MfShape", L"c");
  // This start-up gets TestShapeBody, which records each request to connect a plug and reads its
  // first and last shape from the current child positions.
  const auto shapes = Body(L"Shapes", {a, b}, "MfShapeBody");
  happened.clear();
  Mf(c)->InsertAfter(Mf(b));  // the new last shape
  EXPECT_EQ(happened, (std::vector<std::string>{"output c"}));
  happened.clear();
  const auto d = Make("MfShape", L"d");
  // Puts d first, giving d, a, b, c. The insertion after a then moves it to the second place, and
  // c remains the last shape, so c is the one plugged again.
  As<QORIDescendants>(shapes)->AddChild(d, 1);
  Mf(d)->InsertAfter(Mf(a));  // no longer first: only the last shape is plugged
  EXPECT_EQ(Children(shapes), (std::vector<std::string>{"a", "d", "b", "c"}));
  EXPECT_EQ(happened, (std::vector<std::string>{"output c"}));
  // A feature that is no shape leaves the body's plugs alone.
  happened.clear();
  // The pad becomes the last child of the body, yet no connection may be recorded, because MfShape
  // is what carries the shape behaviour and MfPad does not.
  Mf(Pad(L"pad"))->InsertAfter(Mf(c));
  EXPECT_TRUE(happened.empty());
}

TEST_F(MechanicalStructure, ASetThatChangesFatherTellsThePartItsBodiesChanged) {
  const auto set = Body(L"Set", {}, "MfSet");
  const auto root = Body(L"Root", {set}, "MfRoot"), other = Body(L"Other");
  // The callback is set on the object behind the root's QORIPartRequest, as that is where the
  // event is sent from. Its name must match what TestPartRequest returns from
  // GetBodiesChangeEventName.
  QORBaseUnknown* publisher = As<QORIPartRequest>(root)->GetImpl(1);
  int heard = 0;
  GetDefaultCallbackManager(publisher)->AddCallback("DirectBodiesChange", nullptr,
                                                    [&](const char*, QORBaseUnknown*, QORBaseUnknown*) { ++heard; });
  ASSERT_EQ(Mf(set)->ChangeMechanicalFather(Mf(other)), S_OK);
  EXPECT_EQ(heard, 1);
  // A feature that is no body or set does not.
  const auto pad = Pad(L"pad");
  // The pad leaves the same root for the same new father as the set did, so only its kind can
  // explain why the count stays at 1.
  As<QORIDescendants>(root)->Append(pad);
  ASSERT_EQ(Mf(pad)->ChangeMechanicalFather(Mf(other)), S_OK);
  EXPECT_EQ(heard, 1);
}

TEST_F(MechanicalStructure, TheOldAnalysisEntryPointsWarnAndForward) {
  const auto pad = Pad(L"pad"), child = Pad(L"child");
  buildOrders = {};
  // TestAnalyser reads this order too: it answers the child first, then an object that is no
  // feature, which makes the two entries checked below.
  buildOrders.updating = child;
  {
    TraceLog log;
    QORListValQORBaseUnknown_var found;
    Mf(pad)->AnalyseParents("QORISpecObject", found);
    Mf(pad)->AnalyseDirectParents("QORISpecObject", found);
    Mf(pad)->AnalyseChildren("QORISpecObject", found);
    const auto children = Mf(pad)->ListChildren();
    // Entries that are no feature stay, as empty handles.
    ASSERT_EQ(children.Size(), 2);
    EXPECT_TRUE(children[1] == child);
    EXPECT_FALSE(children[2]);
    const std::string line = " Warning : please use the new interface QORIStructureAnalyse \n";
    // One warning for each of the four calls, ListChildren included.
    EXPECT_EQ(log.Text(), line + line + line + line);
  }
  // The last entry shows that ListChildren asks for direct children only, with QORISpecObject as
  // the interface.
  EXPECT_EQ(happened, (std::vector<std::string>{"all parents", "direct parents", "all children",
                                                "direct children QORISpecObject"}));
  // The orders are global and hold a handle to child, so they are emptied before the test goes on.
  buildOrders = {};
  // Every mechanical feature has the library's analysis: a body without links has no parents.
  const auto body = Body(L"Body");
  QORListValQORBaseUnknown_var found;
  // TestAnalyser extends MfPad only, so this body is answered by the library's own analysis.
  EXPECT_NO_THROW(Mf(body)->AnalyseParents("QORISpecObject", found));
  EXPECT_TRUE(found.IsEmpty());
}

TEST_F(MechanicalStructure, AMoveTheHostRefusesIsNoSuccess) {
  // This father's feature list links features without holding them: nothing can move into it.
  const auto pad = Pad(L"pad");
  const auto from = Body(L"From", {pad});
  const auto links = Make("MfLinkList", L"Links");
  // Any failure code will do. What matters is that the move is not reported as done while the pad
  // still has its old father, as the next two checks confirm.
  EXPECT_TRUE(FAILED(Mf(pad)->ChangeMechanicalFather(Mf(links))));
  EXPECT_TRUE(pad->GetFather() == from);
  EXPECT_EQ(Children(from), (std::vector<std::string>{"pad"}));
}
