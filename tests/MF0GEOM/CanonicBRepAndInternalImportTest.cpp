// The canonical B-rep of point, line and plane elements, and the check of imports inside one document.

#include <gtest/gtest.h>

#include "Host/Documents/QORIDocumentInternalLinkCompareValues.h"
#include "Host/Features/QORPrtCont.h"
#include "Host/Kernel/QORPoint.h"
#include "Host/Kernel/QORVertex.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Kivaform/MF0GEOM/QORZvrGetCanonicBRepFromGeometricalElement.h"
#include "Kivaform/MF0GEOM/QORZvrInternalImportCheck.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "tests/Workbench/ReferenceMatchers.h"

using namespace WorkbenchMatchers;

namespace {

/// What an import feature tells of its source, as the test sets it.
class SelectedSource : public QORIMechanicalImportInternal {
  QOR_CLASS(SelectedSource);

 public:
  QORBaseUnknown_var GetRelayFeature() override { return {}; }
  QORBaseUnknown_var GetProductInWork() override { return {}; }
  QORBaseUnknown_var GetSourceProduct() override { return {}; }
  QORISpecObject_var ImportedFrom() override { return selected; }
  QORISpecObject_var GetSelectedFeatureInSourceProduct() override { return selected; }
  int IsResultSynchronized() override { return 1; }
  int IsImported() override { return 1; }

  // Null until a test sets it, which stands for an import without a source. Both ImportedFrom and
  // GetSelectedFeatureInSourceProduct answer this one object, so the two can't disagree.
  QORISpecObject_var selected;
};

struct Canonic {
  HRESULT result;
  QORIBRepAccess_var access;
  int kind;
};

// Result and kind start at E_FAIL and 99, values that differ from what a success is expected to
// leave. A kind of 0, 1, 2 or -1 seen by a test was therefore written by the call. A feature that
// is no geometrical element is reported here, and the call then runs with a null element.
Canonic CanonicOf(const Workbench::Feature& feature) {
  Canonic canonic{E_FAIL, QORIBRepAccess_var(), 99};
  const auto element = As<QORIGeometricalElement>(feature.Spec());
  EXPECT_TRUE(element);
  canonic.result = QORZvrGetCanonicBRepFromGeometricalElement(element.Get(), &canonic.access, &canonic.kind);
  return canonic;
}

}  // namespace

// The name declared here has to match the one that the registration below extends and the one that
// PartWithImport interns to create its feature.
QOR_DECLARE_LATE_TYPES(InternalImportTest, {"TestInternalImport", "QORSpecObject"});
QOR_REGISTER(SelectedSource).Kind(2).Extends("TestInternalImport").Answers<QORIMechanicalImportInternal>();

TEST(CanonicBRep, ALineAndAPlaneGiveTheirOneCellAndTheirKind) {
  Workbench::Part part;
  const auto line = part.Line({0, 0, 0}, {10, 0, 0});
  const auto plane = part.Plane({0, 0, 5}, QORMathDirection(0, 0, 1));
  part.Update();
  // The expected kind is also the dimension of the cell, 1 for the line and 2 for the plane, so
  // one number serves both checks in the loop.
  struct Case {
    const Workbench::Feature& feature;
    int kind;
  } cases[] = {{line, 1}, {plane, 2}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.kind);
    const Canonic canonic = CanonicOf(test.feature);
    EXPECT_EQ(canonic.result, S_OK);
    EXPECT_EQ(canonic.kind, test.kind);
    // Asserted rather than expected, because the next line goes through the handle.
    ASSERT_TRUE(canonic.access);
    EXPECT_EQ(canonic.access->GetDimension(), test.kind);
  }
}

TEST(CanonicBRep, APointGivesItsVertexAndItsReferenceFollowsAMoveOfThePoint) {
  Workbench::Part part;
  auto point = part.Point({1, 2, 3});
  part.Update();
  const Canonic canonic = CanonicOf(point);
  ASSERT_EQ(canonic.result, S_OK);
  EXPECT_EQ(canonic.kind, 0);
  ASSERT_TRUE(canonic.access);
  EXPECT_EQ(canonic.access->GetDimension(), 0);
  const auto vertex = QORVertex_var(dynamic_cast<QORVertex*>(canonic.access->GetCell().Get()));
  ASSERT_TRUE(vertex);
  EXPECT_LT(vertex->GetPoint()->GetMathPoint().DistanceTo({1, 2, 3}), 1e-9);

  // The reference is taken before the move and is not made again afterwards. After the update the
  // same object must resolve to (4, 5, 6), which shows that it follows the vertex of the feature
  // and not a stored position.
  auto reference = part.ReferenceOnItsFeature(point.VertexAt({1, 2, 3}));
  EXPECT_THAT(reference, IsVertexAt({1, 2, 3}));
  point.SetCoordinates({4, 5, 6});
  part.Update();
  EXPECT_THAT(reference, IsVertexAt({4, 5, 6}));
  EXPECT_EQ(CanonicOf(point).result, S_OK);
}

