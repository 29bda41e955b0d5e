// The refresh of pasted features: a form feature takes the sketch that the paste gives it, the old sketch goes
// and its own sketch moves back by the offsets it keeps; the parameters of a pasted feature are restored.

#include <gtest/gtest.h>

#include <set>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Knowledge/QORIParmRestore.h"
#include "Host/Modeler/CopyPaste/QORIMechanicalCCP.h"
#include "Host/Modeler/CopyPaste/QORIPrtContCCPManagement.h"
#include "Host/Modeler/Part/QORIPrtManagement.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/UserFeatures/QORUserFeatureInstanceExt.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIGraphicProperties.h"
#include "Host/Visualization/QORViewer.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "Workbench/Features/WbNames.h"

namespace {

QORISpecObject_var ProfileOf(const QORISpecObject_var& pad) {
  const auto access = As<QORISpecAttrAccess>(pad);
  return access->GetSpecObject(access->GetAttrKey(Workbench::kProfile));
}

/// A pad whose copy takes its profile along, as a form feature's does.
class ProfileTakingCCP : public QORIMechanicalCCP {
  QOR_CLASS(ProfileTakingCCP);

 public:
  QORListValQORISpecObject_var GiveMeYourFavoriteSpecifications() override {
    QORListValQORISpecObject_var favourites;
    if (const QORISpecObject_var profile = ProfileOf(As<QORISpecObject>(Identity()))) favourites.Append(profile);
    return favourites;
  }
  int IsElementValidForPaste(const QORPathElement_var&) override { return 1; }
  QORMathPoint GetAnchorPoint() override { return {}; }
  QORMathDirection GetReferenceNormal() override { return {}; }
  int CanBeDeleted(const QORListValQORISpecObject_var&) override { return 1; }
  int CanBeCopied() override { return 1; }
  int CanBePatterned() override { return 1; }
};

/// The objects whose parameters were restored.
std::set<QORBaseUnknown*> restored;

class RecordedRestore : public QORIParmRestore {
  QOR_CLASS(RecordedRestore);

 public:
  HRESULT Restore() override {
    restored.insert(Identity());
    return S_OK;
  }
};

}  // namespace

QOR_DECLARE_STARTUPS(PasteRefreshTests, {"PasteRefreshPad", "", "", Workbench::kPadType, {}},
                     {"PasteRefreshParameter", "", "", MfMechanicalFeature, {}});
QOR_REGISTER(ProfileTakingCCP).Kind(2).Extends("PasteRefreshPad").Answers<QORIMechanicalCCP>();
QOR_REGISTER(RecordedRestore).Kind(2).Extends("PasteRefreshParameter").Answers<QORIParmRestore>();

namespace {

class PasteRefresh : public ::testing::Test {
 protected:
  void SetUp() override {
    oldSketch = part.NewSketch(Workbench::Rectangle(100, 50)).Spec();
    pad = part.Pad(Workbench::Sketch(oldSketch), 20).Spec();
    newSketch = part.NewSketch(Workbench::Rectangle(10, 10)).Spec();
    part.Update();
  }
  QORIPrtContCCPManagement_var Management() const {
    return As<QORIPrtContCCPManagement>(part.PartFeature()->GetFeatContainer());
  }

