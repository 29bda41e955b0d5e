// The relations of the features of a part: what goes with them, what depends on them, the parents only
// they use, their owners and fathers, and the deletable elements of the part.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Knowledge/QORIKnqParmFactory.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Services/QORZviServicesAccess.h"
#include "Host/Modeler/Structure/QORIStructureAnalyse.h"
#include "Kivaform/QORZvrReplace/QORMcoRelationsAnalyse.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"

namespace {

// A multiset ignores the order of the list but counts duplicates, so a feature listed twice fails
// a comparison that expects it once. An object that is no feature shows up as a question mark
// instead of being dropped.
std::multiset<std::string> Names(const QORListValQORBaseUnknown_var& list) {
  std::multiset<std::string> names;
  for (const auto& object : list) {
    const auto feature = As<QORISpecObject>(object);
    names.insert(feature ? feature->GetName().ConvertToChar() : std::string("?"));
  }
  return names;
}

std::multiset<std::string> Names(const QORListValQORISpecObject_var& list) {
  QORListValQORBaseUnknown_var objects;
  for (const auto& feature : list) objects.Append(feature);
  return Names(objects);
}

// The table counts from 0, unlike the lists, and hands out untyped pointers. The cast holds only
// for tables filled with QORBaseUnknown objects.
std::multiset<std::string> Names(const QORSysSimpleHashTable& table) {
  QORListValQORBaseUnknown_var objects;
  for (int index = 0; index < table.Size(); ++index)
    objects.Append(QORBaseUnknown_var(static_cast<QORBaseUnknown*>(table.Get(index))));
  return Names(objects);
}

/// A body with a pad and a pocket sketched on the pad's top face, a geometrical set with a point, an
/// extruded surface and its sketch, and a second set with a translation of that surface.
class RelationsOfAPart : public ::testing::Test {
 protected:
  // The tests compare names, and these follow the order of creation: Sketch.1 carries the pad,
  // Sketch.2 the pocket and Sketch.3 the surface. Adding or moving a feature here shifts the
  // numbers expected below.
  void SetUp() override {
    padSketch = part.NewSketch(Workbench::Rectangle(100, 50));
    pad = part.Pad(padSketch, 20);
    // The pocket's sketch stands on a face of the pad, so the pad has to be computed before the
    // face is looked up.
    part.Update();
    pocketSketch = part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(10, 10, 20, 20));
    pocket = part.Pocket(pocketSketch, 5);
    // What is created after a set goes into it: the point, the third sketch and the surface land
    // here, and the translation lands in the second set.
    wireframe = part.NewGeometricalSet();
    point = part.Point({10, 10, 0});
    surfaceSketch = part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0).Line(40, 0, 40, 30));
    surface = part.ExtrudedSurface(surfaceSketch, 10);
    part.Update();
    moved = part.NewGeometricalSet();
    translation = part.Translate(surface, {0, 0, 50});
    part.Update();
  }

  Workbench::Part part;
  Workbench::Sketch padSketch, pocketSketch, surfaceSketch;
  Workbench::Feature pad, pocket, wireframe, point, surface;
  Workbench::Feature moved, translation;
};

using Names_t = std::multiset<std::string>;

/// An object that gives a fixed answer to the show-status query.
class FixedShowStatus : public QORISpecVisible {
  QOR_CLASS(FixedShowStatus);

 public:
  FixedShowStatus(HRESULT answer, int status) : answer_(answer), status_(status) {}
  // The status is written even when the answer is a failure, which lets a test pair E_FAIL with
  // status 1 and see that the status is then ignored.
  HRESULT GetVisibleStatus(QORBaseUnknown*, int& status) override {
    status = status_;
    return answer_;
  }
  HRESULT GetVisibleRepresentative(QORBaseUnknown*, QORBaseUnknown_var&) override { return E_NOTIMPL; }

 private:
  HRESULT answer_;
  int status_;
};

}  // namespace

// The hidden rows of the next test depend on the query reaching GetVisibleStatus, since an object
// without the interface counts as visible.
QOR_REGISTER(FixedShowStatus).Answers<QORISpecVisible>();

