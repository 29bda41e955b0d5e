// What a replace may give a B-rep feature: a support that can carry its sub-element, the sub-element of the
// new selection that stands for the old one, and the checks that two selections are alike.

#include <gtest/gtest.h>

#include "Host/Features/QORIAlias.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORPathElement.h"
#include "Kivaform/QORMfReroute/QORMfBRepReroute.h"
#include "Kivaform/QORMfReroute/QORMfRerouteFindValidElementForReplace.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrReplace/QORIPartReplaceInverse.h"
#include "Kivaform/QORZvrReplace/QORMcoReplaceObject.h"
#include "Kivaform/QORZvrServices/QORIOrientationFlag.h"
#include "Workbench/Builder/Part.h"

namespace {

using Finder = QORMfRerouteFindValidElementForReplace;
constexpr const char* kRoleText = "Erreur QORMfRerouteFindValidElementForReplace::FindValidElementForReplace;";

QORIBRepAccess_var Decode(const Workbench::Element& element) {
  return QORBRepDecode(As<QORCell>(element.cell), As<QORIGeometricalElement>(element.feature));
}
QORIBRepAccess_var DecodeInResult(const Workbench::Feature& feature, const Workbench::Element& element) {
  return QORBRepDecodeCellInBody(As<QORCell>(element.cell), feature.Result());
}

/// A path from the part down to the objects, the last one its leaf.
QORPathElement_var PathTo(const Workbench::Part& part, std::initializer_list<QORBaseUnknown_var> objects) {
  auto path = QORMake<QORPathElement>(part.PartFeature().Get());
  for (const auto& object : objects) path->AddChildElement(object.Get());
  return path;
}

/// What the role form answers, and the element it gives (null when none).
struct Found {
  HRESULT status;
  QORBaseUnknown_var element;
};
Found Find(const QORISpecObject_var& brep, const char* role, const QORPathElement_var& path,
           const QORBaseUnknown_var& element) {
  QORBaseUnknown_var result = element;  // cleared first
  const HRESULT status = Finder::FindValidElementForReplace(As<QORIMfBRep>(brep), QORUnicodeString(role), path.Get(),
                                                            element.Get(), result);
  return {status, result};
}

/// Two pads side by side, a surface, two lines, two points, and references on the first pad and the line.
struct Parts {
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Feature surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0), 2), 5);
  Workbench::Feature line = part.Line({0, 0, 0}, {10, 0, 0});
  Workbench::Feature otherLine = part.Line({0, 10, 0}, {10, 10, 0});
  Workbench::Feature point = part.Point({1, 2, 3});
  Workbench::Feature otherPoint = part.Point({4, 5, 6});
  Workbench::Reference lineEdge, top;
  Parts() {
    part.Update();
    lineEdge = part.ReferenceOnItsFeature(line.EdgeAt({5, 0, 0}));
    top = part.ReferenceOnItsFeature(pad.FaceAt({50, 25, 20}));
  }
};

}  // namespace

TEST(ValidSupport, ANewSupportMustCoverTheDimensionsOfTheOldOne) {
  Parts part;
  ASSERT_EQ(As<QORIMfBRep>(part.lineEdge.Spec())->GetSupport(), part.line.Spec());
  struct Case {
    const char* what;
    const Workbench::Reference* reference;
    const Workbench::Feature* replacing;
    bool valid;
  };
  const Case cases[] = {
      {"a line by a line", &part.lineEdge, &part.otherLine, true},
      {"a line by a surface", &part.lineEdge, &part.surface, true},
      {"a line by a point", &part.lineEdge, &part.point, false},
      {"a solid by a surface", &part.top, &part.surface, false},
  };
  for (const Case& entry : cases) {
    QORBreadcrumbRecorder recorder;
    const Found found =
        Find(entry.reference->Spec(), "Support", PathTo(part.part, {entry.replacing->Spec()}), entry.replacing->Spec());
    EXPECT_EQ(found.status, entry.valid ? S_OK : E_FAIL) << entry.what;
    EXPECT_EQ(found.element, entry.valid ? entry.replacing->Spec() : QORBaseUnknown_var()) << entry.what;
    EXPECT_EQ(recorder.Has(9208, kRoleText), !entry.valid) << entry.what;
  }
}

