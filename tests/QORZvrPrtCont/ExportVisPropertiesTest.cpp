// The graphic attributes of a part's kernel objects read back from its tessellated scene graph, and the
// visu-body iterator that hands the listed objects out stamped with their part's colour, layer and number.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORIStream.h"
#include "Host/Documents/QORStreamWriter.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Visualization/QORI3DGeoVisu.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORIVisuBodyContainer.h"
#include "Host/Visualization/QORIZviExportVisProperties.h"
#include "Host/Visualization/QORTessellation.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrPrtCont/QORZvAttributeImpl.h"
#include "Kivaform/QORZvrPrtCont/QORZvRZLAttributeForVisu.h"
#include "Workbench/Builder/Part.h"

namespace {

// The identifier is narrowed to 32 bits because that is the width of a node's id, so a feature
// node built from it can be matched back to its feature.
std::uint32_t NumberOf(const QORISpecObject_var& feature) {
  return static_cast<std::uint32_t>(feature->GetUniqueIdentifier());
}

// Children are added in the order given, so a nested call describes a whole tree in one
// expression. A leaf relies on the empty default list.
QOR3DRep_var Node(QORRepKind kind, std::uint32_t id, std::initializer_list<QOR3DRep_var> children = {}) {
  QOR3DRep_var node = QORMake<QORRep>(nullptr, kind, id);
  for (const QOR3DRep_var& child : children) node->AddChild(child.Get());
  return node;
}

// Gives null both when the object carries nothing under the identifier and when the attribute
// there is of another class. The object itself must not be null, as it is dereferenced at once.
QORZvRZLAttributeForVisu* LinkOf(QORGeometry* object) {
  return dynamic_cast<QORZvRZLAttributeForVisu*>(object->GetAttribute(QORZvRZLAttributeForVisu::kIdentifier));
}

// Every test starts from a part with a 100 by 50 by 20 pad and a point, plus an extra
// representation container in the part's document. A test first calls Store to load a scene graph
// into that container and then Init on the exported interface, which is the step that turns the
// stored graph into an object list and links.
class ExportVisProperties : public ::testing::Test {
 protected:
  void SetUp() override {
    part.Update();
    representation = QORMake<QORContainer>("QORPLQCont");
    // A fatal failure in SetUp makes the framework skip the test body, so the tests can use both
    // handles without checking them again.
    ASSERT_EQ(part.Document()->AddContainer(representation), S_OK);
    exported = As<QORIZviExportVisProperties>(part.Document().Get());
    ASSERT_TRUE(exported);
  }
  /// The document's stored representation: the part, the pad with the geometry node of its body, and the
  /// point with a childless node below it.
  QOR3DRep_var Scene(std::uint32_t padBodyTag) {
    // The pad's branch ends in a geometry node carrying the given tag, the point's branch in a
    // node of another kind with id 0. Passing 0 as the tag keeps the shape of the tree but leaves
    // the pad's body out of what it shows.
    return Node(QORRepKind::Feature, NumberOf(part.PartFeature()),
                {Node(QORRepKind::Feature, NumberOf(pad.Spec()), {Node(QORRepKind::Geometry, padBodyTag)}),
                 Node(QORRepKind::Feature, NumberOf(point.Spec()), {Node(QORRepKind::Other, 0)})});
  }
  // The tree is written to bytes and read back by the container, so the tests work on the stored
  // form and not on the nodes built here. A second call replaces what the container showed before.
  // A failed assertion leaves only this helper, not the test that called it.
  void Store(const QOR3DRep_var& scene) {
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(QORWritePlq(scene.Get(), 54, bytes), S_OK);
    const QORStreamArea area(bytes);
    ASSERT_EQ(As<QORIStream>(representation)->Read(&area), S_OK);
  }
  // A null list and an empty one both come out as an empty vector. A test that has to tell them
  // apart must call GetObjects itself.
  std::vector<QORGeometry*> Objects() {
    const QORListPtrQORGeometry* objects = nullptr;
    EXPECT_EQ(exported->GetObjects(objects), S_OK);
    return objects ? std::vector<QORGeometry*>(objects->begin(), objects->end()) : std::vector<QORGeometry*>();
  }
  /// The first object of the point's naming scope: what a childless node below its feature node stands for.
  QORGeometry* PointResult() {
    QORBrpScope* scope = QORMfGNServices::GetScope(point.Spec(), nullptr, 0);
    // Associated objects are counted from 1, and the count is checked first so that an empty scope
    // gives null instead of an index out of range.
    const QORBaseUnknown_var first =
        scope && scope->GetNbAssociatedObjects() ? scope->GetAssociatedObject(1) : QORBaseUnknown_var();
    // The tests compare plain pointers, so the result is taken to its identity before the cast.
    // The local handle ends here, so the pointer is good only as long as the model keeps the
    // object.
    return first ? dynamic_cast<QORGeometry*>(first->Identity()) : nullptr;
  }
  QORGeometry* PadBody() { return pad.Result().Get(); }
  void SetColorAndLayer(const QORISpecObject_var& feature, unsigned red, unsigned green, unsigned blue, int layer) {
    const auto properties = As<QORIVisProperties>(feature.Get());
    ASSERT_TRUE(properties);
    // Colour and layer go in two calls, each with its own value set, so each call carries only the
    // attribute its flag names.
    QORVisPropertiesValues values;
    values.SetColor(red, green, blue);
    ASSERT_EQ(properties->SetPropertiesAtt(values, QORVPColor, QORVPGlobalType), S_OK);
    QORVisPropertiesValues layered;
    layered.SetLayer(layer);
    ASSERT_EQ(properties->SetPropertiesAtt(layered, QORVPLayer, QORVPGlobalType), S_OK);
  }