TEST(RelationsAnalyse, AnObjectIsHiddenOnlyWhenItsShowStatusSucceedsWithStatusOne) {
  struct Case {
    const char* what;
    HRESULT answer;
    int status, visible;
  };
  // Answer and status vary separately. S_FALSE is a success code, so status 1 still hides the
  // object, while E_FAIL with the same status leaves it visible.
  const Case cases[] = {
      {"hidden", S_OK, 1, 0},
      {"hidden, answered S_FALSE", S_FALSE, 1, 0},
      {"shown", S_OK, 0, 1},
      {"a failed query", E_FAIL, 1, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QORMcoRelationsAnalyse::IsVisible(QORMake<FixedShowStatus>(c.answer, c.status)), c.visible) << c.what;
  EXPECT_EQ(QORMcoRelationsAnalyse::IsVisible(QORMake<QORBaseUnknown>()), 1) << "without the interface";
}

TEST_F(RelationsOfAPart, ASetIsAFederatorCollectedWithItsContentsAFeatureAlone) {
  EXPECT_EQ(QORMcoRelationsAnalyse::IsAFederator(wireframe.Spec().Get()), 1);
  EXPECT_EQ(QORMcoRelationsAnalyse::IsAFederator(pad.Spec().Get()), 0);
  EXPECT_EQ(QORMcoRelationsAnalyse::IsAFederator(nullptr), 0);

  // The pad already takes position 1, so the set has to arrive at position 2.
  QORListValQORBaseUnknown_var federators{pad.Spec()};  // what the caller had stays
  QORListValQORBaseUnknown_var elements;
  EXPECT_EQ(QORMcoRelationsAnalyse::AppendElementsAndFederator(wireframe.Spec(), federators, elements,
                                                               QORMcoRelationsAnalyse::ElementsOnly),
            S_OK);
  // The four are the set itself and its contents: the point, the third sketch and the surface.
  EXPECT_EQ(elements.Size(), 4);
  EXPECT_EQ(elements[1], wireframe.Spec()) << "the federator comes before its contents";
  EXPECT_TRUE(elements.Locate(point.Spec()) && elements.Locate(surfaceSketch.Spec()) &&
              elements.Locate(surface.Spec()));
  EXPECT_EQ(federators.Size(), 2);
  EXPECT_EQ(federators[2], wireframe.Spec());

  elements.RemoveAll();
  QORMcoRelationsAnalyse::AppendElementsAndFederator(pocket.Spec(), federators, elements,
                                                     QORMcoRelationsAnalyse::ElementsOnly);
  EXPECT_EQ(Names(elements), (Names_t{"Pocket.1"})) << "a sketch beside the pocket is not aggregated below it";
}

TEST_F(RelationsOfAPart, PotentialDestroyedElementsAreTheSubElementsOfTheInputsDuplicatesKept) {
  QORListValQORBaseUnknown_var destroyed;
  EXPECT_EQ(QORMcoRelationsAnalyse::GetPotentialDestroyedElements({}, destroyed), S_OK);
  EXPECT_TRUE(destroyed.IsEmpty());
  // The set is passed twice, so each of its three contents comes twice. The set itself is not
  // among them, in contrast to AppendElementsAndFederator.
  EXPECT_EQ(QORMcoRelationsAnalyse::GetPotentialDestroyedElements({wireframe.Spec(), wireframe.Spec()}, destroyed),
            S_OK);
  EXPECT_EQ(Names(destroyed), (Names_t{"Point.1", "Point.1", "Sketch.3", "Sketch.3", "Extrude.1", "Extrude.1"}));
}

TEST_F(RelationsOfAPart, ChildrenOfOneElementByDepth) {
  // The point is there beforehand to show that a refused depth neither adds to the list nor
  // empties it.
  QORListValQORBaseUnknown_var children{point.Spec()};
  for (const int depth : {0, 2}) {
    EXPECT_EQ(QORMcoRelationsAnalyse::AllChildrenFromElement(surfaceSketch.Spec(), children, depth, 0), E_FAIL);
    EXPECT_EQ(children.Size(), 1) << "depth " << depth;
  }
  EXPECT_EQ(QORMcoRelationsAnalyse::AllChildrenFromElement(QORBaseUnknown_var(), children, 1, 0), E_FAIL);
  children.RemoveAll();

  // Depth 1 stops at the surface, which is built on the sketch. Depth -1 goes on to the
  // translation of that surface.
  EXPECT_EQ(QORMcoRelationsAnalyse::AllChildrenFromElement(surfaceSketch.Spec(), children, 1, 1), S_OK);
  EXPECT_EQ(Names(children), (Names_t{"Extrude.1"}));
  children.RemoveAll();
  EXPECT_EQ(QORMcoRelationsAnalyse(surfaceSketch.Spec().Get()).AllChildren(children, -1), S_OK);
  EXPECT_EQ(Names(children), (Names_t{"Extrude.1", "Translate.1"}));

  children.RemoveAll();
  EXPECT_EQ(QORMcoRelationsAnalyse(nullptr).AllChildren(children, -1), E_FAIL);
  EXPECT_EQ(QORMcoRelationsAnalyse::AllChildrenFromElement(QORMake<QORBaseUnknown>(), children, 1, 0), E_FAIL)
      << "an object without structure analysis has no children";
}

TEST_F(RelationsOfAPart, ChildrenOfAListAreListedOnceWithoutTheInputsAndWhatGoesWithThem) {
  QORListValQORBaseUnknown_var children;
  EXPECT_EQ(QORMcoRelationsAnalyse::AllChildrenFromList({}, children, -1, 0), S_OK);
  EXPECT_TRUE(children.IsEmpty());

  // The surface's sketch is a parent of the surface and is an input: neither comes back.
  EXPECT_EQ(QORMcoRelationsAnalyse::AllChildrenFromList({surfaceSketch.Spec(), surface.Spec()}, children, 7, 0), S_OK);
  EXPECT_EQ(Names(children), (Names_t{"Translate.1"}));

  // The set goes with its contents: the translation depends on one of them.
  children.RemoveAll();
  // Depth 0 does not keep the breadth-first walk from finding children, while
  // AllChildrenFromElement fails with it.
  QORMcoRelationsAnalyse::AllChildrenFromListIterative({wireframe.Spec()}, children, 0, 0);
  EXPECT_EQ(Names(children), (Names_t{"Translate.1"}));
}

// The child process reports through its exit code: 1 when the surface alone is listed, 2 when the
// translation comes too, 3 for any other result. An unexpected list therefore matches neither
// walk. The threadsafe style starts the test program anew for each case, so switch values read
// earlier in this process do not carry over.
TEST_F(RelationsOfAPart, TheSwitchesChooseBetweenTheBreadthFirstWalkAndTheRecursiveOne) {
  // The switches are read once a process: each case runs in a process of its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    bool disable, enable, invert, breadthFirst;
  };
  // Without switches the walk is breadth-first, and enabling it changes nothing. Disabling selects
  // the recursive walk. The invert switch flips the choice made so far, so alone it gives the
  // recursive walk, and together with disable it gives the breadth-first one again.
  for (const Case& row :
       {Case{false, false, false, true}, Case{false, true, false, true}, Case{true, false, false, false},
        Case{false, false, true, false}, Case{true, false, true, true}}) {
    // The translation is an input and a deeper child of the other: only the recursive walk lists it.
    EXPECT_EXIT(
        {
          const auto set = [](const char* name, bool on) { on ? ::setenv(name, "1", 1) : ::unsetenv(name); };
          set("DISABLE_ALL_CHILDREN_FROM_LIST_ITERATIVE", row.disable);
          set("ENABLE_ALL_CHILDREN_FROM_LIST_ITERATIVE", row.enable);
          set("SWITCH_ALL_CHILDREN_FROM_LIST_ITERATIVE", row.invert);
          QORListValQORBaseUnknown_var children;
          QORMcoRelationsAnalyse::AllChildrenFromList({surfaceSketch.Spec(), translation.Spec()}, children, -1, 0);
          const auto names = Names(children);
          std::exit(names == Names_t{"Extrude.1"} ? 1 : names == Names_t{"Extrude.1", "Translate.1"} ? 2 : 3);
        },
        ::testing::ExitedWithCode(row.breadthFirst ? 1 : 2), "")
        << row.disable << row.enable << row.invert;
  }
}

