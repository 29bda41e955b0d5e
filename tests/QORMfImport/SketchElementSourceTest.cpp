// The stamp an input keeps of a sketch element: the element's own plus that of the feature its sketch
// reports, one rule for the input's build, the import's synchronisation and its synchronised status; the
// reported feature is an external input of the input, declared once and withdrawn with it.

#include <gtest/gtest.h>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Frame/QORSettingRepository.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfImport/QORIMfInput.h"
#include "Kivaform/QORMfImport/QORMfInputExt.h"
#include "Kivaform/QORZvrBrepAttributes/QORMfGeomGPReportDataOnCCP.h"
#include "tests/QORMfImport/FrontFaceImport.h"

// The attribute names declared here are the ones Pointed reads and Point writes: an element leads
// to its sketch by "Sketch", and a sketch to a feature by "Reported". The support feature needs no
// attribute, since its stamp is all that counts.
QOR_DECLARE_STARTUPS(
    SketchElementSourceTests,
    {"SesElementFeature", "", "", "GeometricalData", {{"Sketch", QORAttr::Specobject, QORAttr::Neutral}}},
    {"SesSketchFeature", "", "", "MechanicalFeature", {{"Reported", QORAttr::Specobject, QORAttr::Neutral}}},
    {"SesSupportFeature", "", "", "MechanicalFeature", {}});

namespace {

// Looks the attribute's key up by name and follows it. An attribute that was not set gives an
// empty handle, which both classes below check for.
QORISpecObject_var Pointed(QORBaseUnknown* owner, const char* attribute) {
  const auto access = As<QORISpecAttrAccess>(QORBaseUnknown_var(owner));
  return access->GetSpecObject(access->GetAttrKey(attribute));
}

/// An element of the sketch its "Sketch" attribute points at.
class SesElement : public QORISketchElement {
  QOR_CLASS(SesElement);

 public:
  QORISketch_var GetSketch() override {
    // The attributes belong to the feature this class extends, so they are read through the
    // identity and not from this object.
    const QORISpecObject_var sketch = Pointed(Identity(), "Sketch");
    return sketch ? As<QORISketch>(sketch) : QORISketch_var();
  }
};

/// A sketch that reports the feature its "Reported" attribute points at.
class SesSketch : public QORISketch {
  QOR_CLASS(SesSketch);

