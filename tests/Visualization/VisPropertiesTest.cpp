// Graphic property values and the host's graphic properties of an object.

#include <gtest/gtest.h>

#include "Host/Features/QORSpecObject.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORModelEvents.h"
#include "Host/Visualization/QORViewer.h"
#include "Host/Visualization/QORViews.h"
#include "Host/Visualization/QORVisPropertiesExt.h"

namespace {

// Checks graphic property values at three levels: as a plain set of optional values, as properties
// kept on an object per geometry type, and as bytes stored in a feature. A getter answers 0 only
// for a property that has been given a value, and the merging, setting and resetting tests all
// build on that distinction. The objects reach their properties through an extension registered
// for their class, while features are asked directly. The stored form is tested by moving the
// bytes from one feature to another, whole and then damaged.
class TestVisualObject : public QORModelEvents {
  QOR_CLASS(TestVisualObject);
};
class TestVisPropertiesExt : public QORVisPropertiesExt {
  QOR_CLASS(TestVisPropertiesExt);
};
QOR_REGISTER(TestVisualObject).Base("QORModelEvents").Answers<QORIModelEvents>();
// The extension makes As<QORIVisProperties> succeed on a TestVisualObject, whose own registration
// names only the model events.
QOR_REGISTER(TestVisPropertiesExt)
    .Kind(2)
    .Base("QORVisPropertiesExt")
    .Extends("TestVisualObject")
    .Answers<QORIVisProperties>();

TEST(VisPropertiesValues, GettersAnswerZeroOnlyForValuatedProperties) {
  QORVisPropertiesValues values;
  // The 7 is a marker: it differs from every value set below, so an output that was written can be
  // told from one left alone.
  unsigned int red = 7, green = 7, blue = 7, width = 7;
  int layer = 7;
  QORShowAttribut show = QORInvisibleAttr;
  EXPECT_NE(values.GetColor(red, green, blue), 0);
  EXPECT_EQ(red, 7u);  // an un-valuated property leaves the output alone
  EXPECT_NE(values.GetLayer(layer), 0);
  EXPECT_NE(values.GetShow(show), 0);
  EXPECT_TRUE(values.IsEmpty());

  values.SetColor(10, 20, 30);
  values.SetShow(QORNoShowAttr);
  // Layer 0 is a value like any other: once set, the property counts as valuated, and its getter
  // succeeds.
  values.SetLayer(0);
  EXPECT_EQ(values.GetColor(red, green, blue), 0);
  EXPECT_EQ(green, 20u);
  EXPECT_EQ(values.GetShow(show), 0);
  EXPECT_EQ(show, QORNoShowAttr);
  EXPECT_EQ(values.GetLayer(layer), 0);
  EXPECT_EQ(layer, 0);
  EXPECT_NE(values.GetWidth(width), 0);

  values.Reset(QORVPColor);
  EXPECT_NE(values.GetColor(red, green, blue), 0);
  // The combined type asks whether at least one property has a value: colour is reset and width
  // was never set, but show and layer remain.
  EXPECT_TRUE(values.IsValuated(QORVPAllPropertyType));
  values.ResetAll();
  EXPECT_TRUE(values.IsEmpty());
}

TEST(VisPropertiesValues, MergeCopiesOnlyValuatedPropertiesOfTheType) {
  QORVisPropertiesValues target, source;
  target.SetWidth(3);
  source.SetColor(1, 2, 3);
  source.SetOpacity(128);
  // The source holds colour and opacity, but only the type named is copied, so the colour stays
  // behind.
  target.Merge(source, QORVPOpacity);
  EXPECT_FALSE(target.IsValuated(QORVPColor));
  EXPECT_TRUE(target.IsValuated(QORVPOpacity));
  // Without a type everything valuated in the source is copied. The source has no width, so the
  // target keeps its 3.
  target.Merge(source);
  EXPECT_TRUE(target.IsValuated(QORVPColor));
  unsigned int width = 0;
  EXPECT_EQ(target.GetWidth(width), 0);
  EXPECT_EQ(width, 3u);
}

TEST(VisProperties, SetValuesAreReadPerGeometryAndTypeAndTellTheListeners) {
  auto object = QORMake<TestVisualObject>();
  auto properties = As<QORIVisProperties>(object);
  ASSERT_TRUE(properties);
  auto viewer = QORMake<QORViewer>();
  // The viewer must watch the object before the change, as it is asked below for the one event the
  // change sends.
  viewer->Watch(object.Get());

  QORVisPropertiesValues read;
  EXPECT_EQ(properties->GetPropertiesAtt(read, QORVPColor, QORVPMesh), E_FAIL);
  EXPECT_EQ(properties->IsGeomTypeDefined(QORVPMesh), S_FALSE);

  QORVisPropertiesValues green;
  green.SetColor(0, 255, 0);
  ASSERT_EQ(properties->SetPropertiesAtt(green, QORVPColor, QORVPMesh), S_OK);
  EXPECT_EQ(properties->GetPropertiesAtt(read, QORVPColor, QORVPMesh), S_OK);
  EXPECT_EQ(read, green);
  // A value is found only under the geometry type and the property it was set for: the mesh colour
  // answers neither for edges nor for opacity.
  EXPECT_EQ(properties->GetPropertiesAtt(read, QORVPColor, QORVPEdge), E_FAIL);
  EXPECT_EQ(properties->GetPropertiesAtt(read, QORVPOpacity, QORVPMesh), E_FAIL);
  EXPECT_EQ(properties->IsGeomTypeDefined(QORVPMesh), S_OK);
  EXPECT_FALSE(properties->GetPropertiesGiver(QORVPColor, QORVPMesh));
  EXPECT_EQ(viewer->Count("QORModifyVisProperties", object.Get()), 1);
  // The event carries the values too, so a listener need not ask the object for them.
  EXPECT_EQ(viewer->Find(object.Get())->properties, green);

  // A values set without the property asked for sets nothing.
  QORVisPropertiesValues none;
  EXPECT_EQ(properties->SetPropertiesAtt(none, QORVPShow, QORVPGlobalType), E_INVALIDARG);
  // The colour is there, so what is refused here is the geometry type.
  EXPECT_EQ(properties->SetPropertiesAtt(green, QORVPColor, static_cast<QORVisGeomType>(6)), E_INVALIDARG);
}

TEST(VisProperties, ResetAnswersFalseWhenNothingRemains) {
  auto object = QORMake<TestVisualObject>();
  auto properties = As<QORIVisProperties>(object);
  QORVisPropertiesValues values;
  values.SetColor(1, 1, 1);
  values.SetShow(QORNoShowAttr);
  // The set holds both colour and show, but each call keeps only the property it names. The mesh
  // therefore gets no show value and the global type no colour.
  properties->SetPropertiesAtt(values, QORVPColor, QORVPMesh);
  properties->SetPropertiesAtt(values, QORVPShow, QORVPGlobalType);
  // S_OK says that other values remain, here the show value. The next reset takes that last one
  // and answers S_FALSE, which is no failure.
  EXPECT_EQ(properties->ResetPropertiesAtt(QORVPColor, QORVPMesh), S_OK);
  EXPECT_EQ(properties->ResetPropertiesAtt(QORVPShow, QORVPGlobalType), S_FALSE);
  QORVisPropertiesValues read;
  EXPECT_EQ(properties->GetPropertiesAtt(read, QORVPAllPropertyType, QORVPGlobalType), E_FAIL);
}

TEST(VisProperties, ThePathOfAnObjectWithoutPathAccessIsTheObject) {
  auto object = QORMake<TestVisualObject>();
  QORPathElement_var path;
  // The call makes the path itself; the handle passed in is empty.
  ASSERT_EQ(As<QORIVisProperties>(object)->GetPath(path), S_OK);
  EXPECT_EQ(path->GetSize(), 1);
  EXPECT_EQ(path->GetLeaf(), object);
}

TEST(Views, TheCurrentViewIsTheDefault3DViewUntilSet) {
  EXPECT_EQ(QORGetCurrentViewName(), QORUnicodeString(L"MfDefault3DView"));
  QORSetCurrentViewName(MfUnfoldedView);
  EXPECT_EQ(QORGetCurrentViewName(), MfUnfoldedView);
  // The current view name outlives the test, so setting the empty name, which brings back the
  // default, also leaves later tests their expected start.
  QORSetCurrentViewName(L"");
  EXPECT_EQ(QORGetCurrentViewName(), MfDefault3DView);
}

}  // namespace