  // The part must stay declared above the two features: members are initialised in declaration
  // order, and both initialisers call it.
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Feature point = part.Point({1, 2, 3});
  QORContainer_var representation;
  QORIZviExportVisProperties_var exported;
};

TEST_F(ExportVisProperties, InitListsTheObjectsTheSceneGraphShowsAndLinksEachToItsNode) {
  // A null result would otherwise surface later, as a puzzling list mismatch or a dereference in
  // LinkOf.
  ASSERT_TRUE(PointResult());
  Store(Scene(PadBody()->GetTag()));
  const QORListPtrQORGeometry* none = nullptr;
  // Storing a graph is not enough: the list is refused until Init has read it.
  EXPECT_EQ(exported->GetObjects(none), E_FAIL) << "not initialised";
  ASSERT_EQ(exported->Init(), S_OK);
  // The order follows the tree, the pad's branch before the point's. The body is found by the tag
  // on its geometry node, the point's object through the feature above a node that has no id of
  // its own.
  EXPECT_EQ(Objects(), std::vector<QORGeometry*>({PadBody(), PointResult()}));
  QORZvRZLAttributeForVisu* link = LinkOf(PadBody());
  ASSERT_TRUE(link && link->GetNode());
  EXPECT_EQ(link->GetNode()->GetRZLId(), PadBody()->GetTag());
  EXPECT_FALSE(LinkOf(PointResult())) << "an object found through its feature is not linked";

  // Starting at -1 means that the 0 expected below must have been written by the call.
  int hidden = -1;
  QOR3DRep* found = nullptr;
  QOR3DRep* feature = nullptr;
  ASSERT_EQ(exported->GetSceneGraphAttributes(PadBody(), hidden, found, feature), S_OK);
  EXPECT_EQ(found, link->GetNode());
  EXPECT_EQ(hidden, 0);
  EXPECT_EQ(exported->GetSceneGraphAttributes(nullptr, hidden, found, feature), E_FAIL);

  // Reset undoes all that Init set up: the list is refused, the attribute leaves the body and
  // look-ups fail. The link fetched earlier must not be used past this point, which is why LinkOf
  // is asked again.
  EXPECT_EQ(exported->Reset(), S_OK);
  EXPECT_EQ(exported->GetObjects(none), E_FAIL);
  EXPECT_FALSE(LinkOf(PadBody())) << "the links go with the scene graph";
  EXPECT_EQ(exported->GetSceneGraphAttributes(PadBody(), hidden, found, feature), E_FAIL);
}

TEST_F(ExportVisProperties, ASecondInitLeavesNoLinkIntoTheSceneGraphItDestroyed) {
  Store(Scene(PadBody()->GetTag()));
  ASSERT_EQ(exported->Init(), S_OK);
  ASSERT_TRUE(LinkOf(PadBody()));
  // The next representation no longer shows the pad's body.
  Store(Scene(0));
  // No Reset comes in between, so Init itself has to remove the links of the first graph. One left
  // on the body would point at a node that no longer exists.
  ASSERT_EQ(exported->Init(), S_OK);
  EXPECT_EQ(Objects(), std::vector<QORGeometry*>({PointResult()}));
  EXPECT_FALSE(LinkOf(PadBody()));
}

TEST_F(ExportVisProperties, GeometryNodesWithoutTagsInitialiseWithNoList) {
  Store(Node(QORRepKind::Feature, NumberOf(part.PartFeature()), {Node(QORRepKind::Geometry, 0)}));
  ASSERT_EQ(exported->Init(), S_OK);
  // The dummy address is never dereferenced. It only proves that GetObjects writes the null
  // itself, so success with a null list means "initialised, nothing shown", as opposed to E_FAIL
  // before Init.
  const QORListPtrQORGeometry* objects = reinterpret_cast<const QORListPtrQORGeometry*>(1);
  EXPECT_EQ(exported->GetObjects(objects), S_OK);
  EXPECT_EQ(objects, nullptr);
}

TEST_F(ExportVisProperties, GraphicAttributesTakeTheColourAndLayerOfTheFeatureThatMadeTheObject) {
  Store(Scene(PadBody()->GetTag()));
  ASSERT_EQ(exported->Init(), S_OK);
  // Set after the graph was stored and read, so the values checked below can come only from the
  // feature as it is at the time of the call.
  SetColorAndLayer(pad.Spec(), 10, 20, 30, 4);
  // 99 is expected in neither case below, so both the 4 and the 0 must have been written by the
  // call.
  std::uint32_t layer = 99;
  QORGraphicAttributeSet attributes;
  int hidden = -1;
  QOR3DRep* found = nullptr;
  QOR3DRep* feature = nullptr;
  ASSERT_EQ(exported->GetGraphicAttributes(PadBody(), layer, attributes, hidden, found, feature), S_OK);
  std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
  attributes.GetColor(red, green, blue, alpha);
  // Alpha comes back as 255 although only three channels were set. The bytes are widened to int so
  // that a failure prints numbers.
  EXPECT_EQ(std::vector<int>({red, green, blue, alpha}), std::vector<int>({10, 20, 30, 255}));
  EXPECT_EQ(layer, 4u);
  EXPECT_EQ(found, LinkOf(PadBody())->GetNode()) << "the search starts at the object's own node";

  // An object the naming graph gives no feature for is white on layer 0, with the scene graph's answer.
  const QORBody_var loose = As<QORGeoFactory>(part.Document()->Container("RZLGeom"))->CreateBody();
  QORGraphicAttributeSet looseAttributes;
  layer = 99;
  // The body stands in no node of the graph, hence E_FAIL, yet colour and layer are still filled
  // in. A failing result therefore does not mean that the outputs were left alone.
  EXPECT_EQ(exported->GetGraphicAttributes(loose.Get(), layer, looseAttributes, hidden, found, feature), E_FAIL);
  looseAttributes.GetColor(red, green, blue, alpha);
  EXPECT_EQ(std::vector<int>({red, green, blue, alpha}), std::vector<int>({255, 255, 255, 255}));
  EXPECT_EQ(layer, 0u);
}

class VisuBodyIterator : public ExportVisProperties {
 protected:
  void SetUp() override {
    // The framework calls only this override, so the base set-up must be called by hand, and
    // first, because the container is added to the document it prepares.
    ExportVisProperties::SetUp();
    seeBody = QORMake<QORContainer>("QORSeeBodyCont");
    ASSERT_EQ(part.Document()->AddContainer(seeBody), S_OK);
    bodies = As<QORIVisuBodyContainer>(seeBody);
  }
  /// The container's stored lists, in the three-list layout.
  void List(std::initializer_list<std::uint32_t> words) {
    QORStreamWriter writer;
    for (std::uint32_t word : words) writer.WriteU32(word);
    const QORStreamArea area(writer.Take());
    ASSERT_EQ(As<QORIStream>(seeBody)->Read(&area), S_OK);
  }
  // A failed expectation does not stop the helper, so it can return null; callers that go on to
  // use the iterator rely on the mode being valid.
  std::unique_ptr<QORVisuBodyIteratorBase> Iterator(int mode) {
    std::unique_ptr<QORVisuBodyIteratorBase> iterator;
    EXPECT_EQ(bodies->GetIterator(iterator, mode), S_OK);
    return iterator;
  }

