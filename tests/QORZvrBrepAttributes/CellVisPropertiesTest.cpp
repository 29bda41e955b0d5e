// The colours that cells of a real pad show, read back from the naming nodes of the pad's scope: one cell
// with its own flag, several cells with the colour met most often, and a colour that follows its face
// through an update of the part.

#include <gtest/gtest.h>

#include <memory>

#include "Host/Modeler/Colors/QORIZvi3DShapeGPAndVisuBehaviors.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORBrpVisuAttributeOnNode.h"
#include "Host/Naming/QORBrpVisuAttributeOnNodeComputer.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepAttributes/QORIZvrColorOnContextServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrVisPropertiesAccess.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Workbench/Builder/Part.h"

namespace {

using PAO = QORBrpPriorityAndOwnerAttr;
using Computer = QORBrpVisuAttributeOnNodeComputer;
using Access = QORZvrVisPropertiesAccess;

// Each point lies on exactly one face of the pad, which spans 100 by 50 and is 20 high: z = 20 is
// the top, z = 0 the bottom, y = 0 the front and y = 50 the back. The top point also stays clear
// of the pocket that a later test cuts.
const QORMathPoint kTop{10, 10, 20};
const QORMathPoint kBottom{10, 10, 0};
const QORMathPoint kFront{50, 0, 10};
const QORMathPoint kBack{50, 50, 10};

/// The solid that a shape feature gives out, whose scope holds the nodes of its faces.
QORISpecObject_var ResultOf(const Workbench::Feature& feature) {
  return QORMfProceduralServices::GetFeatResultOut(feature.Spec(), 0);
}

/// What the cells read: one entry a cell found.
struct Read {
  // Parallel lists counted from 1: entry n of each belongs to the nth cell asked for. The values
  // beside them hold the one colour chosen for all the cells together.
  QORRawCollint red, green, blue, opacity, flags;
  QORVisPropertiesValues values;
  std::vector<int> Colour(int position) const { return {red[position], green[position], blue[position]}; }
  // Gives the chosen colour as signed numbers, so that it compares directly with the entry of a
  // single cell.
  std::vector<int> Chosen() const {
    unsigned int r = 0, g = 0, b = 0;
    values.GetColor(r, g, b);
    return {static_cast<int>(r), static_cast<int>(g), static_cast<int>(b)};
  }
};

// Builds one pad and switches the part to colours kept on naming nodes; the tests then colour
// nodes and read the colours back through cells. The switch follows the first update, once the pad
// has its faces.
class ColouredPad : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    ASSERT_EQ(As<QORIZvi3DShapeGPAndVisuBehaviorsPriv>(part.PartFeature())->ActivateGPOnNodes(), S_OK);
  }
  // Looked up on each call and not kept, so a test that updates the part again does not go on with
  // a pointer taken earlier.
  QORBrpScope* Scope() { return QORMfGNServices::GetScope(pad.Spec(), nullptr, 0); }
  // Gives the first node found for the face at the point, or null when the scope has none.
  QORBrpObject* NodeAt(const QORMathPoint& point) {
    QORListPtrQORBrpObject nodes;
    Scope()->FindNodesAssociatedToObject(pad.FaceAt(point).cell, nodes);
    return nodes.IsEmpty() ? nullptr : nodes[1];
  }
  /// Gives the face's node a colour of its own.
  void Colour(const QORMathPoint& point, unsigned int red, unsigned int green, unsigned int blue) {
    QORBrpObject* node = NodeAt(point);
    ASSERT_NE(node, nullptr);
    // The computer is made for the scope of the very node that gets the colour, since it is what
    // writes the attribute there.
    std::unique_ptr<Computer> computer;
    ASSERT_EQ(Computer::CreateQORBrpVisuAttributeOnNodeComputer(node->GetScope(), computer), S_OK);
    QORBrpVisuAttributeOnNode_var colour(new QORBrpVisuAttributeOnNode);
    colour->SetColorAndOpacityBufferizedValue(red, green, blue, 128);
    // The owner is the node's own key, at priority 60, and the kind names the colour alone. The
    // opacity of 128 set just before is therefore not what a reader gets: the cell reads 255.
    ASSERT_EQ(computer->PutVisuAttributeOnNode(node, colour.Get(), PAO(node->GetKey(), 60, PAO::BufferedColor)), S_OK);
  }
  // Keeps the order of the points, so the results can be checked by position: the third point is
  // entry 3.
  QORListPtrQORCell Cells(std::initializer_list<QORMathPoint> points) {
    QORListPtrQORCell cells;
    for (const QORMathPoint& point : points) cells.Append(As<QORCell>(pad.FaceAt(point).cell).Get());
    return cells;
  }
  // The lists are filled by the call and must start empty, which is why the tests use a new Read
  // for each call of this form.
  HRESULT ReadWithFlags(QORListPtrQORCell cells, Read& read) {
    QORISpecObject_var feature = ResultOf(pad);
    return Access::GetCellsVisProperties(feature, cells, read.red, read.green, read.blue, read.opacity, read.flags,
                                         read.values);
  }

  Workbench::Part part;
  Workbench::Feature pad;
};

}  // namespace