  Workbench::Part part;
  QORISpecObject_var oldSketch, pad, newSketch;
};

TEST_F(PasteRefresh, AFormFeatureTakesTheNewSketchAndTheOldOneGoes) {
  const std::string oldName = oldSketch->GetName().ConvertToChar();
  // Being the part's current feature is no use of the sketch that would keep it.
  As<QORIPrtManagement>(part.PartFeature())->SetCurrentFeature(oldSketch);
  ASSERT_EQ(As<QORIPrtPart>(part.PartFeature())->GetCurrentFeature(), oldSketch);
  Management()->SwapSketchAfterPaste(pad, newSketch, oldSketch);

  EXPECT_EQ(ProfileOf(pad), newSketch);
  EXPECT_FALSE(part.Find(oldName)) << "the old sketch is cut";
  part.Update();
  EXPECT_NEAR(part.Volume(), 10.0 * 10.0 * 20.0, 1e-6);
}

TEST_F(PasteRefresh, TheNewSketchIsShownAndTheViewIsToldItIsShown) {
  ASSERT_EQ(As<QORIGraphicProperties>(newSketch)->SetShowAttr(QORNoShowAttr), S_OK);
  const auto viewer = QORMake<QORViewer>();
  ASSERT_EQ(viewer->Watch(newSketch.Get()), S_OK);
  Management()->SwapSketchAfterPaste(pad, newSketch, oldSketch);

  EXPECT_EQ(As<QORIGraphicProperties>(newSketch)->GetShowAttr(), QORShowAttr);
  EXPECT_EQ(viewer->Count("QORModifyShowAttribut", newSketch.Get()), 1);
  EXPECT_TRUE(viewer->IsShown(newSketch.Get())) << "the view shows what the properties hold";
}

TEST_F(PasteRefresh, AFeatureOutsideTheFormFeatureKeepsTheOldSketchWhichStays) {
  const std::string oldName = oldSketch->GetName().ConvertToChar();
  const QORISpecObject_var other = part.Pad(Workbench::Sketch(oldSketch), 5).Spec();
  Management()->SwapSketchAfterPaste(pad, newSketch, oldSketch);
  EXPECT_EQ(ProfileOf(pad), newSketch);
  EXPECT_EQ(ProfileOf(other), oldSketch);
  EXPECT_TRUE(part.Find(oldName)) << "still used, the old sketch is not cut";
  part.Update();
  // The small pad stands on the large one's corner: their union.
  EXPECT_NEAR(part.Volume(), 100.0 * 50.0 * 5.0 + 10.0 * 10.0 * 15.0, 1e-6);
}

TEST_F(PasteRefresh, NoSwapForTheSameSketchOrAnOldObjectThatIsNoSketch) {
  Management()->SwapSketchAfterPaste(pad, oldSketch, oldSketch);
  EXPECT_EQ(ProfileOf(pad), oldSketch);
  const QORISpecObject_var notASketch = part.Point({1, 2, 3}).Spec();
  Management()->SwapSketchAfterPaste(pad, newSketch, notASketch);
  EXPECT_EQ(ProfileOf(pad), oldSketch);
  EXPECT_TRUE(part.Find(notASketch->GetName().ConvertToChar()));
}

TEST_F(PasteRefresh, AFormFeatureWithoutOffsetsKeepsItsSketchInPlaceInThePart) {
  Management()->RefreshFormFeatureAfterPaste(pad, QORISpecObject_var());
  EXPECT_EQ(ProfileOf(pad), oldSketch);
  part.Update();
  EXPECT_NEAR(part.Volume(), 100.0 * 50.0 * 20.0, 1e-6);
}

/// A pad that keeps its profile under itself, with the offsets its copy moved the profile by.
class FormFeatureRefresh : public PasteRefresh {
 protected:
  QORISpecObject_var FormWithOwnSketch(double horizontal, double vertical) {
    const QORISpecObject_var sketch = part.NewSketch(Workbench::Rectangle(10, 10)).Spec();
    const QORISpecObject_var form = part.Pad("PasteRefreshPad", Workbench::Sketch(sketch), 20).Spec();
    As<QORIDescendants>(form)->Append(sketch);
    form->AddAttribute("_TmpTransfo", QORAttr::List, QORAttr::Double, QORAttr::Neutral);
    const auto access = As<QORISpecAttrAccess>(form);
    access->SetListOfDoubles(access->GetAttrKey("_TmpTransfo"), QORRawColldouble{horizontal, vertical});
    return form;
  }
  static QORMathPoint OriginOf(const QORISpecObject_var& sketch) {
    QORMathPoint origin;
    QORMathDirection horizontal, vertical;
    As<QORISketch>(sketch)->GetAbsolutePosition(origin, horizontal, vertical);
    return origin;
  }
};

TEST_F(FormFeatureRefresh, TheSketchMovesBackByTheOffsetsAlongItsOwnDirections) {
  const QORISpecObject_var form = FormWithOwnSketch(10, 0);
  const QORISpecObject_var sketch = ProfileOf(form);
  const QORMathPoint before = OriginOf(sketch);
  Management()->RefreshFormFeatureAfterPaste(form, QORISpecObject_var());
  const QORMathPoint after = OriginOf(sketch);
  EXPECT_NEAR(after.GetX() - before.GetX(), -10, 1e-9) << "against the sketch's horizontal direction";
  EXPECT_NEAR(after.GetY() - before.GetY(), 0, 1e-9);
  EXPECT_NEAR(after.GetZ() - before.GetZ(), 0, 1e-9);
  EXPECT_EQ(ProfileOf(form), sketch);
}

TEST_F(FormFeatureRefresh, OffsetsWithoutTheirSecondValueLeaveTheSketchInPlace) {
  const QORISpecObject_var form = FormWithOwnSketch(10, 0);
  const auto access = As<QORISpecAttrAccess>(form);
  access->SetListOfDoubles(access->GetAttrKey("_TmpTransfo"), QORRawColldouble{10});
  const QORISpecObject_var sketch = ProfileOf(form);
  const QORMathPoint before = OriginOf(sketch);
  EXPECT_NO_THROW(Management()->RefreshFormFeatureAfterPaste(form, QORISpecObject_var()));
  EXPECT_NEAR(OriginOf(sketch).DistanceTo(before), 0, 1e-9);
}

TEST_F(FormFeatureRefresh, ANewSketchReplacesTheFormFeaturesOwnOne) {
  const QORISpecObject_var form = FormWithOwnSketch(0, 5);
  const QORISpecObject_var own = ProfileOf(form);
  const QORMathPoint before = OriginOf(own);
  Management()->RefreshFormFeatureAfterPaste(form, newSketch);
  EXPECT_EQ(ProfileOf(form), newSketch);
  EXPECT_NEAR(OriginOf(own).GetY() - before.GetY(), -5, 1e-9) << "moved back before the swap";
}

TEST_F(PasteRefresh, ParametersAreRestoredUnderTheFeatureAndAmongAUserFeaturesMembers) {
  const auto parameter = [this](const wchar_t* name) {
    const QORIContainer_var container = part.PartFeature()->GetFeatContainer();
    const QORISpecObject_var startUp =
        FindStartUp(QORISpecObject::InterfaceName(), "PasteRefreshParameter", "PasteRefreshParameter", container);
    return startUp ? startUp->Instanciate(name, container, 0) : QORISpecObject_var();
  };
  const QORISpecObject_var inside = parameter(L"Inside");
  ASSERT_TRUE(inside);
  As<QORIDescendants>(pad)->Append(inside);
  restored.clear();
  Management()->RestoreParametersAfterPaste(pad);
  EXPECT_EQ(restored, std::set<QORBaseUnknown*>{inside->Identity()});

  // The user feature's member lies in its specification, outside the instance's own tree.
  const QORISpecObject_var instance = part.PadUserFeature(Workbench::Sketch(newSketch), 5).Spec();
  const QORISpecObject_var member = parameter(L"Member");
  const auto members = As<QORISpecAttrAccess>(QORUserFeatureInstanceExt::Specification(instance));
  ASSERT_TRUE(members);
  ASSERT_EQ(members->SetSpecObject(members->GetAttrKey(MaUdfMembers), member.Get(), 0), S_OK);
  restored.clear();
  Management()->RestoreParametersAfterPaste(instance);
  EXPECT_EQ(restored, std::set<QORBaseUnknown*>{member->Identity()});
}

}  // namespace