  QORContainer_var seeBody;
  QORIVisuBodyContainer_var bodies;
};

TEST_F(VisuBodyIterator, EachModeHandsOutItsListsObjects) {
  const std::uint32_t padTag = PadBody()->GetTag();
  const std::uint32_t pointTag = PointResult()->GetTag();
  List({1, padTag, 1, pointTag, 1, 987654});
  struct Case {
    int mode;
    std::vector<int> tags;
  };
  // Mode 0 runs through the three lists in stored order, modes 1 and 2 give the second and third
  // list alone, and mode 3 gives the first. The tag that matches no object is still reported by
  // GetTags.
  for (const Case& item : {Case{0, {int(padTag), int(pointTag), 987654}}, Case{1, {int(pointTag)}}, Case{2, {987654}},
                           Case{3, {int(padTag)}}}) {
    SCOPED_TRACE(item.mode);
    const auto iterator = Iterator(item.mode);
    ASSERT_TRUE(iterator);
    EXPECT_EQ(iterator->GetTags(), QORRawCollint(item.tags));
  }
  // The unknown tag uses up a step of its own, so a null from NextObject does not by itself mean
  // that the end is reached.
  const auto all = Iterator(0);
  EXPECT_EQ(all->NextObject().Get(), PadBody());
  EXPECT_EQ(all->NextObject().Get(), PointResult());
  EXPECT_FALSE(all->NextObject()) << "a tag that finds nothing gives null";
  EXPECT_FALSE(all->Next());
  EXPECT_FALSE(all->Next()) << "and so does every call after the last";
  EXPECT_FALSE(PadBody()->GetAttribute(QORZvAttributeImpl::kIdentifier)) << "NextObject stamps nothing";
  std::unique_ptr<QORVisuBodyIteratorBase> none;
  // Modes 0 to 3 are accepted. Any caller passing 4 gets a failure and a pointer that is still
  // null.
  EXPECT_EQ(bodies->GetIterator(none, 4), E_FAIL);
  EXPECT_FALSE(none);
}

TEST_F(VisuBodyIterator, NextStampsAnObjectWithItsFeaturesColourLayerAndFathersNumber) {
  SetColorAndLayer(pad.Spec(), 10, 20, 30, 4);
  const QORBody_var loose = As<QORGeoFactory>(part.Document()->Container("RZLGeom"))->CreateBody();
  // The second body is made directly by the factory, so its tag resolves to an object although no
  // feature stands behind it.
  List({2, PadBody()->GetTag(), loose->GetTag(), 0, 0});
  const auto iterator = Iterator(0);
  ASSERT_EQ(iterator->Next().Get(), PadBody());
  // Next is what puts this attribute on the body; walking with NextObject leaves none.
  auto* stamp = dynamic_cast<QORZvAttributeImpl*>(PadBody()->GetAttribute(QORZvAttributeImpl::kIdentifier));
  ASSERT_TRUE(stamp);
  std::uint8_t red = 0, green = 0, blue = 0;
  ASSERT_EQ(stamp->GetColor(red, green, blue), S_OK);
  EXPECT_EQ(std::vector<int>({red, green, blue}), std::vector<int>({10, 20, 30}));
  std::uint32_t layer = 0, number = 0;
  ASSERT_EQ(stamp->GetLayer(layer), S_OK);
  EXPECT_EQ(layer, 4u);
  ASSERT_EQ(stamp->GetFeatureNumber(number), S_OK);
  EXPECT_EQ(number, QORZvlGNServices::GetDiezele(As<QORBaseUnknown>(pad.Spec()->GetFather())));
  EXPECT_TRUE(QORAttributeIdentifiers::IsRegistered(QORZvAttributeImpl::kIdentifier));
  EXPECT_EQ(QORAttributeIdentifiers::ClassOf(QORZvAttributeImpl::kIdentifier), "QORZvAttributeImpl");

  // An object without a feature still gets an attribute, white and with nothing set.
  ASSERT_EQ(iterator->Next().Get(), loose.Get());
  auto* bare = dynamic_cast<QORZvAttributeImpl*>(loose->GetAttribute(QORZvAttributeImpl::kIdentifier));
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->GetColor(red, green, blue), E_FAIL);
  EXPECT_EQ(bare->GetLayer(layer), E_FAIL);
  EXPECT_EQ(bare->GetFeatureNumber(number), E_FAIL);
}