TEST_F(ColouredPad, OneCellGivesItsColourWithTheFlagOfWhatItsNodeHasSet) {
  // Before any colour is set, the cell still gives an entry with the context's default colour, and
  // flag 1 tells that nothing on its node has been set.
  Read plain;
  ASSERT_EQ(ReadWithFlags(Cells({kTop}), plain), S_OK);
  ASSERT_EQ(plain.flags.Size(), 1);
  EXPECT_EQ(plain.flags[1], 1) << "neither colour nor opacity is set in the context";
  EXPECT_EQ(plain.Chosen(), plain.Colour(1)) << "the default colour of the context";

  // Setting only the colour moves the flag from 1 to 2, while the opacity stays at the default
  // 255.
  Colour(kTop, 200, 30, 40);
  Read coloured;
  ASSERT_EQ(ReadWithFlags(Cells({kTop}), coloured), S_OK);
  EXPECT_EQ(coloured.Colour(1), (std::vector<int>{200, 30, 40}));
  EXPECT_EQ(coloured.opacity[1], 255) << "only the colour was set";
  EXPECT_EQ(coloured.flags[1], 2);
  EXPECT_EQ(coloured.Chosen(), (std::vector<int>{200, 30, 40}));
}

TEST_F(ColouredPad, SeveralCellsChooseTheColourMetMostOftenAndFlagItsCells) {
  Colour(kTop, 200, 0, 0);
  Colour(kFront, 0, 0, 200);
  Colour(kBack, 0, 0, 200);
  Read read;
  // Of the four cells one is red, two are blue and the bottom has the default colour, so blue wins
  // by two to one. Front and back get 2, the bottom keeps its 1 and the top, coloured but not
  // chosen, its 0.
  ASSERT_EQ(ReadWithFlags(Cells({kTop, kFront, kBack, kBottom}), read), S_OK);
  ASSERT_EQ(read.flags.Size(), 4);
  EXPECT_EQ(read.Colour(1), (std::vector<int>{200, 0, 0}));
  EXPECT_EQ(read.Colour(3), (std::vector<int>{0, 0, 200}));
  EXPECT_EQ(read.Chosen(), (std::vector<int>{0, 0, 200}));
  EXPECT_EQ((std::vector<int>{read.flags[1], read.flags[2], read.flags[3], read.flags[4]}),
            (std::vector<int>{0, 2, 2, 1}))
      << "the cells of the chosen colour get 2, the others keep their node's flag";

  // Two colours met once each: the first one stays the best; its cell gets 2.
  Read once;
  // The order of the cells decides here: the top comes first, so red is chosen although blue is
  // met just as often.
  ASSERT_EQ(ReadWithFlags(Cells({kTop, kFront}), once), S_OK);
  EXPECT_EQ(once.Chosen(), (std::vector<int>{200, 0, 0}));
  EXPECT_EQ((std::vector<int>{once.flags[1], once.flags[2]}), (std::vector<int>{2, 0}));

  // The colour met most often is the default one: default cells are flagged 3.
  Read defaults;
  // The two extra points lie on the end faces x = 0 and x = 100. Three cells with the default
  // colour outnumber the red top, and they get 3 instead of the 2 that marks a chosen colour of
  // one's own.
  ASSERT_EQ(ReadWithFlags(Cells({kTop, kBottom, {0, 25, 10}, {100, 25, 10}}), defaults), S_OK);
  EXPECT_EQ((std::vector<int>{defaults.flags[1], defaults.flags[2], defaults.flags[3], defaults.flags[4]}),
            (std::vector<int>{0, 3, 3, 3}));
}

