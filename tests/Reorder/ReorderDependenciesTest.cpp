// The dependency questions of a reorder on a block with a boss and a pocket on its top face, in a solid
// body: which features a moved feature must stay after, which must stay after it, and the records that keep
// a feature's parents and children once known.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Kivaform/MF0STARTUP/QORHBNavigServices.h"
#include "Kivaform/Reorder/QORZvrReorderGraphServices.h"
#include "Workbench/Features/WbNames.h"
#include "tests/Reorder/ReorderParts.h"

using Graph = QORZvrReorderGraphServices;
using List = QORListValQORBaseUnknown_var;

namespace {

// Gives back the general type that the graph services and their lists take, so the result can be
// passed on without a conversion.
QORBaseUnknown_var SketchOf(const Workbench::Feature& feature) {
  const auto access = As<QORISpecAttrAccess>(feature.Spec());
  return access->GetSpecObject(access->GetAttrKey(Workbench::kProfile));
}

std::vector<std::string> Names(const List& list) {
  std::vector<std::string> names;
  for (const auto& object : list) names.push_back(As<QORISpecObject>(object)->GetName().ConvertToChar());
  return names;
}

/// Sketch.1 Pad.1 Sketch.2 Pad.2 Sketch.3 Pocket.1: a block, a boss and a pocket, both sketched on the
/// block's top face. The list is the body followed by its content.
struct Block {
  // Declaration order matters: the part is built first, then the body that receives the block.
  // Boss and pocket need a face of the computed block and so wait for the constructor.
  Workbench::Part part;
  Workbench::Feature body = ReorderParts::SolidBody(part);
  Workbench::Feature block = part.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Feature boss;
  Workbench::Feature pocket;
  List list;
  Block() {
    part.Update();
    // The point lies outside both the circle, which spans x = 60 to 80, and the pocket's rectangle
    // from x = 10 to 30. Both sketches share this one face of the block, so the pocket's sketch
    // does not depend on the boss although it comes later.
    const Workbench::Element top = block.FaceAt({5, 25, 20});
    boss = part.Pad(part.NewSketch(top, Workbench::Circle(70, 25, 10)), 10);
    pocket = part.Pocket(part.NewSketch(top, Workbench::Rectangle(10, 10, 30, 40)), 5);
    part.Update();
    QORListValQORISpecObject_var content;
    QORHBNavigServices::ExpandListOfChildren(body.Spec(), content, 2);
    // The body goes in first, at position 1, which puts Sketch.1 at 2, Pad.1 at 3 and Pocket.1 at
    // 7. The searches compare such positions, so the list must keep tree order.
    list.Append(body.Spec());
    for (const auto& feature : content) list.Append(feature);
  }
};

}  // namespace

// What a sketch rests on may be a reference to a face, as for the boss and the pocket, or a
// reference plane, as for the block's sketch.
QORBaseUnknown_var SupportOf(const QORBaseUnknown_var& sketch) {
  const auto access = As<QORISpecAttrAccess>(sketch);
  return access->GetSpecObject(access->GetAttrKey(Workbench::kSupport));
}

TEST(ReorderDependencies, ASketchPointsThroughTheReferenceItRestsOnUnlessItIsKeptForColours) {
  Block model;
  const QORBaseUnknown_var sketch = SketchOf(model.pocket);
  List breps;
  EXPECT_EQ(Graph::GetPointingBRepFeatures(sketch, breps), S_OK);
  EXPECT_EQ(breps, List{SupportOf(sketch)});
  List none;
  // A sketch without such a reference gives E_FAIL and a null object E_INVALIDARG. Neither may add
  // anything to the list, which the check after them covers for both.
  EXPECT_EQ(Graph::GetPointingBRepFeatures(SketchOf(model.block), none), E_FAIL) << "it rests on a reference plane";
  EXPECT_EQ(Graph::GetPointingBRepFeatures(QORBaseUnknown_var(), none), E_INVALIDARG);
  EXPECT_TRUE(none.IsEmpty());

  // Comes last because it changes the model: the sketch that gave S_OK above is refused from here
  // on. A default property value is enough for that.
  As<QORIProperty>(SupportOf(sketch))->SetProperty("FeatureForColor", QORPropertyValue());
  EXPECT_EQ(Graph::GetPointingBRepFeatures(sketch, none), E_FAIL);
}

