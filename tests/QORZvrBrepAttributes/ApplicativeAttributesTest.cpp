// Applicative attributes and legacy colours on the faces of a real pad: written, read back, kept through an
// update that grows the pad, removed; a colour feature whose face is gone is cleaned by the update; and the
// attribute errors as callers receive them.

#include <gtest/gtest.h>

#include "Host/Documents/QORContainer.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Knowledge/QORIKnqParmFactory.h"
#include "Host/Modeler/Colors/QORIZviFtrBRepManagerForZVD.h"
#include "Host/Naming/QORBrpBucketTable.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrApplicativeAttributes.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepAttributeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBrepAttributesError.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"

namespace {

// This point lies on the face x = 0 at half the height of 20. It is still on that face when the
// pad grows to 30, whereas the top has to be looked up at its new height.
const QORMathPoint kSide{0, 25, 10};
// The point (10, 10) lies outside the pocket that some tests cut between (40, 20) and (60, 30), so
// it finds the top face with or without the pocket.
QORMathPoint Top(double height) { return {10, 10, height}; }

QORIKnqParmFactory_var Volatile() { return QORParmDictionary::GetVolatileFactory(); }
QORBaseUnknown_var Text(const char* value) { return Volatile()->CreateString(L"", QORUnicodeString(value)); }
QORBaseUnknown_var Integer(std::int64_t value) { return Volatile()->CreateInteger(L"", value); }
QORBaseUnknown_var Real(double value) { return Volatile()->CreateReal(L"", value); }

/// The descendants of a feature that carry the property.
QORListValQORISpecObject_var BRepFeaturesOf(const Workbench::Feature& feature, const char* key) {
  QORListValQORISpecObject_var found;
  // Attribute features and colour features are both children of this type; the property key tells
  // them apart.
  for (const QORISpecObject_var& brep : As<QORIDescendants>(feature.Spec())->GetAllChildren("QORIMfBRep"))
    if (As<QORIProperty>(brep)->HasProperty(key)) found.Append(brep);
  return found;
}

/// "name=value" for each attribute read back.
std::vector<std::string> Shown(const QORListValQORUnicodeString& names, const QORListValQORBaseUnknown_var& values) {
  std::vector<std::string> shown;
  // Stops at the shorter list, so a name without a value shows up as a missing entry in the
  // comparison.
  for (int position = 1; position <= names.Size() && position <= values.Size(); ++position)
    shown.push_back(names[position].ConvertToChar() + "=" + As<QORIKnqParm>(values[position])->Show().ConvertToChar());
  return shown;
}

// Each test gets its own pad, spanning 0 to 100 in x, 0 to 50 in y and 0 to 20 in z. The helpers
// turn points into faces and plain vectors into the arrays that the services take.
class AttributesOnAPad : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
  }
  // Finds the cell at the point in the feature's result and decodes it, within the scope of that
  // feature, into the object the services accept. The tests call it again after an update instead
  // of keeping an earlier face.
  QORBaseUnknown_var FaceOf(const Workbench::Feature& feature, const QORMathPoint& point) {
    QORBrpScope* scope = QORMfGNServices::GetScope(feature.Spec(), nullptr, 0);
    return QORBRepDecode(As<QORCell>(feature.FaceAt(point).cell), scope);
  }
  /// Reads the attributes of the faces: the result and, per face, what was found.
  HRESULT Read(const QORListValQORBaseUnknown_var& faces, std::vector<std::vector<std::string>>& shown) {
    // The service gets bare arrays without a length, so there must be one slot for each face.
    // These arrays count from 0, while the host's lists count from 1.
    std::vector<QORListValQORUnicodeString> names(faces.Size());
    std::vector<QORListValQORBaseUnknown_var> values(faces.Size());
    const HRESULT result = QORZvrApplicativeAttributes::GetAttributesOnFaces(faces, names.data(), values.data());
    // Emptied first, so one vector can be used for several reads in a test.
    shown.clear();
    for (int face = 0; face < faces.Size(); ++face) shown.push_back(Shown(names[face], values[face]));
    return result;
  }
  /// Writes one list of names and values on each face.
  HRESULT Write(const QORListValQORBaseUnknown_var& faces, std::vector<QORListValQORUnicodeString> names,
                std::vector<QORListValQORBaseUnknown_var> values, QORRawCollint& failed) {
    std::vector<QORListValQORUnicodeString*> namePointers;
    std::vector<QORListValQORBaseUnknown_var*> valuePointers;
    // The pointers refer to this function's own copies, which are complete before the first
    // address is taken and live until the call returns. Whatever the service changes in them does
    // not reach the test.
    for (auto& list : names) namePointers.push_back(&list);
    for (auto& list : values) valuePointers.push_back(&list);
    return QORZvrApplicativeAttributes::SetAttributesOnFaces(faces, namePointers.data(), valuePointers.data(), failed);
  }

  Workbench::Part part;
  Workbench::Feature pad;
};

}  // namespace