TEST_F(RelationsOfAPart, ChildrenIntoATableFollowTheDepth) {
  QORSysSimpleHashTable direct(1000, QORSimpleHashIt, QORSimpleHashCompare);
  // With a table, depth 2 still stops at the direct children: the translation is two steps from
  // the sketch and is not listed.
  EXPECT_EQ(QORMcoRelationsAnalyse::AllChildrenFromList({surfaceSketch.Spec()}, direct, 2, 0), S_OK);
  EXPECT_EQ(Names(direct), (Names_t{"Extrude.1"}));

  QORSysSimpleHashTable all(1000, QORSimpleHashIt, QORSimpleHashCompare);
  EXPECT_EQ(QORMcoRelationsAnalyse::AllChildrenFromList({surfaceSketch.Spec(), surface.Spec()}, all, -1, 0), S_OK);
  EXPECT_EQ(Names(all), (Names_t{"Translate.1"})) << "an input is taken out even when it is a child of another";
}

TEST_F(RelationsOfAPart, ChildrenOfTheInputsAndOfTheirSubElementsComeApart) {
  QORListValQORBaseUnknown_var children;
  QORListValQORBaseUnknown_var others;
  // The first list takes what depends on the inputs, the second what depends on their
  // sub-elements.
  EXPECT_EQ(QORMcoRelationsAnalyse::AllChildrenFromList({padSketch.Spec()}, children, others, -1, 0), S_OK);
  // At depth -1 other features behind the pad may be listed too, so the check asks for the pad
  // instead of comparing the whole list.
  EXPECT_TRUE(children.Locate(pad.Spec()));
  EXPECT_FALSE(children.Locate(padSketch.Spec()));
  EXPECT_TRUE(others.IsEmpty());

  children.RemoveAll();
  // The second list was just found empty, so the translation in it comes from this call. It
  // depends on the surface, which is a sub-element of the set.
  EXPECT_EQ(QORMcoRelationsAnalyse::AllChildrenFromList({wireframe.Spec()}, children, others, -1, 0), S_OK);
  EXPECT_TRUE(children.IsEmpty()) << "nothing depends on the set itself";
  EXPECT_EQ(Names(others), (Names_t{"Translate.1"}));
}