TEST(ValidSupport, BadArgumentsAndUnknownRolesAreRefused) {
  Parts part;
  const auto path = PathTo(part.part, {part.otherLine.Spec()});
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(Find(part.lineEdge.Spec(), "Support", QORPathElement_var(), part.otherLine.Spec()).status, E_FAIL);
  EXPECT_TRUE(recorder.Has(9201, kRoleText));
  recorder.Clear();
  const Found other = Find(part.lineEdge.Spec(), "Operand", path, part.otherLine.Spec());
  EXPECT_EQ(other.status, E_FAIL);
  EXPECT_FALSE(other.element);
  EXPECT_TRUE(recorder.Codes().empty()) << "an unknown role leaves no breadcrumb";
}

TEST(ValidLabel, ThePickedSubElementOfTheOldOnesKindIsTaken) {
  Parts part;
  const QORBaseUnknown_var oldTop = DecodeInResult(part.pad, part.pad.FaceAt({50, 25, 20}));
  const QORListPtrQORCell faces = part.surface.Result()->GetAllCells(2);
  ASSERT_EQ(faces.Size(), 1);
  const QORBaseUnknown_var newFace =
      QORBRepDecode(QORCell_var(faces[1]), As<QORIGeometricalElement>(part.surface.Spec()));
  const QORBaseUnknown_var newEdge = Decode(part.otherLine.EdgeAt({5, 10, 0}));
  ASSERT_TRUE(oldTop && newFace && newEdge);
  const Found face = Find(part.top.Spec(), "label", PathTo(part.part, {part.surface.Spec(), newFace}), oldTop);
  EXPECT_EQ(face.status, S_OK);
  EXPECT_EQ(face.element, newFace);
  const Found edge =
      Find(part.top.Spec(), "labelNsupport", PathTo(part.part, {part.otherLine.Spec(), newEdge}), oldTop);
  EXPECT_EQ(edge.status, E_FAIL) << "an edge cannot stand for a face";
  EXPECT_FALSE(edge.element);
}

TEST(ValidLabel, WithoutAPickedSubElementTheNewFeatureSelectionIsSearched) {
  Parts part;
  const auto reference = part.part.ReferenceOnItsFeature(part.point.VertexAt({1, 2, 3}));
  const QORBaseUnknown_var oldVertex = Decode(part.point.VertexAt({1, 2, 3}));
  const Found found = Find(reference.Spec(), "label", PathTo(part.part, {part.otherPoint.Spec()}), oldVertex);
  ASSERT_EQ(found.status, S_OK);
  const auto access = As<QORIBRepAccess>(found.element);
  ASSERT_TRUE(access);
  EXPECT_EQ(access->GetBRepCells()[1], part.otherPoint.VertexAt({4, 5, 6}).cell);
}

TEST(ValidLabel, APathEndingAtABodyIsSearchedForTheFaceInItsResult) {
  // A body is no geometrical element: its result stands for it in the search of the new selection.
  Parts part;
  const QORBaseUnknown_var oldTop = DecodeInResult(part.pad, part.pad.FaceAt({50, 25, 20}));
  ASSERT_TRUE(oldTop);
  const Found found = Find(part.top.Spec(), "label", PathTo(part.part, {part.part.MainBody()}), oldTop);
  ASSERT_EQ(found.status, S_OK);
  const auto access = As<QORIBRepAccess>(found.element);
  ASSERT_TRUE(access);
  ASSERT_EQ(access->GetBRepCells().Size(), 1);
  EXPECT_EQ(access->GetBRepCells()[1], part.pad.FaceAt({50, 25, 20}).cell);
}

TEST(ValidSelection, ANewFeatureOfTheOldDimensionGivesItsEquivalentAccess) {
  Parts part;
  const QORBaseUnknown_var oldVertex = Decode(part.point.VertexAt({1, 2, 3}));
  QORListValQORBaseUnknown_var found;
  EXPECT_EQ(Finder::FindValidSelectionForReplace(part.point.Spec(), part.otherPoint.Spec(), oldVertex, found), S_OK);
  ASSERT_EQ(found.Size(), 1);
  EXPECT_EQ(As<QORIBRepAccess>(found[1])->GetBRepCells()[1], part.otherPoint.VertexAt({4, 5, 6}).cell);
  // The replace engine reaches the same search by name.
  QORListValQORBaseUnknown_var byName;
  EXPECT_EQ(
      QORMfBRepReroute::FindValidSelectionForReplace(part.point.Spec(), part.otherPoint.Spec(), oldVertex, byName),
      S_OK);
  EXPECT_EQ(byName.Size(), 1);
}