TEST_F(AttributesOnAPad, AttributesWrittenOnFacesAreReadBackAndKeptThroughAnUpdateThatGrowsThePad) {
  QORRawCollint failed;
  // The lists differ in length from face to face: two attributes for the top, one for the side.
  ASSERT_EQ(Write({FaceOf(pad, Top(20)), FaceOf(pad, kSide)}, {{L"Material", L"Count"}, {L"Weight"}},
                  {{Text("Steel"), Integer(3)}, {Real(2.5)}}, failed),
            S_OK);
  EXPECT_TRUE(failed.IsEmpty());
  ASSERT_EQ(BRepFeaturesOf(pad, "FeatureForAttributes").Size(), 2) << "one attribute feature a face, under the pad";

  std::vector<std::vector<std::string>> shown;
  ASSERT_EQ(Read({FaceOf(pad, Top(20)), FaceOf(pad, kSide)}, shown), S_OK);
  EXPECT_EQ(shown[0], (std::vector<std::string>{"Material=Steel", "Count=3"}));
  EXPECT_EQ(shown[1], (std::vector<std::string>{"Weight=2.5"}));

  // An attribute written again changes its value; a new one is appended to the names.
  ASSERT_EQ(Write({FaceOf(pad, Top(20))}, {{L"Count", L"Finish"}}, {{Integer(4), Text("Matt")}}, failed), S_OK);
  ASSERT_EQ(Read({FaceOf(pad, Top(20))}, shown), S_OK);
  // Count keeps its second place with the new value 4, and Finish comes third.
  EXPECT_EQ(shown[0], (std::vector<std::string>{"Material=Steel", "Count=4", "Finish=Matt"}));

  pad.SetLength(30);
  part.Update();
  ASSERT_EQ(BRepFeaturesOf(pad, "FeatureForAttributes").Size(), 2) << "the update's clean keeps both";
  // Two of the three faces have attributes, which makes this a partial result. A read in which no
  // face has any gives E_FAIL instead.
  ASSERT_EQ(Read({FaceOf(pad, Top(30)), FaceOf(pad, kSide), FaceOf(pad, {50, 0, 10})}, shown), S_FALSE)
      << "the front face holds none";
  EXPECT_EQ(shown[0], (std::vector<std::string>{"Material=Steel", "Count=4", "Finish=Matt"}));
  EXPECT_EQ(shown[1], (std::vector<std::string>{"Weight=2.5"}));
  EXPECT_TRUE(shown[2].empty());
}

