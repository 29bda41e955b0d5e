// A reference carried over to the dual of the feature it rests on: the translation of a surface stands for
// the surface, and the reference's dual names the translated face.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Host/Kernel/QORBody.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIZviFeatureBrepDualOperator.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Workbench/Builder/Part.h"

namespace {

QORIZviMechanicalFeature_var Mechanical(const QORISpecObject_var& feature) {
  return As<QORIZviMechanicalFeature>(feature);
}

/// The height of a body's one face, to the micron.
double HeightOf(const QORBody_var& body) {
  // The highest z is enough, because the faces measured are flat and parallel to the xy plane.
  // Rounding allows an exact comparison with 5.0.
  const QORMathBox box = body->GetBoundingBox();
  return std::round(box.GetHigh().GetZ() * 1e3) / 1e3;
}

/// A surface at z = 0, its translation to z = 5, and a reference on the surface's face.
struct TranslatedSurface {
  Workbench::Part part;
  Workbench::Feature surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0), 2), 5);
  Workbench::Feature moved = part.Translate(surface, {0, 0, 5});
  Workbench::Reference face;
  QORIZviFeatureBrepDualOperator_var dualOperator =
      QORCreateInstance<QORIZviFeatureBrepDualOperator>("QORZvrFeatureBrepDualOperatorImpl");
  // Two updates are needed: the first builds the surface so that its face can be picked, the
  // second builds the reference made on that face.
  TranslatedSurface() {
    part.Update();
    face = part.ReferenceOnItsFeature(surface.FaceAt({2.5, 5, 0}));
    part.Update();
  }
};

/// The correspondence a caller knows, answered by the part it models: the translation is a copy of the
/// surface, and a reference has a dual of its own.
struct Correspondence {
  QORIZviMechanicalFeature_var surface, moved, reference, dualReference;
};
// Global because the finder is registered as a class and not created by the tests, which leaves
// them no object to hand their features to. It stays empty except in the test that fills it.
Correspondence correspondence;

class PartDualFinder : public QORIZviFeatureDualFinder {
  QOR_CLASS(PartDualFinder);

 public:
  HRESULT GetDualFeature(const QORIZviMechanicalFeature_var& feature, QORIZviMechanicalFeature_var& dual) override {
    // With the table filled, the surface gives its translation and the reference its dual; another
    // feature gives null, still with S_OK. With the table empty, a real feature matches nothing,
    // so the finder knows no dual.
    const Correspondence& known = correspondence;
    dual = feature == known.surface     ? known.moved
           : feature == known.reference ? known.dualReference
                                        : QORIZviMechanicalFeature_var();
    return S_OK;
  }
  HRESULT IsCopy(const QORIZviMechanicalFeature_var&, int& copy) override {
    copy = 1;
    return S_OK;
  }
};
// The registration holds for the whole program: parts in the other tests meet this finder too, and
// get null duals from it while the table is empty.
QOR_REGISTER(PartDualFinder).Kind(3).Extends("MechanicalPart").Answers<QORIZviFeatureDualFinder>();

}  // namespace

TEST(DualOperator, MakesTheReferencesDualOnTheFeatureGivenAsItsContext) {
  TranslatedSurface part;
  ASSERT_TRUE(part.dualOperator);
  QORIZviMechanicalFeature_var result;
  EXPECT_EQ(part.dualOperator->GetResult(result), S_OK);
  EXPECT_FALSE(result) << "nothing before a run";
  // The reference and the context must both be set before Run, and the result is read after it.
  // The context here is the translation itself, so the operator does not depend on the finder's
  // table to know it.
  ASSERT_EQ(part.dualOperator->SetFeatureBRep(Mechanical(part.face.Spec())), S_OK);
  ASSERT_EQ(part.dualOperator->SetDualContext(Mechanical(part.moved.Spec())), S_OK);
  QORBreadcrumbRecorder recorder;
  ASSERT_EQ(part.dualOperator->Run(), S_OK);
  // Breadcrumbs of other classes are tolerated; one that names the operator would mean that it met
  // an error on its way.
  for (const auto& crumb : recorder.Breadcrumbs())
    EXPECT_EQ(crumb.text.find("QORZvrFeatureBrepDualOperatorImpl"), std::string::npos)
        << crumb.code << " " << crumb.text;
  ASSERT_EQ(part.dualOperator->GetResult(result), S_OK);
  const auto dual = As<QORIMfBRep>(result);
  ASSERT_TRUE(dual);
  EXPECT_NE(dual, part.face.Spec()) << "a new feature";
  EXPECT_EQ(dual->GetSupport(), part.moved.Spec());
  const QORBody_var body = dual->GetBody();
  ASSERT_TRUE(body);
  // The surface lies at z = 0 and is moved by 5, so a height of 0 would mean that the dual still
  // designates the original face.
  EXPECT_EQ(HeightOf(body), 5.0) << "the translated face";
}