TEST_F(VisuBodyIterator, ItAnswersGraphicAttributesThroughTheExportedVisualProperties) {
  Store(Scene(PadBody()->GetTag()));
  List({1, PadBody()->GetTag(), 0, 0});
  const auto iterator = Iterator(0);
  std::uint32_t layer = 0;
  QORGraphicAttributeSet attributes;
  int hidden = -1;
  QOR3DRep* found = nullptr;
  QOR3DRep* feature = nullptr;
  // The graph is already stored, but the iterator does not initialise the visual properties on
  // demand. InitVisProperties has to come first, and ResetVisProperties closes the access again.
  EXPECT_EQ(iterator->GetTagGraphicAttributes(PadBody()->GetTag(), layer, attributes, hidden, found, feature), E_FAIL)
      << "before the visual properties are read";
  ASSERT_EQ(iterator->InitVisProperties(), S_OK);
  EXPECT_EQ(iterator->GetTagGraphicAttributes(PadBody()->GetTag(), layer, attributes, hidden, found, feature), S_OK);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->GetRZLId(), PadBody()->GetTag());
  // Cleared so that the next check cannot pass on the node left by the previous call.
  found = nullptr;
  EXPECT_EQ(iterator->GetTagSceneGraphAttributes(PadBody()->GetTag(), 0, hidden, found, feature), S_OK);
  EXPECT_TRUE(found);
  EXPECT_EQ(iterator->GetObjectGraphicAttributes(PadBody(), layer, attributes, hidden, found, feature), S_OK);
  EXPECT_EQ(iterator->ResetVisProperties(), S_OK);
  EXPECT_EQ(iterator->GetObjectGraphicAttributes(PadBody(), layer, attributes, hidden, found, feature), E_FAIL);
}