TEST(ValidSelection, SelectionsThatCannotBeSearchedAreRefused) {
  Parts part;
  const QORBaseUnknown_var oldVertex = Decode(part.point.VertexAt({1, 2, 3}));
  const QORBaseUnknown_var edge = Decode(part.line.EdgeAt({5, 0, 0}));
  constexpr const char* text = "Erreur QORMfRerouteFindValidElementForReplace::FindValidSelectionForReplace;";
  struct Case {
    const char* what;
    QORBaseUnknown_var newSelection, oldSelection;
    int code;
  };
  const Case cases[] = {
      {"no old selection", part.otherPoint.Spec(), QORBaseUnknown_var(), 9101},
      {"an old selection that designates no one access", part.otherPoint.Spec(), part.pad.Spec(), 9104},
      // Neither a feature nor an access of the old dimension: refused rather than thrown.
      {"an edge for a vertex", edge, oldVertex, 9106},
  };
  for (const Case& entry : cases) {
    QORBreadcrumbRecorder recorder;
    QORListValQORBaseUnknown_var found;
    EXPECT_EQ(Finder::FindValidSelectionForReplace(part.point.Spec(), entry.newSelection, entry.oldSelection, found),
              E_FAIL)
        << entry.what;
    EXPECT_TRUE(found.IsEmpty()) << entry.what;
    EXPECT_TRUE(recorder.Has(entry.code, text)) << entry.what;
  }
}

TEST(CompareSelections, SelectionsMustDesignateAccessesOfOneDimensionAndType) {
  Parts part;
  const QORBaseUnknown_var top = DecodeInResult(part.pad, part.pad.FaceAt({50, 25, 20}));
  const QORBaseUnknown_var side = DecodeInResult(part.pad, part.pad.FaceAt({50, 0, 10}));
  const QORBaseUnknown_var edge = DecodeInResult(part.pad, part.pad.EdgeAt({50, 0, 20}));
  const QORBaseUnknown_var vertex = Decode(part.otherPoint.VertexAt({4, 5, 6}));
  struct Case {
    const char* what;
    QORBaseUnknown_var oldSelection, newSelection;
    HRESULT status;
  };
  const Case cases[] = {
      {"a face for a face", top, side, S_OK},
      {"an edge for a face", top, edge, E_FAIL},
      {"a point feature for a vertex", vertex, part.point.Spec(), S_OK},
      {"a solid feature for a face", top, part.pad.Spec(), E_FAIL},
      {"nothing for a face", top, QORBaseUnknown_var(), E_FAIL},
  };
  for (const Case& entry : cases)
    EXPECT_EQ(Finder::CompareSelectionsForReplace(part.top.Spec(), entry.oldSelection, entry.newSelection),
              entry.status)
        << entry.what;
}

TEST(ValidSpec, TheFeatureNearestTheLeafOfTheElementDimensionIsFound) {
  Parts part;
  const auto path = PathTo(part.part, {part.line.Spec(), part.otherPoint.Spec()});
  QORListValQORBaseUnknown_var found;
  EXPECT_EQ(Finder::FindValidElementForReplace(QORUnicodeString("Spec"), path.Get(), part.point.Spec().Get(), found),
            S_OK);
  ASSERT_EQ(found.Size(), 1);
  EXPECT_EQ(found[1], part.otherPoint.Spec());
  EXPECT_EQ(Finder::FindValidElementForReplace(QORUnicodeString("Spec"), path.Get(), part.surface.Spec().Get(), found),
            E_FAIL)
      << "no feature of the path is a surface";
  EXPECT_TRUE(found.IsEmpty());

  constexpr const char* text = "Erreur QORMfRerouteFindValidElementForReplace::FindValidElementForReplace1;";
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(Finder::FindValidElementForReplace(QORUnicodeString("Spec"), path.Get(), part.top.Spec().Get(), found),
            E_FAIL);
  EXPECT_TRUE(recorder.Has(9317, text)) << "a B-rep feature";
  EXPECT_EQ(Finder::FindValidElementForReplace(QORUnicodeString("label"), path.Get(), part.point.Spec().Get(), found),
            E_FAIL);
  EXPECT_TRUE(recorder.Has(9302, text));
}

TEST(OldBody, AHealthyElementGivesItsResultAndNoElementNothing) {
  Parts part;
  QORBody_var body;
  EXPECT_EQ(Finder::GetOldBody(As<QORIGeometricalElement>(part.line.Spec()), body), S_OK);
  EXPECT_EQ(body, part.line.Result());
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(Finder::GetOldBody(QORIGeometricalElement_var(), body), E_FAIL);
  EXPECT_FALSE(body);
  EXPECT_TRUE(recorder.Has(9501, "Erreur QORMfRerouteFindValidElementForReplace::GetOldBody;"));
}

