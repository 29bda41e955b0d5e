// What a part shows when it is exported, on a block with a pocket: its bodies, the features they show and
// the triangles of the kernel bodies these made; the visu-body container's lists, the tessellated bytes and
// the container's representation built from them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocument.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Visualization/QORI3DGeoVisu.h"
#include "Host/Visualization/QORIPLQVisuAccess.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORIVisuBodyContainer.h"
#include "Host/Visualization/QORIZviExportVisProperties.h"
#include "Host/Visualization/QORIZviExportVisu.h"
#include "Host/Visualization/QORTessellation.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"
#include "Workbench/Builder/Part.h"

namespace {

/// The block is 100 x 50 x 20; the pocket takes 20 x 30 x 5 out of its top.
constexpr double kBlockArea = 2 * (100 * 50 + 100 * 20 + 50 * 20);
// The block alone has 2 * (5000 + 2000 + 1000) = 16000. The pocket's floor replaces the piece it
// takes from the top, so only its four walls add area: 2 * (20 + 30) * 5 = 500, which gives 16500.
constexpr double kPocketedArea = kBlockArea + 2 * (20 + 30) * 5;

// Sums the triangles' areas in double from the mesh's float points. The winding of a triangle does
// not matter, but one that is stored twice counts twice, so a doubled face shows up as too large
// an area.
double Area(const QORTriangleMesh& mesh) {
  double area = 0;
  for (std::size_t triangle = 0; triangle < mesh.TriangleCount(); ++triangle) {
    const float* corner[3];
    // Both arrays are flat: three corner indices per triangle and three coordinates per point.
    // Corner 1 of triangle 2 is triangles[7]; if that holds 5, its x, y and z are points[15] to
    // points[17].
    for (int index = 0; index < 3; ++index) corner[index] = &mesh.points[3 * mesh.triangles[3 * triangle + index]];
    double u[3], v[3];
    for (int axis = 0; axis < 3; ++axis) {
      u[axis] = corner[1][axis] - corner[0][axis];
      v[axis] = corner[2][axis] - corner[0][axis];
    }
    const double cross[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    // The cross product of two edges is as long as their parallelogram is large, and the triangle
    // is half of that.
    area += std::sqrt(cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2]) / 2;
  }
  return area;
}

/// The feature node of that number in the tree, searched depth first; null when none.
const QORRep* FeatureNode(const QORRep* node, std::uint32_t number) {
  if (!node) return nullptr;
  // The kind is tested along with the number because geometry nodes carry a body's tag in the same
  // id, and a tag could equal a feature's number.
  if (node->GetKind() == QORRepKind::Feature && node->GetRZLId() == number) return node;
  for (const QORRep_var& child : node->GetChildren())
    if (const QORRep* found = FeatureNode(child.Get(), number)) return found;
  return nullptr;
}

/// The one geometry node below a feature's node.
const QORRep* GeometryOf(const QORRep* feature) {
  // Null also when the node has several children, so a feature that shows more than one thing
  // fails the caller's check instead of being judged by its first child. The list counts from 1.
  // The pointer is borrowed from the tree, so the root has to outlive it.
  if (!feature || feature->GetChildren().Size() != 1) return nullptr;
  const QORRep* geometry = feature->GetChildren()[1].Get();
  return geometry->GetKind() == QORRepKind::Geometry ? geometry : nullptr;
}

std::uint32_t NumberOf(const Workbench::Feature& feature) {
  return static_cast<std::uint32_t>(feature.Spec()->GetUniqueIdentifier());
}

bool Holds(const std::vector<std::uint32_t>& tags, std::uint32_t tag) {
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// Builds the pocketed block afresh for each test and adds a visu-body container to the part's
// document. The container and its list interface are two handles on one object; as members
// declared after the part, they are released before it.
class PocketedBlock : public ::testing::Test {
 protected:
  void SetUp() override {
    padSketch = part.NewSketch(Workbench::Rectangle(100, 50));
    pad = part.Pad(padSketch, 20);
    // The pad has to be built before the pocket's sketch can pick its top face by a point on it.
    part.Update();
    pocketSketch = part.NewSketch(pad.FaceAt({10, 10, 20}), Workbench::Rectangle(10, 10, 30, 40));
    pocket = part.Pocket(pocketSketch, 5);
    part.Update();
    container = QORMake<QORContainer>("QORSeeBodyCont");
    ASSERT_EQ(part.Document()->AddContainer(container), S_OK);
    bodies = As<QORIVisuBodyContainer>(container);
    ASSERT_TRUE(bodies);
  }
  /// The tags of the lists that an iterator of the mode hands out, after a refresh.
  std::vector<std::uint32_t> Listed(int mode) {
    // Refreshing on each call lets a test change what is shown and list again without updating the
    // part. The checks are EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_EQ(bodies->Refresh(0), S_OK);
    std::unique_ptr<QORVisuBodyIteratorBase> iterator;
    EXPECT_EQ(bodies->GetIterator(iterator, mode), S_OK);
    if (!iterator) return {};
    const QORRawCollint& tags = iterator->GetTags();
    std::vector<std::uint32_t> listed;
    for (int tag : tags) listed.push_back(static_cast<std::uint32_t>(tag));
    return listed;
  }
  // Sets the show attribute alone, on the feature itself. A failed ASSERT leaves only this helper;
  // the calling test runs on.
  void Show(const Workbench::Feature& feature, QORShowAttribut show) {
    const auto properties = As<QORIVisProperties>(feature.Spec());
    ASSERT_TRUE(properties);
    QORVisPropertiesValues values;
    values.SetShow(show);
    ASSERT_EQ(properties->SetPropertiesAtt(values, QORVPShow, QORVPGlobalType), S_OK);
  }

  Workbench::Part part;
  Workbench::Sketch padSketch{QORISpecObject_var()}, pocketSketch{QORISpecObject_var()};
  Workbench::Feature pad, pocket;
  QORContainer_var container;
  QORIVisuBodyContainer_var bodies;
};

// The tree is available between PrepareExport and EndExport. Pad and pocket each have their own
// node below the body, with one geometry node that bears the tag of that feature's result.
TEST_F(PocketedBlock, TheExportShowsEachShapeWithTheTrianglesOfItsResult) {
  const auto exported = As<QORIZviExportVisu>(part.PartFeature());
  ASSERT_TRUE(exported);
  ASSERT_EQ(exported->PrepareExport(2), S_OK);
  const QORRep_var root = exported->GetRootRep();
  ASSERT_TRUE(root);
  EXPECT_EQ(root->GetRZLId(), static_cast<std::uint32_t>(part.PartFeature()->GetUniqueIdentifier()));
  const QORRep* body = FeatureNode(root.Get(), static_cast<std::uint32_t>(part.MainBody()->GetUniqueIdentifier()));
  ASSERT_TRUE(body);
  struct Case {
    const Workbench::Feature& shape;
    double area;
  };
  // The pad is expected with its full 16000 although the pocket cuts into it later: each shape
  // shows its own result, not the body's final one.
  for (const Case& item : {Case{pad, kBlockArea}, Case{pocket, kPocketedArea}}) {
    const QORRep* geometry = GeometryOf(FeatureNode(body, NumberOf(item.shape)));
    ASSERT_TRUE(geometry);
    EXPECT_EQ(geometry->GetRZLId(), item.shape.Result()->GetTag());
    EXPECT_NEAR(Area(geometry->GetTriangles()), item.area, 1e-3);
  }
  EXPECT_EQ(exported->EndExport(), S_OK);
  EXPECT_FALSE(exported->GetRootRep());

  // The first level only: the part's bodies and sets, nothing of what they show.
  ASSERT_EQ(exported->PrepareExport(1), S_OK);
  ASSERT_TRUE(exported->GetRootRep());
  EXPECT_TRUE(FeatureNode(exported->GetRootRep().Get(), NumberOf(Workbench::Feature(part.MainBody()))));
  EXPECT_FALSE(FeatureNode(exported->GetRootRep().Get(), NumberOf(pad)));
  exported->EndExport();
}

// Mode 1 gives the solids, mode 2 holds the sketches and mode 0 covers modes 1 to 3 together.
// Comparing whole vectors also fixes the order, pad before pocket, and rules out further solids.
TEST_F(PocketedBlock, TheVisuBodyContainerListsTheSolidsUnderTheirShapesAndTheSketchesApart) {
  const std::vector<std::uint32_t> solids = Listed(1);
  EXPECT_EQ(solids, std::vector<std::uint32_t>({pad.Result()->GetTag(), pocket.Result()->GetTag()}));
  const std::vector<std::uint32_t> others = Listed(2);
  for (const Workbench::Feature* sketch : {&padSketch, &pocketSketch})
    EXPECT_TRUE(Holds(others, sketch->Result()->GetTag())) << sketch->Name();
  for (std::uint32_t tag : solids) EXPECT_FALSE(Holds(others, tag));
  const std::vector<std::uint32_t> all = Listed(0);
  EXPECT_TRUE(Holds(all, pocket.Result()->GetTag()));
  // Only the counts are compared: an element listed under two modes would make the sum exceed the
  // full list if that list held it once.
  EXPECT_EQ(all.size(), Listed(1).size() + Listed(2).size() + Listed(3).size());
}

// The body is hidden, not the boss, so the boss's tag must vanish through the body that holds it.
// Mode 0 is used for that check, as it would reveal the tag under another mode too.
TEST_F(PocketedBlock, AHiddenBodyIsLeftOutOfTheLists) {
  const Workbench::Feature other = part.NewBody();
  part.WorkIn(other);
  const Workbench::Feature boss = part.Pad(Workbench::Rectangle(200, 0, 240, 30), 10);
  part.Update();
  const std::uint32_t bossTag = boss.Result()->GetTag();
  EXPECT_TRUE(Holds(Listed(1), bossTag));
  Show(other, QORNoShowAttr);
  EXPECT_FALSE(Holds(Listed(0), bossTag));
  EXPECT_TRUE(Holds(Listed(1), pocket.Result()->GetTag())) << "the main body is still shown";
  Show(other, QORShowAttr);
  EXPECT_TRUE(Holds(Listed(1), bossTag));
}

TEST_F(PocketedBlock, TheVisibleFeaturesAreThoseWhoseBodiesTheDocumentShows) {
  QORListValQORISpecObject_var features;
  ASSERT_EQ(QORKivaServices::GetVisibleFeatures(part.PartFeature(), features, -1), S_OK);
  for (const Workbench::Feature* shape : {&pad, &pocket}) EXPECT_TRUE(features.Locate(shape->Spec())) << shape->Name();
}

TEST_F(PocketedBlock, TheTessellatedBytesHoldThePartsTriangles) {
  const auto access = As<QORIPLQVisuAccess>(part.Document().Get());
  ASSERT_TRUE(access);
  const std::uint8_t* buffer = nullptr;
  std::uint32_t length = 0;
  ASSERT_EQ(access->GetPLQ(0, buffer, length, 1), S_OK);
  QORRep_var root;
  // The bytes are copied into a vector, so the tree is read from the copy; the buffer may be freed
  // only after this line.
  ASSERT_EQ(QORReadPlq(std::vector<std::uint8_t>(buffer, buffer + length), root), S_OK);
  access->FreeBuffer();
  const QORRep* geometry = GeometryOf(FeatureNode(root.Get(), NumberOf(pocket)));
  ASSERT_TRUE(geometry);
  EXPECT_EQ(geometry->GetRZLId(), pocket.Result()->GetTag());
  EXPECT_NEAR(Area(geometry->GetTriangles()), kPocketedArea, 1e-2);
}

TEST_F(PocketedBlock, TheExportedVisualPropertiesListTheBodiesTheRepresentationShows) {
  const auto properties = As<QORIZviExportVisProperties>(part.Document().Get());
  ASSERT_TRUE(properties);
  ASSERT_EQ(properties->Init(), S_OK);
  const QORListPtrQORGeometry* objects = nullptr;
  ASSERT_EQ(properties->GetObjects(objects), S_OK);
  ASSERT_TRUE(objects);
  for (const Workbench::Feature* shape : {&pad, &pocket})
    EXPECT_TRUE(objects->Locate(shape->Result().Get())) << shape->Name();
  // Starts at 1 so that the 0 expected below can only come from the call.
  int hidden = 1;
  QOR3DRep* found = nullptr;
  QOR3DRep* feature = nullptr;
  ASSERT_EQ(properties->GetSceneGraphAttributes(pocket.Result().Get(), hidden, found, feature), S_OK);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->GetRZLId(), pocket.Result()->GetTag());
  EXPECT_EQ(hidden, 0);
  EXPECT_EQ(properties->Reset(), S_OK);
}

// The container is refreshed before both the representation and the tags are taken, so that the
// two describe the same state and can be matched one child to one tag.
TEST_F(PocketedBlock, TheContainersRepresentationHoldsEachListedBodysTriangles) {
  ASSERT_EQ(bodies->Refresh(0), S_OK);
  const auto visu = As<QORI3DGeoVisu>(container);
  ASSERT_TRUE(visu);
  const QORRep_var bag = visu->GetRep();
  ASSERT_TRUE(bag);
  QORRawCollQORULONG32 tags;
  ASSERT_EQ(bodies->GetTags(tags, 0), S_OK);
  ASSERT_EQ(bag->GetChildren().Size(), tags.Size());
  bool pocketShown = false;
  for (const QORRep_var& shown : bag->GetChildren()) {
    if (shown->GetRZLId() != pocket.Result()->GetTag()) continue;
    pocketShown = true;
    EXPECT_NEAR(Area(shown->GetTriangles()), kPocketedArea, 1e-3);
  }
  // Without this flag the test would pass with no area compared if no child bore the pocket's tag.
  EXPECT_TRUE(pocketShown);
}

}  // namespace