TEST_F(RelationsOfAPart, TablesTakeImplementationsAndComponentsStopAtTheFirstEntryWithout) {
  QORSysSimpleHashTable table(1000, QORSimpleHashIt, QORSimpleHashCompare);
  // Of four entries two remain: the null one is skipped, and the pad is stored once.
  EXPECT_EQ(QORMcoRelationsAnalyse::Append({pad.Spec(), QORBaseUnknown_var(), pad.Spec(), point.Spec()}, table), S_OK);
  EXPECT_EQ(Names(table), (Names_t{"Pad.1", "Point.1"}));

  QORListValQORBaseUnknown_var list{point.Spec(), pocket.Spec(), pad.Spec(), pad.Spec()};
  // The table says what to take out, and the list is what shrinks. The point and both entries of
  // the pad go, and the pocket, which is not in the table, stays.
  EXPECT_EQ(QORMcoRelationsAnalyse::Remove(table, list), S_OK);
  EXPECT_EQ(Names(list), (Names_t{"Pocket.1"}));

  QORSysSimpleHashTable components(1000, QORSimpleHashIt, QORSimpleHashCompare);
  EXPECT_EQ(
      QORMcoRelationsAnalyse::AppendComponents({pad.Spec(), QORMake<QORBaseUnknown>(), pocket.Spec()}, components),
      E_FAIL);
  // How many components a pad has is not fixed here. The count is compared with a table filled
  // from the pad alone, which would be smaller if the pocket had been added after the refusal.
  const int ofThePad = components.Size();
  EXPECT_GT(ofThePad, 0) << "the pad's components went in before the refusal";
  QORSysSimpleHashTable padOnly(1000, QORSimpleHashIt, QORSimpleHashCompare);
  EXPECT_EQ(QORMcoRelationsAnalyse::AppendComponents({pad.Spec()}, padOnly), S_OK);
  EXPECT_EQ(padOnly.Size(), ofThePad) << "and the pocket's never did";
}

TEST_F(RelationsOfAPart, ElementsNotUpToDate) {
  // The new length is deliberately not followed by an update. The surface has to stay out of date
  // for all the checks below.
  surface.SetLength(15);
  QORSysSimpleHashTable children(1000, QORSimpleHashIt, QORSimpleHashCompare);
  EXPECT_EQ(
      QORMcoRelationsAnalyse::GetAllNotUpdatedChildren(part.PartFeature(), "QORIGeometricalElement", children, nullptr),
      S_OK);
  EXPECT_TRUE(Names(children).count("Extrude.1"));
  EXPECT_FALSE(Names(children).count("Point.1")) << "the point is up to date";
  // An interface name that is not known gives E_FAIL, while an object that cannot be analysed
  // gives E_INVALIDARG.
  EXPECT_EQ(QORMcoRelationsAnalyse::GetAllNotUpdatedChildren(part.PartFeature(), "NoSuchInterfaceAnywhere", children,
                                                             nullptr),
            E_FAIL);
  EXPECT_EQ(
      QORMcoRelationsAnalyse::GetAllNotUpdatedChildren(QORMake<QORBaseUnknown>(), "QORISpecObject", children, nullptr),
      E_INVALIDARG);

  QORSysSimpleHashTable aggregated(1000, QORSimpleHashIt, QORSimpleHashCompare);
  // An element that is up to date is a success with nothing added, so callers have to look at the
  // table and not just at the result.
  EXPECT_EQ(QORMcoRelationsAnalyse::GetNotUpdatedAggregatedElements(point.Spec(), aggregated), S_OK);
  EXPECT_EQ(aggregated.Size(), 0);
  EXPECT_EQ(QORMcoRelationsAnalyse::GetNotUpdatedAggregatedElements(surface.Spec(), aggregated), S_OK);
  // The element itself counts as well: the surface is listed for its own missing update.
  EXPECT_EQ(Names(aggregated), (Names_t{"Extrude.1"}));
  EXPECT_EQ(QORMcoRelationsAnalyse::GetNotUpdatedAggregatedElements(QORBaseUnknown_var(), aggregated), E_INVALIDARG);

  QORSysSimpleHashTable parents(1000, QORSimpleHashIt, QORSimpleHashCompare);
  // The translation has two parents up the chain, the surface and its sketch. The walk lists the
  // one whose length was changed.
  EXPECT_EQ(
      QORMcoRelationsAnalyse::GetAllNotUpdatedParents(translation.Spec(), "QORIGeometricalElement", parents, nullptr),
      S_OK);
  EXPECT_EQ(Names(parents), (Names_t{"Extrude.1"})) << "the sketch behind it is up to date";
  EXPECT_EQ(QORMcoRelationsAnalyse::GetAllNotUpdatedParents(QORMake<QORBaseUnknown>(), "QORIGeometricalElement",
                                                            parents, nullptr),
            E_INVALIDARG);
}