TEST_F(ColouredPad, TheColoursOnlyFormKeepsThePlaceOfCellsOfAnotherScopeWhereTheFlagsFormRefusesThem) {
  Colour(kTop, 200, 0, 0);
  Colour(kFront, 0, 0, 200);
  // A second pad of the same part, well apart from the first at x = 200 to 210. Its faces have
  // nodes in its own scope but none in the scope that is asked.
  auto other = part.Pad(Workbench::Rectangle(200, 0, 210, 10), 5);
  part.Update();
  QORListPtrQORCell cells = Cells({kTop});
  // The foreign cell stands between two good ones, so that a shifted result would show: without a
  // place holder the front's blue would slip from entry 3 to entry 2.
  cells.Append(As<QORCell>(other.FaceAt({205, 5, 5}).cell).Get());
  cells.Append(Cells({kFront})[1]);

  QORISpecObject_var feature = ResultOf(pad);
  QORRawCollint red, green, blue, opacity;
  ASSERT_EQ(Access::GetCellsVisProperties(feature, cells, red, green, blue, opacity), S_OK);
  // The value -1 lies outside the range of a colour and so marks the missing entry without
  // shortening the list.
  EXPECT_EQ(red, (QORRawCollint{200, -1, 0})) << "the other pad's face has no node in this scope";
  EXPECT_EQ(blue, (QORRawCollint{0, -1, 200})) << "the front keeps its own place";
  EXPECT_EQ(opacity[2], -1);

  QORBreadcrumbRecorder crumbs;
  Read read;
  // The same cells in the form with flags fail as a whole. Two breadcrumbs are left, 2050 by the
  // inner function that met the cell and 3010 by the outer one that passed the failure on.
  EXPECT_EQ(ReadWithFlags(cells, read), E_FAIL);
  EXPECT_TRUE(crumbs.Has(2050, "QORZvrVisPropertiesAccess::GetCellsVisPropertiesFromScope erreur"));
  EXPECT_TRUE(crumbs.Has(3010, "QORZvrVisPropertiesAccess::GetCellVisProperties erreur"));

  Read filled;
  // One stray entry in the flags is enough for refusal; the cells themselves are good.
  filled.flags.Append(7);
  EXPECT_EQ(ReadWithFlags(Cells({kTop, kFront}), filled), E_FAIL) << "the flags must start empty";
}

TEST_F(ColouredPad, RefusalsLeaveTheirBreadcrumbs) {
  QORRawCollint red, green, blue, opacity, flags;
  QORVisPropertiesValues values;
  QORListPtrQORCell none;
  QORListPtrQORCell top = Cells({kTop});
  QORListPtrQORCell nullCell;
  // The null cells make a list that is not empty, so it passes the test that refuses an empty list
  // and fails later, in the function working on the scope.
  nullCell.Append(nullptr);
  nullCell.Append(nullptr);
  QORISpecObject_var nothing;
  QORISpecObject_var padFeature = ResultOf(pad);
  QORISpecObject_var body = part.MainBody();
  // Each row points at the locals above and names the breadcrumb of each form. The two forms
  // number the same refusal alike, 3001 and 1001 for a null feature, but share 2020 for a null
  // cell, because that one comes from a function both use.
  const struct {
    QORISpecObject_var* feature;
    QORListPtrQORCell* cells;
    int withFlags, withoutFlags;
    const char* text;
  } cases[] = {
      {&nothing, &top, 3001, 1001, "QORZvrVisPropertiesAccess::GetCellVisProperties erreur"},
      {&body, &top, 3002, 1002, "QORZvrVisPropertiesAccess::GetCellVisProperties erreur"},
      {&padFeature, &none, 3006, 1006, "QORZvrVisPropertiesAccess::GetCellVisProperties erreur"},
      {&padFeature, &nullCell, 2020, 2020, "QORZvrVisPropertiesAccess::GetCellsVisPropertiesFromScope erreur"},
  };
  for (const auto& each : cases) {
    // A new recorder for each row keeps the breadcrumb of one case from satisfying the next. Both
    // forms run under it, so both numbers are looked for in one record.
    QORBreadcrumbRecorder crumbs;
    EXPECT_EQ(Access::GetCellsVisProperties(*each.feature, *each.cells, red, green, blue, opacity, flags, values),
              E_FAIL);
    EXPECT_EQ(Access::GetCellsVisProperties(*each.feature, *each.cells, red, green, blue, opacity), E_FAIL);
    EXPECT_TRUE(crumbs.Has(each.withFlags, each.text)) << each.withFlags;
    EXPECT_TRUE(crumbs.Has(each.withoutFlags, each.text)) << each.withoutFlags;
  }
  // The same output lists went through all the refusals, so their being empty shows that none of
  // the calls left a partial result.
  EXPECT_TRUE(red.IsEmpty() && flags.IsEmpty());
}

TEST_F(ColouredPad, AFaceColourFollowsItsFaceThroughAnUpdateThatPocketsIt) {
  Colour(kTop, 200, 30, 40);
  // The pocket cuts x = 40 to 60 and y = 20 to 30 out of the top face. The point at x = 10, y = 10
  // stays on what is left of it, so the same point finds the modified face.
  auto pocket = part.Pocket(part.NewSketch(pad.FaceAt(kTop), Workbench::Rectangle(40, 20, 60, 30)), 5);
  part.Update();
  // The question goes to the pocket's result and not to the pad's, so the colour must have passed
  // from the pad's node to the node in the pocket's scope.
  QORISpecObject_var feature = ResultOf(pocket);
  QORListPtrQORCell cells;
  cells.Append(As<QORCell>(pocket.FaceAt(kTop).cell).Get());
  QORRawCollint red, green, blue, opacity;
  ASSERT_EQ(Access::GetCellsVisProperties(feature, cells, red, green, blue, opacity), S_OK);
  ASSERT_EQ(red.Size(), 1);
  EXPECT_EQ((std::vector<int>{red[1], green[1], blue[1]}), (std::vector<int>{200, 30, 40}))
      << "the pocketed top face is the pad's top face modified";
}