TEST_F(AttributesOnAPad, ValuesOfAnotherKindOrListsThatDoNotMatchAreRefused) {
  QORRawCollint failed;
  const QORListValQORBaseUnknown_var top{FaceOf(pad, Top(20))};
  const QORBaseUnknown_var length = Volatile()->CreateLength(L"", 12);
  EXPECT_EQ(Write(top, {{L"Depth"}}, {{length}}, failed), S_FALSE) << "a length is no string, integer or real";
  // Failed faces are reported by position counted from 1, so the only face of the list is 1.
  EXPECT_EQ(failed, QORRawCollint{1});
  const QORListValQORISpecObject_var made = BRepFeaturesOf(pad, "FeatureForAttributes");
  // The refused write has still made the attribute feature, so its list of names can be looked at.
  ASSERT_EQ(made.Size(), 1);
  const auto access = As<QORISpecAttrAccess>(made[1]);
  EXPECT_TRUE(access->GetListOfStrings(access->GetAttrKey("ZNDMfAttributesList")).IsEmpty())
      << "nothing is written back to the names";

  // Two names against one value is a fault of the call and gives E_INVALIDARG, unlike a value of
  // the wrong kind, which gives S_FALSE and a position in the failed list.
  EXPECT_EQ(Write(top, {{L"A", L"B"}}, {{Integer(1)}}, failed), E_INVALIDARG);
  QORListValQORUnicodeString names{L"A"};
  QORListValQORUnicodeString* namePointer = &names;
  // Called directly, because Write builds both arrays itself and could not leave out the values
  // here.
  EXPECT_EQ(QORZvrApplicativeAttributes::SetAttributesOnFaces(top, &namePointer, nullptr, failed), E_INVALIDARG);
  EXPECT_EQ(
      QORZvrApplicativeAttributes::SetAttributesOnFaces(QORListValQORBaseUnknown_var(), &namePointer, nullptr, failed),
      E_INVALIDARG);
  EXPECT_EQ(QORZvrApplicativeAttributes::SetColorsOnFaces(top, {255, 0}, {0, 0}, {0, 0}, failed), E_INVALIDARG)
      << "two colours for one face";
  QORListValQORUnicodeString readNames;
  QORListValQORBaseUnknown_var readValues;
  EXPECT_EQ(QORZvrApplicativeAttributes::GetAttributesOnFaces(top, nullptr, &readValues), E_INVALIDARG);
  EXPECT_EQ(QORZvrApplicativeAttributes::GetAttributesOnFaces(QORListValQORBaseUnknown_var(), &readNames, &readValues),
            E_INVALIDARG);
}

TEST_F(AttributesOnAPad, TheAttributeFeaturesOwnAttributesAndHalfValidListsAreNotWritten) {
  QORRawCollint failed;
  const QORListValQORBaseUnknown_var top{FaceOf(pad, Top(20))};
  // A valid write comes first, so that the feature and its list of names exist before the refused
  // ones.
  ASSERT_EQ(Write(top, {{L"Material"}}, {{Text("Steel")}}, failed), S_OK);
  const QORListValQORISpecObject_var made = BRepFeaturesOf(pad, "FeatureForAttributes");
  ASSERT_EQ(made.Size(), 1);
  const auto access = As<QORISpecAttrAccess>(made[1]);
  // Kept from before the write. The attempt uses type + 1, so a value that got through would
  // differ from this one.
  const long type = access->GetInteger(access->GetAttrKey("BRepType"));

  EXPECT_EQ(Write(top, {{L"BRepType"}}, {{Integer(type + 1)}}, failed), S_FALSE)
      << "the feature's type is none of its applicative attributes";
  EXPECT_EQ(access->GetInteger(access->GetAttrKey("BRepType")), type);

  const QORBaseUnknown_var length = Volatile()->CreateLength(L"", 12);
  // Finish alone would be accepted. Together with a refused length in second place it must not be
  // written either: the list of a face goes in as a whole or not at all.
  EXPECT_EQ(Write(top, {{L"Finish", L"Depth"}}, {{Text("Matt"), length}}, failed), S_FALSE);
  EXPECT_FALSE(made[1]->GetAttribute("Finish")) << "nothing written before the refused position";
  // The list of names has to stay in step with the attributes, so neither Finish nor Depth may
  // appear in it.
  EXPECT_EQ(access->GetListOfStrings(access->GetAttrKey("ZNDMfAttributesList")),
            QORListValQORUnicodeString{L"Material"});
}

TEST_F(AttributesOnAPad, AFailedFaceIsGivenByItsPositionInTheCallersList) {
  // The second pad covers x from 200 to 220 and so stands clear of the first. Its top is at height
  // 10, where the face is looked up below.
  const Workbench::Feature other = part.Pad(Workbench::Rectangle(200, 0, 220, 20), 10);
  part.Update();
  const QORBaseUnknown_var length = Volatile()->CreateLength(L"", 12);
  // The faces are handled grouped by owner: the pad's two faces, then the other pad's.
  QORRawCollint failed;
  ASSERT_EQ(Write({FaceOf(pad, Top(20)), FaceOf(other, {210, 10, 10}), FaceOf(pad, kSide)},
                  {{L"Material"}, {L"Depth"}, {L"Material"}}, {{Text("Steel")}, {length}, {Text("Steel")}}, failed),
            S_FALSE);
  // In the grouped order the refused face would be third. The caller passed it second, and that
  // position is the one reported.
  EXPECT_EQ(failed, QORRawCollint{2});
}