TEST(ReorderDependencies, ASketchOnAFaceStaysAfterTheFeatureOfThatFaceAndTheRecordKeepsIt) {
  Block model;
  const QORBaseUnknown_var sketch = SketchOf(model.pocket);
  // Parents that travel in the moved group are not reported as limits, so the same question about
  // the pocket has different answers with this group and with the pocket alone.
  const List moved{sketch, model.pocket.Spec()};
  QORListValQORZvrReorderBRepInfo breps;
  QORListValQORZvrReorderParentChildInfo family;
  List before;
  QORBaseUnknown_var holder;
  Graph::GetParentsBefore(sketch, moved, model.list, 1, {}, before, 0, holder, 0, breps, family);
  EXPECT_EQ(Names(before), std::vector<std::string>{"Pad.1"}) << "not the boss, though it lies in between";
  EXPECT_TRUE(breps.IsEmpty()) << "record mode 0 keeps nothing";

  List solidBefore;
  // The same question with record mode 1 now stores one entry, which ties the reference to the
  // block it designates. Entries are counted from 1.
  Graph::GetSolidParentsBefore(sketch, moved, model.list, {}, solidBefore, 1, breps, family);
  EXPECT_EQ(Names(solidBefore), std::vector<std::string>{"Pad.1"});
  ASSERT_EQ(breps.Size(), 1);
  EXPECT_EQ(breps[1].GetBRep(), SupportOf(sketch));
  EXPECT_EQ(breps[1].GetListOfOrderedReferenced(), QORListValQORISpecObject_var{model.block.Spec()});

  List withoutBlock = model.list;
  withoutBlock.RemoveValue(model.block.Spec());
  // Filled with the boss on purpose. The search must clear this argument when it finds nothing, or
  // a caller would take the old value for an answer.
  QORBaseUnknown_var reference = model.boss.Spec();
  QORListValQORZvrReorderBRepInfo fresh;
  Graph::FindBRepReference(sketch, SupportOf(sketch), withoutBlock, reference, 1, fresh);
  EXPECT_FALSE(reference) << "nothing it designates lies in the list: no answer is left over from before";
  EXPECT_TRUE(fresh.IsEmpty());

  List pocketBefore;
  Graph::GetParentsBefore(model.pocket.Spec(), moved, model.list, 1, {}, pocketBefore, 0, holder, 1, breps, family);
  EXPECT_EQ(Names(pocketBefore), std::vector<std::string>{"Pad.2"}) << "the pocket's main input";
  List pocketSolidBefore;
  Graph::GetSolidParentsBefore(model.pocket.Spec(), moved, model.list, {}, pocketSolidBefore, 1, breps, family);
  EXPECT_TRUE(pocketSolidBefore.IsEmpty()) << "its sketch moves with it, and a solid follows no main input";
  List alone;
  Graph::GetSolidParentsBefore(model.pocket.Spec(), {model.pocket.Spec()}, model.list, {}, alone, 1, breps, family);
  EXPECT_EQ(Names(alone), std::vector<std::string>{"Sketch.3"}) << "moved alone, it stays after its sketch";
}

TEST(ReorderDependencies, APadStaysAfterItsSketchAndItsParentsAndChildrenAreAskedOnce) {
  Block model;
  QORListValQORZvrReorderParentChildInfo family;
  const QORBaseUnknown_var sketch = SketchOf(model.boss);
  List after;
  QORListValQORZvrReorderBRepInfo breps;
  // Leaves two entries in the shared record: the first for the sketch with its children known but
  // not its parents, the second with the parents of the pad that was found.
  Graph::GetSolidChildrenAfter(sketch, {sketch}, model.list, {}, after, breps, family);
  EXPECT_EQ(Names(after), std::vector<std::string>{"Pad.2"});
  ASSERT_EQ(family.Size(), 2) << "the sketch's children, then the pad's parents";
  EXPECT_EQ(family[1].GetFeature(), sketch);
  EXPECT_EQ(family[1].AreDirectChildrenMemorized(), 1);
  EXPECT_EQ(family[1].AreDirectParentsMemorized(), 0);
  EXPECT_EQ(family[2].AreDirectParentsMemorized(), 1);

  List parents;
  // Both calls can be answered from the record filled above, so it must still have two entries
  // afterwards. The mode 0 used here asks for parents.
  Graph::GetDirectParentsOrChildren(model.boss.Spec(), 0, family, parents);
  List again;
  Graph::GetDirectParentsOrChildren(model.boss.Spec(), 0, family, again);
  EXPECT_EQ(Names(parents), std::vector<std::string>{"Sketch.2"});
  EXPECT_EQ(again, parents);
  EXPECT_EQ(family.Size(), 2) << "the pad's parents were known already";
}

TEST(ReorderDependencies, AFeatureIsFoundInTheListThroughItsFathersUnlessSkipped) {
  Block model;
  int index = 0;
  QORBaseUnknown_var holder;
  // There are three outcomes: S_OK when the object itself is in the list, with no holder; 1 when
  // one of its fathers is, with that father as holder; and E_FAIL when nothing is found.
  EXPECT_EQ(Graph::LocateInList(model.boss.Spec(), model.list, {}, index, holder), S_OK);
  EXPECT_EQ(index, model.list.Locate(model.boss.Spec()));
  EXPECT_FALSE(holder);
  // Skipping the boss does not pass the search on to the body, although the body stands in the
  // list too.
  EXPECT_EQ(Graph::LocateInList(model.boss.Spec(), model.list, {model.boss.Spec()}, index, holder), E_FAIL);

  const auto access = As<QORISpecAttrAccess>(model.boss.Spec());
  const QORBaseUnknown_var solid = access->GetSpecObject(access->GetAttrKey(Workbench::kSolid));
  // The pad's solid is not a member of the list itself and is found through the pad. As 1 is also
  // a success code, a test for failure alone would not tell this from a direct hit.
  EXPECT_EQ(Graph::LocateInList(solid, model.list, {}, index, holder), 1);
  EXPECT_EQ(holder, model.boss.Spec());
  EXPECT_EQ(Graph::LocateInList(SupportOf(SketchOf(model.boss)), model.list, {}, index, holder), 1)
      << "a sketch holds the reference to its face";
  EXPECT_EQ(holder, SketchOf(model.boss));
}