TEST_F(RelationsOfAPart, ParentsOfAnElementOfAListAndOfABlock) {
  QORListValQORBaseUnknown_var parents;
  QORMcoRelationsAnalyse analysis(translation.Spec().Get());
  EXPECT_EQ(analysis.AllParents(parents, 1, 0, nullptr), S_OK);
  EXPECT_EQ(Names(parents), (Names_t{"Extrude.1"}));
  parents.RemoveAll();
  EXPECT_EQ(analysis.AllParents(parents, -1, 0, nullptr), S_OK);
  EXPECT_EQ(Names(parents), (Names_t{"Extrude.1", "Sketch.3"}));
  // Depth 0 is refused when no interface is given.
  EXPECT_EQ(analysis.AllParents(parents, 0, 0, nullptr), E_FAIL);

  // An interface that the element answers gives its direct parents whatever the depth; one that it does
  // not answer leaves the depth to decide.
  parents.RemoveAll();
  // The same depth 0 succeeds here because the translation answers this interface, and it gives
  // the surface alone.
  EXPECT_EQ(analysis.AllParents(parents, 0, 0, &QORIStructureAnalyse::IID()), S_OK);
  EXPECT_EQ(Names(parents), (Names_t{"Extrude.1"}));
  parents.RemoveAll();
  // The translation is no mechanical tool, so the interface has no effect and depth -1 reaches the
  // sketch.
  EXPECT_EQ(analysis.AllParents(parents, -1, 0, &QORIMechanicalTool::IID()), S_OK);
  EXPECT_EQ(Names(parents), (Names_t{"Extrude.1", "Sketch.3"}));
  EXPECT_EQ(QORMcoRelationsAnalyse(nullptr).AllParents(parents, 1, 0, nullptr), E_FAIL);

  parents.RemoveAll();
  // The surface is an input and also a parent of the translation, and it stays in the result.
  // AllChildrenFromList, in contrast, takes its inputs out.
  EXPECT_EQ(QORMcoRelationsAnalyse::AllParentsFromList({translation.Spec(), surface.Spec()}, parents, -1), S_OK);
  EXPECT_EQ(Names(parents), (Names_t{"Extrude.1", "Sketch.3"})) << "without duplicates";

  parents.RemoveAll();
  EXPECT_EQ(QORMcoRelationsAnalyse(wireframe.Spec().Get()).AllParentsFromBlock(parents, -1, 0, nullptr), S_OK);
  EXPECT_TRUE(parents.IsEmpty()) << "the sketch is a parent of the surface, but inside the block";
}

TEST_F(RelationsOfAPart, NonSharedParentsAreThoseOnlyTheRemovedFeaturesUse) {
  QORListValQORBaseUnknown_var parents;
  // Nothing but the translation uses the surface, so the surface would be left without a user once
  // the translation goes.
  EXPECT_EQ(QORMcoRelationsAnalyse::NonSharedParentsFromList({translation.Spec()}, parents, 1, 1, 1, 1), S_OK);
  EXPECT_EQ(Names(parents), (Names_t{"Extrude.1"})) << "depth 1 looks at the direct parents only";
  parents.RemoveAll();
  // The surface is now counted as going, which in turn leaves its sketch without a user. Each
  // accepted parent can free the next one up.
  EXPECT_EQ(QORMcoRelationsAnalyse::NonSharedParentsFromList({translation.Spec()}, parents, -1, 1, 1, 1), S_OK);
  EXPECT_EQ(Names(parents), (Names_t{"Extrude.1", "Sketch.3"}));

  parents.RemoveAll();
  QORMcoRelationsAnalyse::NonSharedParentsFromList({pocket.Spec()}, parents, -1, 1, 1, 1);
  EXPECT_TRUE(Names(parents).count("Sketch.2"));
  EXPECT_FALSE(Names(parents).count("Pocket.1")) << "an input never comes back";

  // The set's own contents go with it and are never its parents.
  parents.RemoveAll();
  // The parents of the translation, the surface and its sketch, lie in the other set. Both sets
  // are inputs, so nothing is left to report.
  QORMcoRelationsAnalyse::NonSharedParentsFromList({moved.Spec(), wireframe.Spec()}, parents, -1, 1, 1, 1);
  EXPECT_TRUE(parents.IsEmpty());

  QORListValQORBaseUnknown_var removal;
  EXPECT_EQ(QORMcoRelationsAnalyse(nullptr).NonSharedParents({}, removal, -1, 0, 0, 0), E_FAIL);
}