TEST(CanonicBRep, ASurfaceOfSeveralFacesIsNoCanonicElementAndNullArgumentsAreRefused) {
  Workbench::Part part;
  // Two joined lines, (0, 0) to (40, 0) to (40, 30), extruded by 10 give two faces, so there is no
  // single cell to answer.
  const auto surface =
      part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0).Line(40, 0, 40, 30)), 10);
  part.Update();
  const Canonic canonic = CanonicOf(surface);
  EXPECT_EQ(canonic.result, E_FAIL);
  EXPECT_FALSE(canonic.access);
  // The refusal writes -1 over the 99 that CanonicOf started with; a refused null argument,
  // further down, leaves the kind as it was.
  EXPECT_EQ(canonic.kind, -1);

  const auto element = As<QORIGeometricalElement>(surface.Spec());
  QORIBRepAccess_var access;
  int kind = 7;
  // One argument is null in each of the three calls while the other two are valid, so each null is
  // refused on its own account.
  EXPECT_EQ(QORZvrGetCanonicBRepFromGeometricalElement(nullptr, &access, &kind), E_UNEXPECTED);
  EXPECT_EQ(QORZvrGetCanonicBRepFromGeometricalElement(element.Get(), nullptr, &kind), E_UNEXPECTED);
  EXPECT_EQ(QORZvrGetCanonicBRepFromGeometricalElement(element.Get(), &access, nullptr), E_UNEXPECTED);
  EXPECT_EQ(kind, 7) << "nothing written";
}

namespace {

/// A part with a pad, and an import feature in its container.
struct PartWithImport {
  Workbench::Part part;
  // Members are initialised in the order of their declaration, so the part has to stay declared
  // before the pad that is built from it.
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(10, 20), 5);
  QORISpecObject_var import;

  PartWithImport() {
    part.Update();
    auto* features = dynamic_cast<QORPrtCont*>(part.Document()->Container("QORPrtCont").Get());
    import = QORISpecObject_var(features->CreateFeature(QORLateType::Intern("TestInternalImport")).Get());
  }
  // Reaches the class of this test behind the interface. The cast to a reference throws if another
  // class answers the interface, so a wrong registration stops the test here. No update follows:
  // the source is read back through the overrides.
  void Select(const QORISpecObject_var& source) {
    dynamic_cast<SelectedSource&>(*As<QORIMechanicalImportInternal>(import)).selected = source;
  }
  // The list is handed on without being cleared, so names would add up over several calls on the
  // same list.
  HRESULT Check(QORListValQORUnicodeString& names) {
    QORDocument* document = part.Document().Get();
    return QORZvrInternalImportCheck::CheckDocumentForWrongInternalMechanicalImport(document, names);
  }
};

}  // namespace

TEST(InternalImportCheck, ADocumentWithoutInternalImportsGivesTheContainerRequestsResult) {
  Workbench::Part part;
  part.Pad(Workbench::Rectangle(10, 20), 5);
  part.Update();
  QORListValQORUnicodeString names;
  // An entry put in beforehand shows that a check without findings neither clears the list nor
  // adds to it. The list counts from 1, so the entry is read back as names[1].
  names.Append(L"kept");
  QORDocument* document = part.Document().Get();
  EXPECT_EQ(QORZvrInternalImportCheck::CheckDocumentForWrongInternalMechanicalImport(document, names), S_OK);
  ASSERT_EQ(names.Size(), 1);
  EXPECT_EQ(names[1], QORUnicodeString(L"kept"));

  QORDocument* none = nullptr;
  EXPECT_EQ(QORZvrInternalImportCheck::CheckDocumentForWrongInternalMechanicalImport(none, names), E_FAIL);
}

TEST(InternalImportCheck, OnlyAnImportOfAFeatureOfTheSameDocumentIsCompared) {
  PartWithImport setting;
  QORListValQORUnicodeString names;
  EXPECT_EQ(setting.Check(names), S_OK) << "an import without source";

  Workbench::Part other;
  // The same rectangle and height as the pad of the setting, so the two sources differ in the
  // document that owns them and not in their shape.
  const auto elsewhere = other.Pad(Workbench::Rectangle(10, 20), 5);
  other.Update();
  setting.Select(elsewhere.Spec());
  EXPECT_EQ(setting.Check(names), S_OK) << "a source in another document";

  // A source of the same document is compared; an import that is no geometrical element has no result to
  // compare, so the comparison fails and lists nothing.
  setting.Select(setting.pad.Spec());
  EXPECT_EQ(setting.Check(names), E_FAIL);
  EXPECT_EQ(names.Size(), 0);

  // The same comparison asked of the document itself through its interface; it has to give the
  // same E_FAIL as the static check above.
  const auto check = As<QORIDocumentInternalLinkCompareValues>(setting.part.Document());
  ASSERT_TRUE(check) << "a part document answers the host's check";
  EXPECT_EQ(check->CompareInternalLinkValues(names), E_FAIL);
}