TEST(DualOperator, ADualThatTheFinderKnowsIsUpdatedInPlace) {
  TranslatedSurface part;
  const Workbench::Reference existing = part.part.ReferenceOnItsFeature(part.moved.FaceAt({2.5, 5, 5}));
  // The order is that of the struct's fields: surface, moved, reference, dualReference.
  correspondence = {Mechanical(part.surface.Spec()), Mechanical(part.moved.Spec()), Mechanical(part.face.Spec()),
                    Mechanical(existing.Spec())};
  const auto dualReference = As<QORIMfBRep>(existing.Spec());
  // Kept before Run, because the dual is changed in place and its former label could not be read
  // afterwards.
  const QORISpecObject_var oldLabel = dualReference->GetSpecLabel();
  part.dualOperator->SetFeatureBRep(correspondence.reference);
  // The context is now the part, which the finder extends, so the duals come from the table.
  ASSERT_EQ(part.dualOperator->SetDualContext(Mechanical(part.part.PartFeature())), S_OK);
  ASSERT_EQ(part.dualOperator->Run(), S_OK);
  QORIZviMechanicalFeature_var result;
  part.dualOperator->GetResult(result);
  EXPECT_EQ(result, existing.Spec()) << "no new feature";
  EXPECT_NE(dualReference->GetSpecLabel(), oldLabel) << "its label is written again";
  EXPECT_EQ(dualReference->GetSupport(), part.moved.Spec());
  // Marking the dual as out of date forces a rebuild from the rewritten label, so the height below
  // tests that label and not a body built earlier.
  As<QORISpecObject>(existing.Spec())->SetUpToDate(0);
  part.part.Update();
  EXPECT_EQ(HeightOf(dualReference->GetBody()), 5.0);
  // Emptied so that later tests start with no known dual and the global keeps no handles on this
  // part's features.
  correspondence = {};
}

TEST(DualOperator, RefusesToRunWithoutAReferenceOrAContext) {
  TranslatedSurface part;
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(part.dualOperator->SetFeatureBRep({}), E_FAIL);
  EXPECT_EQ(part.dualOperator->Run(), E_FAIL);
  EXPECT_TRUE(recorder.Has(9101, "QORZvrFeatureBrepDualOperatorImpl::Run en echec"));
  // The surface is a mechanical feature and can be passed to the setter; it is Run that fails on
  // it.
  part.dualOperator->SetFeatureBRep(Mechanical(part.surface.Spec()));
  EXPECT_EQ(part.dualOperator->Run(), E_FAIL) << "a surface is no B-rep feature";
  part.dualOperator->SetFeatureBRep(Mechanical(part.face.Spec()));
  // The reference is valid now and the context is still unset, hence code 9102 in place of 9101.
  EXPECT_EQ(part.dualOperator->Run(), E_FAIL);
  EXPECT_TRUE(recorder.Has(9102, "QORZvrFeatureBrepDualOperatorImpl::Run en echec"));
  QORIZviMechanicalFeature_var result;
  // After failed runs the result is still null.
  part.dualOperator->GetResult(result);
  EXPECT_FALSE(result);
}