TEST_F(RelationsOfAPart, AParentThatAnotherFeatureUsesIsShared) {
  // A second user of the same surface. While it stays, the surface stays, and so the sketch below
  // the surface is still in use as well.
  const auto second = part.Translate(surface, {0, 50, 0});
  part.Update();
  QORListValQORBaseUnknown_var parents;
  QORMcoRelationsAnalyse::NonSharedParentsFromList({translation.Spec()}, parents, -1, 1, 1, 1);
  EXPECT_TRUE(parents.IsEmpty());

  parents.RemoveAll();
  // With both translations among the inputs no user of the surface remains, so the surface and
  // then its sketch come back.
  QORMcoRelationsAnalyse::NonSharedParentsFromList({translation.Spec(), second.Spec()}, parents, -1, 1, 1, 1);
  EXPECT_EQ(Names(parents), (Names_t{"Extrude.1", "Sketch.3"})) << "unless it goes too";

  // Accepted parents go without question.
  QORListValQORBaseUnknown_var removal{translation.Spec()};
  // The surface is passed as already accepted and joins the removal although the second
  // translation still uses it. The sketch behind it was not accepted and is not added.
  QORMcoRelationsAnalyse(translation.Spec().Get()).NonSharedParents({surface.Spec()}, removal, -1, 0, 0, 0);
  EXPECT_EQ(Names(removal), (Names_t{"Translate.1", "Extrude.1"}));
}

TEST_F(RelationsOfAPart, RemovingAFeatureTakesTheParentsOnlyItUsedAlong) {
  QORIZviRemoveOperation_var operation;
  ASSERT_EQ(QORZviServicesAccess::CreateZviRemoveOperation(operation), S_OK);
  operation->Begin();
  ASSERT_EQ(operation->SetObjectsToRemove({translation.Spec()}), S_OK);
  // Both permissions are given after the objects are set and before Remove. The parents that go
  // along match what NonSharedParentsFromList gives for the same translation at depth -1: the
  // surface and its sketch.
  EXPECT_EQ(operation->AllowRemoveChildren(), S_OK);
  EXPECT_EQ(operation->AllowRemoveParents(), S_OK);
  EXPECT_EQ(operation->Remove(), S_OK);
  operation->End();

  EXPECT_FALSE(part.Find("Translate.1"));
  EXPECT_FALSE(part.Find("Extrude.1"));
  EXPECT_FALSE(part.Find("Sketch.3"));
  EXPECT_TRUE(part.Find("Point.1")) << "the point was no parent";
  EXPECT_TRUE(part.Find("Pad.1"));
}

TEST_F(RelationsOfAPart, RemovingAFeatureWithItsChildrenTakesWhatDependsOnIt) {
  // The flag takes the dependent features along. Parents are not considered, so the sketch stays
  // even though nothing uses it any more.
  part.Remove(surface, true);
  EXPECT_FALSE(part.Find("Extrude.1"));
  EXPECT_FALSE(part.Find("Translate.1"));
  EXPECT_TRUE(part.Find("Sketch.3")) << "its parent stays without the parents step";
}