 public:
  // The rest of the interface answers failure or an empty handle; the tests work through
  // GetReportedFeature alone.
  HRESULT GetAbsolutePosition(QORMathPoint&, QORMathDirection&, QORMathDirection&) override { return E_FAIL; }
  QORI2DAxis_var GetAxisSystem() override { return {}; }
  QORI2DLine_var GetAxisLine() override { return {}; }
  QORBaseUnknown_var GetPositioning() override { return {}; }
  // A sketch without a reported feature answers E_FAIL and leaves the handle empty; the stamp must
  // then be the element's own.
  HRESULT GetReportedFeature(QORISpecObject_var& feature) override {
    feature = Pointed(Identity(), "Reported");
    return feature ? S_OK : E_FAIL;
  }
};

// Ties the two classes to their start-ups: a feature instanciated from "SesElementFeature" answers
// as a sketch element, one from "SesSketchFeature" as a sketch.
QOR_REGISTER(SesElement).Kind(2).Extends("SesElementFeature").Answers<QORISketchElement>();
QOR_REGISTER(SesSketch).Kind(2).Extends("SesSketchFeature").Answers<QORISketch>();

struct SketchElementSource : FrontFaceImport {
  QORIContainer_var Container() { return As<QORIContainer>(source.Document()->Container("QORPrtCont")); }
  // Instanciates the start-up in the source part's container. A start-up that is not found is a
  // recorded failure and an empty handle, so callers check the result.
  QORISpecObject_var Make(const char* startUp) {
    const QORISpecObject_var found = FindStartUp("QORISpecObject", startUp, startUp, Container());
    EXPECT_TRUE(found) << startUp;
    return found ? found->Instanciate(L"", Container(), 0) : QORISpecObject_var();
  }
  // The assertion needs a void function and ends this helper only; the test itself goes on after a
  // failure here.
  static void Point(const QORISpecObject_var& owner, const char* attribute, const QORISpecObject_var& pointed) {
    const auto access = As<QORISpecAttrAccess>(owner);
    ASSERT_EQ(access->SetSpecObject(access->GetAttrKey(attribute), pointed.Get()), S_OK);
  }
  // The input is not held by the import's class but pointed at by one of its attributes, whose key
  // the key set gives.
  QORIMfInput_var Input() const {
    const auto access = As<QORISpecAttrAccess>(import);
    return As<QORIMfInput>(
        access->GetSpecObject(QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(access)));
  }
  /// A sketch element of a new sketch that reports a new feature; the feature is given back.
  QORISpecObject_var SketchElement(QORISpecObject_var& reported) {
    const QORISpecObject_var element = Make("SesElementFeature"), sketch = Make("SesSketchFeature");
    reported = Make("SesSupportFeature");
    // An empty element stands for any of the three that could not be made, so one assertion in the
    // test covers them all.
    if (!element || !sketch || !reported) return {};
    Point(element, "Sketch", sketch);
    Point(sketch, "Reported", reported);
    return element;
  }
  /// How many times the input declares the feature an external input.
  static int Declared(QORMfInputExt* input, const QORISpecObject_var& feature) {
    // Counts instead of stopping at the first match, so that a feature declared twice is noticed.
    int count = 0;
    for (const QORISpecObject_var& each : QORSpecListINExternal(input->Identity()))
      if (each == feature) ++count;
    return count;
  }
};

TEST_F(SketchElementSource, AddsTheStampOfTheFeatureItsSketchReports) {
  // Built by hand and not with SketchElement, because the first check needs a sketch that reports
  // nothing yet.
  const QORISpecObject_var element = Make("SesElementFeature"), sketch = Make("SesSketchFeature"),
                           reported = Make("SesSupportFeature");
  ASSERT_TRUE(element && sketch && reported);
  Point(element, "Sketch", sketch);
  const QORBaseUnknown_var given = element;
  EXPECT_EQ(QORMfInputExt::StampOfSource(given), element->GetUpdateStamp())
      << "a sketch that reports no feature adds nothing";

  Point(sketch, "Reported", reported);
  // The two stamps are added: an element at 5 whose sketch reports a feature at 7 would give 12.
  const auto expected = element->GetUpdateStamp() + reported->GetUpdateStamp();
  // Were the reported feature's stamp zero, the sum would equal the element's own stamp and the
  // check below would prove nothing.
  ASSERT_NE(expected, element->GetUpdateStamp());
  EXPECT_EQ(QORMfInputExt::StampOfSource(given), expected);
  ASSERT_TRUE(Input());
  EXPECT_EQ(Input()->GetSourceUpdateStamp(given), expected) << "the input keeps the same stamp";

  EXPECT_EQ(QORMfInputExt::StampOfSource(QORBaseUnknown_var()), 0);
}

TEST_F(SketchElementSource, TheFeatureItsSketchReportsIsAnExternalInputOnceUntilRemoval) {
  QORISpecObject_var reported;
  const QORISpecObject_var element = SketchElement(reported);
  ASSERT_TRUE(element);
  auto* input = dynamic_cast<QORMfInputExt*>(Input().Get());
  ASSERT_TRUE(input);
  input->ChangeSource(element);
  const auto inputFeature = As<QORISpecObject>(Input());
  // Called for its effect on the input and not for its answer: after a change of source the tests
  // run it before they read the source or the declared inputs.
  inputFeature->IsUpToDate(QORBaseUnknown_var());
  ASSERT_EQ(input->GetSource(), element);
  EXPECT_EQ(Declared(input, reported), 1);
  inputFeature->IsUpToDate(QORBaseUnknown_var());
  EXPECT_EQ(Declared(input, reported), 1) << "declared once";
  // Removing the input must take the declaration back too, or the support feature would stay an
  // input of something removed.
  input->remove(1);
  EXPECT_EQ(Declared(input, reported), 0);
}

TEST_F(SketchElementSource, AChangeOfSourceWithdrawsTheFeatureTheFormerSketchReported) {
  // Updates synchronise imports of other documents, so that what the input declares rebuilds it.
  const QORScopedSetting followed{"PartInfrastructure", "ImportUpdateStatus", 1};
  QORISpecObject_var reported, otherReported;
  const QORISpecObject_var element = SketchElement(reported), otherElement = SketchElement(otherReported);
  ASSERT_TRUE(element && otherElement);
  auto* input = dynamic_cast<QORMfInputExt*>(Input().Get());
  ASSERT_TRUE(input);
  // Kept so that the input can go back to a source that has no sketch.
  const QORISpecObject_var face = input->GetSource();
  ASSERT_TRUE(face) << "the source the import was made on";
  const auto inputFeature = As<QORISpecObject>(Input());
  input->ChangeSource(element);
  inputFeature->IsUpToDate(QORBaseUnknown_var());
  ASSERT_EQ(Declared(input, reported), 1);

  input->ChangeSource(face);
  inputFeature->IsUpToDate(QORBaseUnknown_var());
  EXPECT_EQ(Declared(input, reported), 0);
  // Brings the input up to date on the face first, so that its stamp is a firm base for the
  // comparison below.
  inputFeature->Update(QORBaseUnknown_var());
  const auto built = inputFeature->GetUpdateStamp();
  // Marking the former feature out of date forces it to rebuild and take a newer stamp. The
  // assertion after it makes sure of that; otherwise an unchanged input would prove nothing.
  reported->SetUpToDate(0);
  reported->Update(QORBaseUnknown_var());
  ASSERT_GT(reported->GetUpdateStamp(), built);
  inputFeature->Update(QORBaseUnknown_var());
  EXPECT_EQ(inputFeature->GetUpdateStamp(), built) << "a change of the former sketch's feature rebuilds nothing";

  // Goes to a second sketch element, so a declaration must appear for the new feature without the
  // former one coming back.
  input->ChangeSource(otherElement);
  inputFeature->IsUpToDate(QORBaseUnknown_var());
  ASSERT_EQ(input->GetSource(), otherElement);
  EXPECT_EQ(Declared(input, otherReported), 1) << "the new sketch's feature is declared";
  EXPECT_EQ(Declared(input, reported), 0);
}

TEST_F(SketchElementSource, AnElementWithoutItsSketchHasNoAttributesToSynchronise) {
  // Its "Sketch" attribute is left unset, so GetSketch answers an empty handle.
  const QORISpecObject_var element = Make("SesElementFeature");
  ASSERT_TRUE(element);
  auto* input = dynamic_cast<QORMfInputExt*>(Input().Get());
  ASSERT_TRUE(input);
  input->ChangeSource(element);
  const QORHandle<QORMfGeomGPReportDataOnCCP> data(new QORMfGeomGPReportDataOnCCP(import));
  constexpr const char* kText = "QORMfGeomGPReportDataOnCCP::SynchroAttributes";
  // Has to exist before the call whose crumbs it is to catch. E_FAIL alone would not tell which
  // way out was taken; crumb 400 without 500 does.
  QORBreadcrumbRecorder crumbs;
  EXPECT_EQ(data->SynchroAttributes(import, 0, 0, 0), E_FAIL);
  EXPECT_TRUE(crumbs.Has(400, kText)) << "an element without sketch has nothing to stand for it";
  EXPECT_FALSE(crumbs.Has(500, kText));
}

}  // namespace