TEST(VisuBodyIteratorOutsideADocument, HandsOutNothingAndAnswersNothing) {
  // This container is never added to a document and never read. Asking it for an iterator still
  // succeeds; the walk is simply empty, and each call that needs the document's visual properties
  // reports failure.
  const QORContainer_var alone = QORMake<QORContainer>("QORSeeBodyCont");
  std::unique_ptr<QORVisuBodyIteratorBase> iterator;
  ASSERT_EQ(As<QORIVisuBodyContainer>(alone)->GetIterator(iterator), S_OK);
  EXPECT_FALSE(iterator->Next());
  std::uint32_t layer = 0;
  QORGraphicAttributeSet attributes;
  int hidden = 0;
  QOR3DRep* found = nullptr;
  QOR3DRep* feature = nullptr;
  EXPECT_EQ(iterator->InitVisProperties(), E_FAIL);
  EXPECT_EQ(iterator->ResetVisProperties(), E_FAIL);
  EXPECT_EQ(iterator->GetTagGraphicAttributes(1, layer, attributes, hidden, found, feature), E_FAIL);
  EXPECT_EQ(iterator->GetTagSceneGraphAttributes(1, 0, hidden, found, feature), E_FAIL);
}

TEST_F(VisuBodyIterator, TheContainersRepresentationHoldsThoseOfItsListedBodies) {
  List({1, PadBody()->GetTag(), 1, 987654, 0});
  const auto visu = As<QORI3DGeoVisu>(seeBody);
  ASSERT_TRUE(visu);
  const QORRep_var bag = visu->GetRep();
  ASSERT_TRUE(bag);
  // The pad's body brings its own representation; a tag the geometry container does not hold brings none.
  ASSERT_EQ(bag->GetChildren().Size(), 1);
  // Children are counted from 1, so this is the first and only one.
  const QORRep_var& shown = bag->GetChildren()[1];
  EXPECT_EQ(shown->GetKind(), QORRepKind::Geometry);
  EXPECT_EQ(shown->GetRZLId(), PadBody()->GetTag());
  // The block has 6 faces, and 6 times 2 gives the 12 triangles.
  EXPECT_EQ(shown->GetTriangles().TriangleCount(), 12u) << "two triangles for each face of the block";
}

}  // namespace