TEST_F(RelationsOfAPart, RemovingAPadWithItsChildrenKeepsTheReferencesOfOtherFeatures) {
  part.InsertAfter(pocket);
  // The second pad starts at x 200, well clear of the first, which is 100 wide, so that its faces
  // owe nothing to the pad that is removed.
  const auto other = part.Pad(Workbench::Rectangle(200, 0, 250, 50), 10);
  part.Update();
  part.InsertAfter(other);
  const auto otherSketch = part.NewSketch(other.FaceAt({225, 25, 10}), Workbench::Rectangle(210, 10, 220, 20));
  part.InsertAfter({});
  // The point lies on a side face of the second pad, half way up its height of 10. This reference
  // is held by no sketch, unlike the two others.
  const auto free = part.ReferenceOnItsFeature(other.FaceAt({225, 0, 5}));
  part.Update();
  const auto heldBy = [](const Workbench::Sketch& sketch) {
    return Workbench::WbFeatureServices::GetObject(sketch.Spec(), Workbench::kSupport)->GetName();
  };
  // The lookup goes through the sketch and its support, which the removal may take away, so the
  // names are stored beforehand.
  const QORUnicodeString pocketFace = heldBy(pocketSketch), otherFace = heldBy(otherSketch);

  // The reference a sketch holds to its face rests on the feature of that face.
  QORListValQORBaseUnknown_var parents;
  const auto held = Workbench::WbFeatureServices::GetObject(pocketSketch.Spec(), Workbench::kSupport);
  EXPECT_TRUE(held->GetFather() == pocketSketch.Spec());
  // This gives the chain that the removal follows: the reference depends on the pad, and the
  // sketch holds the reference. The sketch on the second pad has no such link to Pad.1.
  EXPECT_EQ(QORMcoRelationsAnalyse(held.Get()).AllParents(parents, 1, 0, nullptr), S_OK);
  EXPECT_TRUE(Names(parents).count("Pad.1")) << ::testing::PrintToString(Names(parents));

  part.Remove(pad, true);
  EXPECT_FALSE(part.Find("Pad.1"));
  EXPECT_FALSE(part.Find(pocketSketch.Spec()->GetName().ConvertToChar())) << "it stood on the pad's face";
  EXPECT_FALSE(part.FindReference(pocketFace.ConvertToChar()));
  EXPECT_TRUE(part.Find(otherSketch.Spec()->GetName().ConvertToChar()));
  EXPECT_TRUE(part.FindReference(otherFace.ConvertToChar())) << "the other sketch keeps its face";
  EXPECT_TRUE(part.FindReference(free.Spec()->GetName().ConvertToChar())) << "a reference to another feature stays";
}

TEST_F(RelationsOfAPart, OwnersAndFathers) {
  QORBaseUnknown_var owner;
  EXPECT_EQ(QORMcoRelationsAnalyse(pad.Spec().Get()).OwnerElement(owner), S_OK);
  EXPECT_EQ(owner, pad.Spec()) << "a feature directly in a body owns itself";
  // Emptied so that the next comparison cannot pass on the pad left by the previous call.
  owner = {};
  QORMcoRelationsAnalyse(part.PartFeature().Get()).OwnerElement(owner);
  EXPECT_EQ(owner, part.PartFeature()) << "an element without father";
  EXPECT_EQ(QORMcoRelationsAnalyse(nullptr).OwnerElement(owner), E_FAIL);

  QORBaseUnknown_var federator;
  EXPECT_EQ(QORMcoRelationsAnalyse(pocket.Spec().Get()).OwnerFederator(federator), S_OK);
  EXPECT_EQ(federator, part.MainBody());

  QORListValQORBaseUnknown_var fathers;
  EXPECT_EQ(QORMcoRelationsAnalyse(point.Spec().Get()).GetFathers(fathers), S_OK);
  // The order counts in this comparison: the nearest father comes first and the top of the part
  // last. The point itself is not included.
  EXPECT_EQ(fathers, (QORListValQORBaseUnknown_var{wireframe.Spec(), part.PartFeature()}));

  QORISpecObject_var set;
  QORISpecObject_var below;
  // The first output is the set, the second the element directly below it on the way down, which
  // is the point itself here.
  EXPECT_EQ(QORMcoRelationsAnalyse(point.Spec().Get()).GetFatherFederator(set, below), S_OK);
  EXPECT_EQ(set, wireframe.Spec());
  EXPECT_EQ(below, point.Spec());
  EXPECT_EQ(QORMcoRelationsAnalyse(part.PartFeature().Get()).GetFatherFederator(set, below), E_FAIL);

  // The supposed father is the first argument and the element the second.
  EXPECT_EQ(QORMcoRelationsAnalyse::IsFatherOfElement(wireframe.Spec(), point.Spec()), 1);
  EXPECT_EQ(QORMcoRelationsAnalyse::IsFatherOfElement(point.Spec(), point.Spec()), 0)
      << "an element is not its own father";
  EXPECT_EQ(QORMcoRelationsAnalyse::IsFatherOfElement(moved.Spec(), point.Spec()), 0);
  EXPECT_EQ(QORMcoRelationsAnalyse(nullptr).MoveToFatherFederator(), E_FAIL);
}

TEST_F(RelationsOfAPart, ChangingTheFatherMovesAWireframeFeatureToTheTargetSet) {
  // ChangeFather works on its two arguments, so an analysis without an element will do, whereas
  // AllParents or OwnerElement fail on one.
  QORMcoRelationsAnalyse analysis(nullptr);
  EXPECT_EQ(analysis.ChangeFather(point.Spec().Get(), moved.Spec().Get()), S_OK);
  EXPECT_EQ(point.Spec()->GetFather(), moved.Spec());
  EXPECT_EQ(analysis.ChangeFather(point.Spec().Get(), QORMake<QORBaseUnknown>().Get()), E_FAIL);
  // A refused move leaves the point in the set to which the previous call moved it.
  EXPECT_EQ(point.Spec()->GetFather(), moved.Spec());
  EXPECT_EQ(analysis.ChangeFather(wireframe.Spec().Get(), surface.Spec().Get()), E_FAIL)
      << "a set does not go under what it holds";
  EXPECT_EQ(surface.Spec()->GetFather(), wireframe.Spec());
}