TEST_F(AttributesOnAPad, RemovedAttributesGoAndTheLastOneTakesItsFeatureAlong) {
  QORRawCollint failed;
  ASSERT_EQ(Write({FaceOf(pad, Top(20))}, {{L"Material", L"Count"}}, {{Text("Steel"), Integer(3)}}, failed), S_OK);
  const QORListValQORBaseUnknown_var faces{FaceOf(pad, Top(20)), FaceOf(pad, kSide)};
  QORListValQORUnicodeString count{L"Count"};
  QORListValQORUnicodeString* names[] = {&count, &count};
  // Count is on the top but not on the side. The call reports the miss with S_FALSE and still
  // removes what it finds, as the read below shows.
  EXPECT_EQ(QORZvrApplicativeAttributes::RemoveAttributesOnFaces(faces, names), S_FALSE)
      << "the side holds none of the names";
  std::vector<std::vector<std::string>> shown;
  ASSERT_EQ(Read({FaceOf(pad, Top(20))}, shown), S_OK);
  EXPECT_EQ(shown[0], (std::vector<std::string>{"Material=Steel"}));

  QORListValQORUnicodeString material{L"Material"};
  QORListValQORUnicodeString* last[] = {&material};
  EXPECT_EQ(QORZvrApplicativeAttributes::RemoveAttributesOnFaces({FaceOf(pad, Top(20))}, last), S_OK);
  EXPECT_TRUE(BRepFeaturesOf(pad, "FeatureForAttributes").IsEmpty()) << "its last attribute took the feature";
  // With the feature gone, the one face read has nothing to give, which counts as a failure and
  // not as a partial result.
  EXPECT_EQ(Read({FaceOf(pad, Top(20))}, shown), E_FAIL);
}

TEST_F(AttributesOnAPad, AListWithoutAnySubElementChangesNothingAndFails) {
  QORRawCollint failed;
  QORListValQORUnicodeString material{L"Material"};
  QORListValQORUnicodeString* names[] = {&material, &material};
  // One entry is null and the other is a feature, so neither is a sub-element of a shape.
  const QORListValQORBaseUnknown_var none{QORBaseUnknown_var(), QORBaseUnknown_var(pad.Spec())};
  EXPECT_EQ(QORZvrApplicativeAttributes::RemoveAttributesOnFaces(none, names), E_FAIL);
  EXPECT_EQ(QORZvrApplicativeAttributes::RemoveColorsOnFaces(none), E_FAIL);
  // Each colour list has two entries to match the two objects. Lists of another length would be
  // refused with E_INVALIDARG before the entries mattered.
  EXPECT_EQ(QORZvrApplicativeAttributes::SetColorsOnFaces(none, {255, 255}, {0, 0}, {0, 0}, failed), E_FAIL);

  // A first entry that is none takes the manager from the next one.
  ASSERT_EQ(Write({FaceOf(pad, Top(20))}, {{L"Material"}}, {{Text("Steel")}}, failed), S_OK);
  // The names go by position, so the second pointer belongs to the top face. The null entry does
  // not lower the result to S_FALSE.
  EXPECT_EQ(QORZvrApplicativeAttributes::RemoveAttributesOnFaces({QORBaseUnknown_var(), FaceOf(pad, Top(20))}, names),
            S_OK);
  EXPECT_TRUE(BRepFeaturesOf(pad, "FeatureForAttributes").IsEmpty());
}

