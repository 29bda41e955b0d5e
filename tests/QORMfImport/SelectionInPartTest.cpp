// Selections made in the part itself, checked against the destination's place in the part's order, and the
// featurization of a selected sub-element, on workbench parts.

#include <gtest/gtest.h>

#include <string>

#include "Host/Features/QORIAlias.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Modeler/QORIBRepAccess.h"
#include "Host/Modeler/QORIMfBRep.h"
#include "Host/Modeler/QORIPrtPart.h"
#include "Host/Modeler/QORMfFeaturizeModes.h"
#include "Host/Product/QORProduct.h"
#include "Kivaform/QORMfImport/QORMfSpecImportManager.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"

namespace {

QORPathElement_var PathOf(std::initializer_list<QORBaseUnknown*> objects) {
  auto path = QORMake<QORPathElement>();
  for (QORBaseUnknown* object : objects)
    if (object) path->AddChildElement(object);
  return path;
}

std::wstring AliasOf(const Workbench::Feature& feature) { return As<QORIAlias>(feature.Spec())->GetAlias().Str(); }

/// A part with two pads, the first one current.
struct InPart : ::testing::Test {
  Workbench::Part part, other;
  Workbench::Feature first = part.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Feature second = part.Pad(Workbench::Rectangle(10, 10), 40);

  void SetUp() override {
    part.Update();
    other.Update();
  }
  QORISpecImportManager_var Manager() const { return As<QORISpecImportManager>(part.PartFeature()); }
  QORMfSpecImportManager* Implementation() const { return dynamic_cast<QORMfSpecImportManager*>(Manager().Get()); }
  QORPathElement_var Selecting(const Workbench::Feature& feature) const {
    return PathOf({part.PartFeature().Get(), feature.Spec().Get()});
  }
  QORPathElement_var PartPath() const { return PathOf({part.PartFeature().Get()}); }
  void MakeCurrent(const Workbench::Feature& feature) const {
    As<QORIPrtPart>(part.PartFeature())->SetCurrentFeature(feature.Spec());
  }
};

TEST_F(InPart, ASelectionOfAnotherPartIsAcceptedAsItIs) {
  const auto selection = PathOf({other.PartFeature().Get(), other.Line({0, 0, 0}, {1, 0, 0}).Spec().Get()});
  QORPathElement_var result;
  QORUnicodeString message;
  EXPECT_EQ(Manager()->CheckSelectionInPart(selection.Get(), nullptr, nullptr, PartPath().Get(), result, message),
            S_OK);
  EXPECT_EQ(result, selection);
  EXPECT_EQ(Manager()->CheckSelectionInPart(nullptr, nullptr, nullptr, PartPath().Get(), result, message), E_FAIL);
}

TEST_F(InPart, AFeatureAfterTheCurrentOneIsRefusedNamingTheTarget) {
  QORScopedLevel noSelectSetting("IRD_SELECT_SETTING", 0);
  MakeCurrent(first);
  QORPathElement_var result;
  QORUnicodeString message;
  EXPECT_EQ(
      Manager()->CheckSelectionInPart(Selecting(second).Get(), nullptr, nullptr, PartPath().Get(), result, message), 1);
  EXPECT_FALSE(result);
  EXPECT_EQ(std::wstring(message.Str()),
            L"The selected geometry comes after " + AliasOf(first) + L" and cannot be used there.");

  EXPECT_EQ(
      Manager()->CheckSelectionInPart(Selecting(first).Get(), nullptr, nullptr, PartPath().Get(), result, message),
      S_OK)
      << "the current feature itself";
  EXPECT_TRUE(result);
}

TEST_F(InPart, InsideAnOrderedBodyTheInPartSelectionSettingAcceptsAtOnce) {
  MakeCurrent(first);
  QORPathElement_var result;
  QORUnicodeString message;
  EXPECT_EQ(
      Manager()->CheckSelectionInPart(Selecting(second).Get(), nullptr, nullptr, PartPath().Get(), result, message),
      S_OK);
  EXPECT_EQ(result->GetLeaf(), second.Spec());
}

TEST_F(InPart, AFeaturizedSelectionIsItsFeatureOrTheFeatureMadeFromItsSubElement) {
  QORUnicodeString message;
  const auto ofFeature = Selecting(first);
  EXPECT_EQ(Implementation()->FeaturizeSelection(ofFeature.Get(), MfFunctionalFeaturization, 0, message, {}, {}),
            ofFeature)
      << "a feature needs no featurization";

  QORScopedLevel classic("IRD_CONTRACT_FEATURE_BREP", 0);
  const Workbench::Element top = first.FaceAt({50, 25, 20});
  const QORBaseUnknown_var face(
      QORBRepDecode(As<QORCell>(top.cell), QORMfGNServices::GetScope(top.feature, nullptr, 0)).Get());
  ASSERT_TRUE(face);
  const auto ofFace = PathOf({part.PartFeature().Get(), first.Spec().Get(), face.Get()});
  const QORPathElement_var made =
      Implementation()->FeaturizeSelection(ofFace.Get(), MfNoFeaturization | MfPermanentBody, 0, message, {}, {});
  ASSERT_TRUE(made) << std::wstring(message.Str());
  const auto brep = As<QORIMfBRep>(made->GetLeaf());
  ASSERT_TRUE(brep);
  EXPECT_EQ(brep->GetBRepBuildType(), MfTemporaryBodyType) << "no featurization makes a temporary body only";
}

TEST_F(InPart, ASelectionThatCannotBeFeaturizedGivesNothingAndTheMessageBang) {
  const auto product = QORMake<QORProduct>(QORUnicodeString(L"P"), nullptr, 0);
  const auto path = PathOf({part.PartFeature().Get(), product.Get()});
  QORUnicodeString message;
  EXPECT_FALSE(Implementation()->FeaturizeSelection(path.Get(), MfFunctionalFeaturization, 0, message, {}, {}));
  EXPECT_EQ(std::wstring(message.Str()), L"!");
  EXPECT_FALSE(Implementation()->FeaturizeSelection(nullptr, MfFunctionalFeaturization, 0, {}, {}));
}

}  // namespace

namespace {

TEST(InPartOrder, GeometryAbsorbedBeforeTheDestinationIsRefusedNamingTheAbsorbingFeature) {
  QORScopedLevel noSelectSetting("IRD_SELECT_SETTING", 0);
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto boss = part.Pad(Workbench::Rectangle(10, 10), 40);
  const auto last = part.Pad(Workbench::Rectangle(5, 5), 60);
  part.Update();
  const auto manager = As<QORISpecImportManager>(part.PartFeature());
  const auto selection = PathOf({part.PartFeature().Get(), pad.Spec().Get()});
  QORPathElement_var result;
  QORUnicodeString message;
  const auto atLast = PathOf({part.PartFeature().Get(), last.Spec().Get()});
  EXPECT_EQ(manager->CheckSelectionInPart(selection.Get(), nullptr, nullptr, atLast.Get(), result, message), 1);
  EXPECT_EQ(std::wstring(message.Str()),
            L"The selected geometry is not shown at this place: " + AliasOf(boss) + L" absorbs it before.");
  EXPECT_FALSE(result);
  const auto atBoss = PathOf({part.PartFeature().Get(), boss.Spec().Get()});
  EXPECT_EQ(manager->CheckSelectionInPart(selection.Get(), nullptr, nullptr, atBoss.Get(), result, message), S_OK)
      << "at the place of the feature that absorbs it";
}

}  // namespace