TEST_F(RelationsOfAPart, DeletableElementsAreTheGeometryOfVisibleSets) {
  QORListValQORISpecObject_var deletable;
  // Finding nothing is a success, so an empty list is the sign that there is nothing to delete.
  EXPECT_EQ(QORMcoRelationsAnalyse::AppendElementsDeletable(pad.Spec(), deletable), S_OK);
  EXPECT_TRUE(deletable.IsEmpty()) << "a feature that has no descendants has nothing deletable below it";

  EXPECT_EQ(QORMcoRelationsAnalyse::AppendElementsDeletable(part.PartFeature(), deletable), S_OK);
  const auto names = Names(deletable);
  // Each name must occur exactly once, which also catches an element that is reached by two ways.
  for (const char* name : {"Sketch.1", "Sketch.2", "Point.1", "Sketch.3", "Extrude.1", "Translate.1"})
    EXPECT_EQ(names.count(name), 1u) << name;
  EXPECT_EQ(names.count("Reference.1"), 0u) << "the hidden set of references is left out with its contents";
}

TEST_F(RelationsOfAPart, AParentThatDrivesAKnowledgeRelationStaysWhenRelationsAreChecked) {
  const auto factory = As<QORIKnqParmFactory>(surface.Spec()->GetFeatContainer());
  ASSERT_TRUE(factory);
  const QORIKnqParm_var offset = factory->CreateLength(L"Offset", 0.01);
  // The owner is what ties the parameter to the surface. As an input of the relation below, it
  // makes the surface drive that relation.
  offset->SetOwner(surface.Spec().Get());
  // The function returns no values because the test needs the link from input to relation, not a
  // computed result.
  const auto relation = As<QORKnqRelation>(factory->CreateRelation(
      L"Twice", [](const std::vector<QORKnqValue>& inputs) { return std::vector<QORKnqValue>(); }));
  ASSERT_EQ(relation->AddInput(offset.Get()), S_OK);

  QORListValQORBaseUnknown_var parents;
  // The last argument switches the check of relations on. The surface has no other user than the
  // translation, but the relation keeps it out of the result.
  QORMcoRelationsAnalyse::NonSharedParentsFromList({translation.Spec()}, parents, 1, 1, 1, 1);
  EXPECT_TRUE(parents.IsEmpty());
  // The same call without that check lists the surface again, so nothing else was holding it back.
  QORMcoRelationsAnalyse::NonSharedParentsFromList({translation.Spec()}, parents, 1, 1, 1, 0);
  EXPECT_EQ(Names(parents), (Names_t{"Extrude.1"}));
}

TEST_F(RelationsOfAPart, ABreadthFirstWalkThatStopsEarlyFailsRatherThanListTheInputs) {
  // An empty entry stops the walk after the sketch was visited: the sketch, an input, is still in the table.
  const QORListValQORBaseUnknown_var inputs{surfaceSketch.Spec(), QORBaseUnknown_var()};
  QORListValQORBaseUnknown_var children;
  // The order of the inputs matters: the sketch has to be visited before the empty entry stops the
  // walk. The failure tells the caller not to use the list.
  EXPECT_EQ(QORMcoRelationsAnalyse::AllChildrenFromListIterative(inputs, children, 0, 0), E_FAIL);
  children.RemoveAll();
  // With no switch set this call takes the breadth-first walk too, so it must pass the failure on.
  EXPECT_EQ(QORMcoRelationsAnalyse::AllChildrenFromList(inputs, children, -1, 0), E_FAIL);
}

// This test builds its own part, in which the reference is the sole user of the plane, so the
// plane is expected among the parents that go.
TEST(RelationsOfPlanes, APlaneThatIsNoReferencePlaneOfThePartGoesLikeAnyParent) {
  Workbench::Part part;
  const auto plane = part.Plane({0, 0, 50}, {0, 0, 1});
  part.Update();
  // The face is found by a point on it: the plane lies at height 50, and so does the point.
  const auto onPlane = part.ReferenceOnItsFeature(plane.FaceAt({1, 1, 50}));
  part.Update();
  QORListValQORBaseUnknown_var parents;
  QORMcoRelationsAnalyse::NonSharedParentsFromList({onPlane.Spec()}, parents, -1, 0, 0, 0);
  EXPECT_EQ(Names(parents), (Names_t{"Plane.1"}));
}