TEST_F(AttributesOnAPad, AReadTakesItsManagerFromTheFirstEntryThatIsAFaceAndFailsWithoutAny) {
  QORRawCollint failed;
  ASSERT_EQ(Write({FaceOf(pad, Top(20))}, {{L"Material"}}, {{Text("Steel")}}, failed), S_OK);
  const QORListPtrQORIBRepAccess faces{QORIBRepAccess_var(), As<QORIBRepAccess>(FaceOf(pad, Top(20)))};
  QORListValQORUnicodeString names[2];
  QORListValQORBaseUnknown_var values[2];
  // The face is second in the list, so its attributes land at index 1 of the arrays. The skipped
  // entry leaves index 0 empty and does not count against the result.
  EXPECT_EQ(QORZvrBRepAttributeServices::GetAttributesOnFacesInternal(faces, names, values), S_OK);
  EXPECT_TRUE(names[0].IsEmpty());
  EXPECT_EQ(Shown(names[1], values[1]), std::vector<std::string>{"Material=Steel"});
  // A skipped entry is no face that was read: the one face read found nothing, so all failed.
  const QORListPtrQORIBRepAccess bare{QORIBRepAccess_var(), As<QORIBRepAccess>(FaceOf(pad, kSide))};
  QORListValQORUnicodeString bareNames[2];
  QORListValQORBaseUnknown_var bareValues[2];
  EXPECT_EQ(QORZvrBRepAttributeServices::GetAttributesOnFacesInternal(bare, bareNames, bareValues), E_FAIL);

  // Created this late so that crumbs of the reads above cannot satisfy the check below.
  QORBreadcrumbRecorder crumbs;
  const QORListPtrQORIBRepAccess none{QORIBRepAccess_var(), QORIBRepAccess_var()};
  EXPECT_EQ(QORZvrBRepAttributeServices::GetAttributesOnFacesInternal(none, names, values), E_FAIL);
  EXPECT_TRUE(crumbs.Has(200, "QORZvrBRepAttributeServices::GetAttributesOnFacesInternal"));
}

TEST_F(AttributesOnAPad, AColourSetOnAFaceLeavesTheOpacityAndIsRemovedAlone) {
  QORRawCollint failed;
  // The three lists hold one channel each, with one entry per face: red 200, green 10, blue 20.
  ASSERT_EQ(QORZvrApplicativeAttributes::SetColorsOnFaces({FaceOf(pad, Top(20))}, {200}, {10}, {20}, failed), S_OK);
  const QORListValQORISpecObject_var colours = BRepFeaturesOf(pad, "FeatureForColor");
  ASSERT_EQ(colours.Size(), 1);
  // The colour is read from the feature itself and not through the service that wrote it, which
  // makes this an independent check of what was stored.
  const auto properties = As<QORIVisProperties>(colours[1]);
  QORVisPropertiesValues values;
  ASSERT_EQ(properties->GetPropertiesAtt(values, QORVPColor, QORVPMesh), S_OK);
  unsigned int red = 0, green = 0, blue = 0;
  values.GetColor(red, green, blue);
  EXPECT_EQ((std::vector<unsigned int>{red, green, blue}), (std::vector<unsigned int>{200, 10, 20}));
  EXPECT_EQ(properties->GetPropertiesAtt(values, QORVPOpacity, QORVPMesh), E_FAIL) << "no opacity was written";

  // A second colour on the same face goes to the same feature.
  ASSERT_EQ(QORZvrApplicativeAttributes::SetColorsOnFaces({FaceOf(pad, Top(20))}, {0}, {0}, {255}, failed), S_OK);
  EXPECT_EQ(BRepFeaturesOf(pad, "FeatureForColor").Size(), 1);

  // The feature has no opacity or other property left to keep it, so removing the colour removes
  // the feature. Asking again finds a valid face without a colour, which gives S_FALSE and not an
  // error.
  EXPECT_EQ(QORZvrApplicativeAttributes::RemoveColorsOnFaces({FaceOf(pad, Top(20))}), S_OK);
  EXPECT_TRUE(BRepFeaturesOf(pad, "FeatureForColor").IsEmpty()) << "a feature left without property goes";
  EXPECT_EQ(QORZvrApplicativeAttributes::RemoveColorsOnFaces({FaceOf(pad, Top(20))}), S_FALSE) << "nothing left";
}