namespace {

/// The values of every kind that the graphic properties keep, on two geometry types.
void GiveEveryKind(QORIVisProperties& properties) {
  // Every value differs from zero, so one lost in storage cannot pass for a default. An assertion
  // failing in here ends only this helper, not the test that called it.
  QORVisPropertiesValues mesh;
  // The fourth argument marks the colour as inherited, which the reading test checks through
  // ColorInherited.
  mesh.SetColor(200, 10, 20, 1);
  mesh.SetOpacity(128);
  ASSERT_EQ(properties.SetPropertiesAtt(mesh, QORVPAllPropertyType, QORVPMesh), S_OK);
  QORVisPropertiesValues global;
  global.SetShow(QORNoShowAttr);
  global.SetPick(QORNoPickAttr);
  // A negative layer shows whether the sign survives being stored as bytes.
  global.SetLayer(-3);
  global.SetSymbolType(4);
  global.SetLineType(2);
  global.SetWidth(5);
  global.SetInheritance(1);
  global.SetRenderingStyle(8);
  ASSERT_EQ(properties.SetPropertiesAtt(global, QORVPAllPropertyType, QORVPGlobalType), S_OK);
}

// Drops the result code on purpose: where nothing is found the set stays empty, and that is what
// the damage test looks for.
QORVisPropertiesValues Read(QORIVisProperties& properties, QORVisGeomType geometry) {
  QORVisPropertiesValues values;
  properties.GetPropertiesAtt(values, QORVPAllPropertyType, geometry);
  return values;
}

}  // namespace