TEST_F(VisuBodyIterator, TheColourReaderGivesTheColoursTheSceneGraphShowsOnTheFacesOfTheListedBodies) {
  const std::uint32_t padTag = PadBody()->GetTag();
  // 50 and 25 are half the sides of the rectangle and 20 is the pad's height, so the point lies in
  // the middle of the top face.
  QORCell* top = As<QORCell>(pad.FaceAt({50, 25, 20}).cell).Get();
  ASSERT_TRUE(top);
  // The pad's tag stands in two lists and the unknown tag in one. The reader merges them to two
  // entries, in the order first met.
  List({2, 987654, padTag, 1, padTag, 0});
  Store(Node(QORRepKind::Feature, NumberOf(part.PartFeature()),
             {Node(QORRepKind::Feature, NumberOf(pad.Spec()),
                   {Node(QORRepKind::Geometry, padTag), Node(QORRepKind::Geometry, top->GetTag())})}));

  std::unique_ptr<QORVisuBodyColorReader> reader;
  ASSERT_EQ(bodies->GetColorReader(reader), S_OK);
  ASSERT_TRUE(reader);
  EXPECT_EQ(std::vector<std::uint32_t>(reader->GetBodyTags().begin(), reader->GetBodyTags().end()),
            (std::vector<std::uint32_t>{987654, padTag}))
      << "every entry of the container once";
  ASSERT_EQ(reader->Begin(), S_OK);
  // The unknown tag comes first in the list, yet the pad's body is returned. Unlike the iterator's
  // NextObject, the reader skips such tags, so a null here means the end.
  EXPECT_EQ(reader->FirstBody().Get(), PadBody()) << "a tag that finds nothing is passed over";
  EXPECT_FALSE(reader->NextBody());

  std::vector<std::int32_t> cells;
  std::vector<std::uint64_t> records;
  ASSERT_EQ(reader->QueryBody(static_cast<std::int32_t>(padTag), cells, records), S_OK);
  // Faces are reported by persistent tag, although the scene node was built with the plain tag.
  // The two vectors run in parallel, one record for each cell.
  EXPECT_EQ(cells, (std::vector<std::int32_t>{top->GetPersistentTag()})) << "the one face the scene graph draws";
  ASSERT_EQ(records.size(), 1u);
  // The shift keeps the upper half of the record, which holds the colour: 0xFF in each of its four
  // bytes. The lower half is not checked here.
  EXPECT_EQ(records[0] >> 32, 0xFFFFFFFFu) << "white and opaque, as the naming graph names no feature of the face";
  EXPECT_EQ(reader->QueryBody(987654, cells, records), E_FAIL);
  EXPECT_EQ(reader->End(), S_OK);

  const auto outside = As<QORIVisuBodyContainer>(QORMake<QORContainer>("QORSeeBodyCont"));
  std::unique_ptr<QORVisuBodyColorReader> alone;
  // Getting a reader works without a document; the failure shows only at Begin and in the calls
  // after it.
  ASSERT_EQ(outside->GetColorReader(alone), S_OK);
  EXPECT_EQ(alone->Begin(), E_FAIL) << "no document exports its visual properties";
  EXPECT_EQ(alone->QueryBody(static_cast<std::int32_t>(padTag), cells, records), E_FAIL);
  EXPECT_EQ(alone->End(), E_FAIL);
}