TEST_F(AttributesOnAPad, TheUpdateRemovesTheColourFeatureOfAFaceThatIsGone) {
  // The pocket is cut 5 deep from the top at height 20, so its floor lies at 15. That is why the
  // floor is looked up at (50, 25, 15).
  Workbench::Feature pocket =
      part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(40, 20, 60, 30)), 5);
  part.Update();
  QORRawCollint failed;
  // The two faces come from different features, so one call has to make two colour features, each
  // under the owner of its face.
  ASSERT_EQ(QORZvrApplicativeAttributes::SetColorsOnFaces({FaceOf(pocket, {50, 25, 15}), FaceOf(pad, Top(20))},
                                                          {255, 0}, {0, 255}, {0, 0}, failed),
            S_OK);
  ASSERT_EQ(BRepFeaturesOf(pocket, "FeatureForColor").Size(), 1) << "the floor's colour is the pocket's";
  ASSERT_EQ(BRepFeaturesOf(pad, "FeatureForColor").Size(), 1) << "the top's colour is the pad's";

  // With 0 as the last argument, a colour feature is removed only if its face can no longer be
  // found. Here the floor exists, so the call succeeds and removes nothing.
  EXPECT_EQ(QORZvrBRepAttributeServices::Clean_FB_on_Feature(pocket.Spec(), 0, 0), S_OK);
  EXPECT_EQ(BRepFeaturesOf(pocket, "FeatureForColor").Size(), 1) << "its floor is still there";

  // A depth of 25 exceeds the pad's height of 20. The top keeps its face, so the pad's colour has
  // to survive the same update.
  pocket.SetLength(25);
  part.Update();
  EXPECT_TRUE(BRepFeaturesOf(pocket, "FeatureForColor").IsEmpty()) << "the pocket goes through: no floor";
  EXPECT_EQ(BRepFeaturesOf(pad, "FeatureForColor").Size(), 1);

  // The top is still there, so the last argument of 1 alone makes the difference from the call on
  // the pocket.
  EXPECT_EQ(QORZvrBRepAttributeServices::Clean_FB_on_Feature(pad.Spec(), 0, 1), S_OK);
  EXPECT_TRUE(BRepFeaturesOf(pad, "FeatureForColor").IsEmpty()) << "without check every candidate goes";
  EXPECT_EQ(QORZvrBRepAttributeServices::Clean_FB_on_Feature(QORISpecObject_var(), 0, 0), E_FAIL);
}

TEST_F(AttributesOnAPad, AColourFeatureIsFoundAtEveryDepthOfTheComponentsAndNowhereElse) {
  Workbench::Feature pocket =
      part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(40, 20, 60, 30)), 5);
  part.Update();
  const auto has = [](const QORISpecObject_var& feature) {
    return QORZvrBRepAttributeServices::Has_FB_on_Feature(feature);
  };
  // Asked before there is any colour: this shows that the later answers come from the colour and
  // not from the pocket or the body. A null feature gives false as well.
  EXPECT_FALSE(has(part.PartFeature()));
  EXPECT_FALSE(has(QORISpecObject_var()));

  QORRawCollint failed;
  ASSERT_EQ(QORZvrApplicativeAttributes::SetColorsOnFaces({FaceOf(pocket, {50, 25, 15})}, {255}, {0}, {0}, failed),
            S_OK);
  ASSERT_EQ(BRepFeaturesOf(pocket, "FeatureForColor").Size(), 1);
  EXPECT_TRUE(has(pocket.Spec())) << "a component of the feature";
  EXPECT_TRUE(has(part.MainBody())) << "a component of one of the body's features";
  EXPECT_TRUE(has(part.PartFeature())) << "below the body below the part";
  EXPECT_FALSE(has(pad.Spec())) << "the pocket only refers to the pad: none of its components is the pad's";

  // An attribute feature is asked for as a colour feature is.
  EXPECT_EQ(QORZvrApplicativeAttributes::RemoveColorsOnFaces({FaceOf(pocket, {50, 25, 15})}), S_OK);
  // Checked empty first, so that the next true answer can only come from the attribute written
  // after it.
  EXPECT_FALSE(has(part.MainBody()));
  ASSERT_EQ(Write({FaceOf(pocket, {50, 25, 15})}, {{L"Grade"}}, {{Integer(3)}}, failed), S_OK);
  EXPECT_TRUE(has(part.PartFeature()));
  EXPECT_FALSE(has(pad.Spec()));

  // The update of the part cleans what a question at the part finds.
  pocket.SetLength(25);
  part.Update();
  EXPECT_FALSE(has(part.PartFeature())) << "the pocket goes through: its floor and the floor's attributes go";
}