TEST(VisPropertiesOfAFeature, AreKeptInTheFeaturesPersistentPropertyAndReadBackWhole) {
  const auto feature = QORMake<QORSpecObject>();
  const auto properties = As<QORIVisProperties>(feature);
  ASSERT_TRUE(properties);
  GiveEveryKind(*properties);
  QORPropertyValue stored;
  ASSERT_EQ(feature->GetProperty("VisProperties", stored), S_OK);
  // The property can hold several kinds of value. The damage test takes the bytes out of it, so
  // their kind matters.
  ASSERT_TRUE(std::holds_alternative<std::vector<std::uint8_t>>(stored));

  // What a saved feature holds is what a feature opened again reads.
  const auto opened = QORMake<QORSpecObject>();
  ASSERT_EQ(opened->SetProperty("VisProperties", stored), S_OK);
  const auto reopened = As<QORIVisProperties>(opened);
  // Both geometry types travel in the one property and must come back separately.
  EXPECT_TRUE(Read(*reopened, QORVPMesh) == Read(*properties, QORVPMesh));
  EXPECT_TRUE(Read(*reopened, QORVPGlobalType) == Read(*properties, QORVPGlobalType));
  EXPECT_EQ(Read(*reopened, QORVPMesh).ColorInherited(), 1);
  EXPECT_EQ(reopened->IsGeomTypeDefined(QORVPEdge), S_FALSE);

  // Resetting every value takes the property away.
  EXPECT_EQ(reopened->ResetPropertiesAtt(QORVPAllPropertyType, QORVPMesh), S_OK);
  // The last reset leaves no values at all, which S_FALSE reports, and the feature then drops the
  // property instead of keeping an empty one.
  EXPECT_EQ(reopened->ResetPropertiesAtt(QORVPAllPropertyType, QORVPGlobalType), S_FALSE);
  EXPECT_EQ(opened->HasProperty("VisProperties"), 0);
}

TEST(VisPropertiesOfAFeature, DamagedStoredValuesGiveNoneRatherThanSome) {
  const auto feature = QORMake<QORSpecObject>();
  GiveEveryKind(*As<QORIVisProperties>(feature));
  QORPropertyValue stored;
  ASSERT_EQ(feature->GetProperty("VisProperties", stored), S_OK);
  const auto whole = std::get<std::vector<std::uint8_t>>(stored);
  // Changes nothing but the first byte, so a refusal can only come from that byte.
  const auto versioned = [&] {
    auto bytes = whole;
    bytes[0] = 2;
    return bytes;
  }();
  // Three kinds of damage: the last byte cut off, a first byte of 2, and no bytes at all.
  for (const std::vector<std::uint8_t>& damaged :
       {std::vector<std::uint8_t>(whole.begin(), whole.end() - 1), versioned, std::vector<std::uint8_t>{}}) {
    const auto opened = QORMake<QORSpecObject>();
    // The feature accepts any bytes as a property. The damage shows only when the graphic
    // properties are read.
    ASSERT_EQ(opened->SetProperty("VisProperties", damaged), S_OK);
    const auto properties = As<QORIVisProperties>(opened);
    // Both geometry types must be empty: values that lie before the damage are not to be used
    // either. The byte count in the message tells which case failed.
    EXPECT_TRUE(Read(*properties, QORVPMesh).IsEmpty()) << damaged.size();
    EXPECT_TRUE(Read(*properties, QORVPGlobalType).IsEmpty()) << damaged.size();
  }
}