TEST(ValidLabel, AVertexPickedThroughAnEdgeIsTheMatchingEndOfTheNewWire) {
  Workbench::Part part;
  const auto oldWire = part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0));
  const auto newWire = part.NewSketch(Workbench::Profile().Line(0, 5, 10, 5));
  part.Update();
  const auto reference = part.ReferenceOnItsFeature(oldWire.VertexAt({0, 0, 0}));
  const QORBaseUnknown_var oldVertex = Decode(oldWire.VertexAt({0, 0, 0}));
  const QORBaseUnknown_var newEdge = Decode(newWire.EdgeAt({5, 5, 0}));
  ASSERT_TRUE(oldVertex && newEdge);
  const auto path = PathTo(part, {newWire.Spec(), newEdge});
  const auto endFound = [&] {
    const Found found = Find(reference.Spec(), "label", path, oldVertex);
    const auto access = As<QORIBRepAccess>(found.element);
    return access ? access->GetCell() : QORBaseUnknown_var();
  };
  EXPECT_EQ(endFound(), newWire.VertexAt({0, 5, 0}).cell);
  As<QORIOrientationFlag>(newWire.Spec())->SetInverse(1);
  EXPECT_EQ(endFound(), newWire.VertexAt({10, 5, 0}).cell) << "the new wire runs the other way";
}

TEST(ValidSupport, TheReplaceEngineTakesANewSupportThatAReferenceAccepts) {
  Parts part;
  const auto replaceOf = [&](const Workbench::Feature& replacing) {
    auto replace = QORMake<QORMcoReplaceObject>(part.line.Spec(), &QORIPartReplaceInverse::IID(), nullptr, nullptr);
    replace->SetForReplacePath(PathTo(part.part, {replacing.Spec()}).Get(), 1);
    return replace->GetForReplaceElement(1);
  };
  EXPECT_EQ(replaceOf(part.otherLine), part.otherLine.Spec());
  EXPECT_FALSE(replaceOf(part.point)) << "the reference on the line's edge refuses a point";
}

TEST(ReplaceArrow, TheArrowIsShownUnlessAReferenceOtherThanAnEdgeOnAnEdgeUsesTheReplacedAccess) {
  Parts part;
  const auto padEdge = part.part.ReferenceOnItsFeature(part.pad.EdgeAt({50, 0, 20}));
  const auto arrow = [&](const QORBaseUnknown_var& replaced, const Workbench::Reference& user) {
    const auto pointed = QORMake<QORMcoPointedObject>(replaced.Get());
    pointed->AddPointingElement("label", user.Spec().Get());
    return QORMake<QORMcoReplaceObject>(pointed.Get(), nullptr)->ManageArrow();
  };
  const QORBaseUnknown_var face = DecodeInResult(part.pad, part.pad.FaceAt({50, 25, 20}));
  const QORBaseUnknown_var edge = DecodeInResult(part.pad, part.pad.EdgeAt({50, 0, 20}));
  ASSERT_TRUE(face && edge);
  const struct {
    const char* what;
    QORBaseUnknown_var replaced;
    Workbench::Reference user;
    int arrow;
  } cases[] = {
      {"a feature", part.line.Spec(), part.lineEdge, 1},
      {"a face that a face reference uses", face, part.top, 0},
      {"an edge that an edge reference uses", edge, padEdge, 1},
      {"an edge that a face reference uses", edge, part.top, 0},
      {"a wire's edge that an edge reference uses", Decode(part.line.EdgeAt({5, 0, 0})), part.lineEdge, 0},
  };
  for (const auto& test : cases) EXPECT_EQ(arrow(test.replaced, test.user), test.arrow) << test.what;
}

TEST(ValidSupport, APathThatAReferenceRefusesGivesNoElementAndTheRefusalOfTheReferencesOwner) {
  Parts part;
  auto replace = QORMake<QORMcoReplaceObject>(part.line.Spec(), &QORIPartReplaceInverse::IID(), nullptr, nullptr);
  QORBaseUnknown_var element = part.line.Spec();
  QORUnicodeString message;
  EXPECT_EQ(replace->CanBeReplacedBy(PathTo(part.part, {part.point.Spec()}).Get(), element, message), S_OK);
  EXPECT_FALSE(element);
  EXPECT_EQ(message.Str(),
            As<QORIAlias>(part.lineEdge.Spec())->GetAlias().Str() + L" does not accept this element for replace");
  EXPECT_EQ(replace->CanBeReplacedBy(PathTo(part.part, {part.otherLine.Spec()}).Get(), element, message), S_OK);
  EXPECT_EQ(element, part.otherLine.Spec());
  EXPECT_TRUE(message.IsEmpty());
}