TEST(AttributesError, IsReportedThroughTheHostsErrorReturnWithItsKeyAndCatalog) {
  // The last error is kept by the host outside this test. It is cleared here so that an older one
  // cannot pass for the reported one, and again at the end so that later tests do not find it.
  QORError::ClearLastError();
  const QORZvrBrepAttributesError_var error =
      QORZvrBrepAttributesError::Make(QORZvrBrepAttributesError::kLinkedAttributes);
  // Report returns a failing result and also leaves the error where QORGetLastError picks it up;
  // both halves are checked.
  EXPECT_TRUE(FAILED(QORZvrBrepAttributesError::Report(error, __FILE__, __LINE__)));
  const QORError_var last = QORError::QORGetLastError();
  ASSERT_TRUE(last);
  EXPECT_STREQ(last->GetMsgId(), "AttributesERR_1011");
  EXPECT_STREQ(last->GetMsgCatalog(), "QORZvrBrepAttributesError");
  EXPECT_TRUE(last->IsAKindOf("QORError"));
  const QORError_var copy = last->CloneSelf();
  EXPECT_STREQ(copy->GetMsgId(), "AttributesERR_1011");
  // Starts at -1, so that the 0 expected below proves the call has set it.
  int rows = -1;
  const QORErrorTableRow* table = nullptr;
  copy->GetErrorTable(rows, table);
  EXPECT_EQ(rows, 0) << "every text comes from the catalog";
  QORError::ClearLastError();
}

TEST_F(AttributesOnAPad, AFeatureIsModifiedAfterAStampOnlyWhenItsTimeIsLater) {
  std::int64_t created = 0, modified = 0;
  ASSERT_EQ(pad.Spec()->GetTimeStamps(created, modified), S_OK);
  const std::int64_t time = modified;
  int first = 0, second = 0;
  // E_FAIL is the answer for "not modified". The comparison is strict: a feature with time T is
  // later than T - 1 but not later than T.
  EXPECT_EQ(QORZvrBRepAttributeServices::HasThisFeatureBrepFeatureModified(pad.Spec(), time, first, second), E_FAIL)
      << "a stamp equal to the feature's time";
  EXPECT_EQ(first + second, 0);
  // A stamp of 0 is refused as an argument and is not taken as a time before every change.
  EXPECT_EQ(QORZvrBRepAttributeServices::HasThisFeatureBrepFeatureModified(pad.Spec(), 0, first, second), E_INVALIDARG);
  ASSERT_EQ(QORZvrBRepAttributeServices::HasThisFeatureBrepFeatureModified(pad.Spec(), time - 1, first, second), S_OK);
  // The sum is checked and not the two counts, so the test leaves open how the 2 is split between
  // them.
  EXPECT_EQ(first + second, 2);

  // The pad is a solid of the body's branch; a feature already seen is not walked again.
  QORBrpBucketTable table;
  QORBrpBucketTable* seen = &table;
  // Set back to 0, so that the sum checked below comes from the branch call alone.
  first = second = 0;
  EXPECT_EQ(QORZvrBRepAttributeServices::IsMySolidBranchModified(part.MainBody(), time, seen, first, second), E_FAIL);
  EXPECT_EQ(first + second, 0);
  // The walk above has entered the features it met. Without emptying the table they would be
  // skipped, and the earlier stamp would find nothing modified.
  table.RemoveAll();
  EXPECT_EQ(QORZvrBRepAttributeServices::IsMySolidBranchModified(part.MainBody(), time - 1, seen, first, second), S_OK);
  // The same question with the table left as it is: the pad has been seen, so no modified feature
  // is found this time.
  EXPECT_EQ(QORZvrBRepAttributeServices::IsMySolidBranchModified(part.MainBody(), time - 1, seen, first, second),
            E_FAIL);
  // For a feature already in the table this function answers S_OK, where the branch walk above
  // answers E_FAIL. The two results cannot be read alike.
  EXPECT_EQ(QORZvrBRepAttributeServices::AreMyInputsModified(part.MainBody(), time - 1, seen, first, second), S_OK)
      << "a feature already seen";
  QORBrpBucketTable* none = nullptr;
  // The table is required: a null pointer is refused before the stamp plays a part.
  EXPECT_EQ(QORZvrBRepAttributeServices::AreMyInputsModified(pad.Spec(), time, none, first, second), E_INVALIDARG);
  // Emptied once more, because the pad is in the table from the walks above and its inputs would
  // not be examined.
  table.RemoveAll();
  first = second = 0;
  EXPECT_EQ(QORZvrBRepAttributeServices::AreMyInputsModified(pad.Spec(), time - 1, seen, first, second), S_OK);
  EXPECT_EQ(first + second, 2);
}

TEST_F(AttributesOnAPad, AColourReadKeepsTheCallersPositionsAndRefusesAListWithoutAnyFace) {
  ASSERT_EQ(part.Document()->AddContainer(QORMake<QORContainer>("QORSeeBodyCont")), S_OK);
  QORRawCollint failed;
  ASSERT_EQ(QORZvrApplicativeAttributes::SetColorsOnFaces({FaceOf(pad, Top(20))}, {200}, {10}, {20}, failed), S_OK);
  QORRawCollint red, green, blue, opacity;
  ASSERT_EQ(QORZvrApplicativeAttributes::GetColorsAndOpacityOnFaces({FaceOf(pad, Top(20))}, red, green, blue, opacity),
            S_OK);
  // Taken from a read of the face alone, so that the mixed read can be compared with it, opacity
  // included, without spelling out the opacity here.
  const std::vector<int> top{red[1], green[1], blue[1], opacity[1]};

  // A first entry that is no face reads as missing; the face behind it is still read.
  const QORListValQORBaseUnknown_var mixed{QORBaseUnknown_var(pad.Spec()), FaceOf(pad, Top(20))};
  EXPECT_EQ(QORZvrApplicativeAttributes::GetColorsAndOpacityOnFaces(mixed, red, green, blue, opacity), S_FALSE);
  // The lists still held one entry from the read before. Two entries now, and not three, show that
  // they are filled anew and not appended to.
  ASSERT_EQ(red.Size(), 2);
  ASSERT_EQ(opacity.Size(), 2);
  // A missing entry is marked with -1 in every list, a number that no channel from 0 to 255 can
  // have. It keeps its place, so position 2 still belongs to the second object.
  EXPECT_EQ((std::vector<int>{red[1], green[1], blue[1], opacity[1]}), (std::vector<int>{-1, -1, -1, -1}));
  EXPECT_EQ((std::vector<int>{red[2], green[2], blue[2], opacity[2]}), top);
  EXPECT_EQ((std::vector<int>{red[2], green[2], blue[2]}), (std::vector<int>{200, 10, 20}));

  const QORListPtrQORIBRepAccess accesses{QORIBRepAccess_var(), As<QORIBRepAccess>(FaceOf(pad, Top(20)))};
  // The variant for accesses follows the same rule when the entry is null and not an object of
  // another kind.
  EXPECT_EQ(QORZvrApplicativeAttributes::GetColorsOnFaces(accesses, red, green, blue), S_FALSE);
  EXPECT_EQ((std::vector<int>{red[1], red[2], green[2], blue[2]}), (std::vector<int>{-1, 200, 10, 20}));

  QORBreadcrumbRecorder crumbs;
  const QORListValQORBaseUnknown_var none{QORBaseUnknown_var(pad.Spec()), QORBaseUnknown_var()};
  // A colour read without any face is refused as an argument, while setting or removing colours on
  // such a list gives E_FAIL.
  EXPECT_EQ(QORZvrApplicativeAttributes::GetColorsAndOpacityOnFaces(none, red, green, blue, opacity), E_INVALIDARG);
  EXPECT_TRUE(crumbs.Has(200, "QORZvrApplicativeAttributes::GetColorsAndOpacityOnFaces"));
}
