// The building and creation of extended labels on real features: a pad (a box of 100 x 50 x 20) with a
// fillet on one top edge and a chamfer on another. Labels are read back as label trees, so that each case
// says which feature, key and names the label holds; the dress-up rules are followed to the fillet's face.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Host/Frame/QORLevels.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepFactory.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORGNLabel.h"
#include "Host/Naming/QORMfKeys.h"
#include "Kivaform/QORZvrBrepModel/QOREtiquetteServices.h"
#include "Kivaform/QORZvrBrepModel/QORFCreateEasyFsur.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestRaised.h"

using QORTestSupport::RaisedBy;
using Labels = QOREtiquetteServices;

namespace {

/// What a face label says: its feature's number, its key and the texts of its names.
struct Face {
  // The number is kept as decimal text, the way the label writes it. An empty key means that the
  // label identifies the face by its names or by its number alone.
  std::string number;
  std::string key;
  std::vector<std::string> names;
  // The defaulted comparison lets a test check number, key and names in one EXPECT_EQ.
  bool operator==(const Face&) const = default;
};

QORGNLabel Tree(const QORUnicodeString& label) {
  QORGNLabel tree;
  // The check does not stop the test, because a fatal assertion cannot be used in a function that
  // returns a value. After a failure the caller goes on with whatever the tree holds.
  EXPECT_TRUE(QORGNLabel::Read(label.ConvertToChar(), tree)) << label.ConvertToChar();
  return tree;
}

// Flattens a label into a Face. The content of the root is the number, the first child is the key
// and the rest are names: number N with the children "2" and "a" gives {N, "2", {"a"}}. A label
// without children gives just the number.
Face FaceOf(const QORUnicodeString& label) {
  const QORGNLabel tree = Tree(label);
  Face face{tree.GetContent(), "", {}};
  EXPECT_EQ(tree.GetType(), 'S') << label.ConvertToChar();
  if (tree.GetChildren().empty()) return face;
  face.key = tree.GetChildren().front().GetContent();
  for (std::size_t i = 1; i < tree.GetChildren().size(); ++i) {
    const QORGNLabel& name = tree.GetChildren()[i];
    // A name may itself be a label, such as that of a face under a fillet. It is then written out
    // in full, since its content alone would lose its children.
    face.names.push_back(name.IsAtom() ? name.GetContent() : name.WriteItem());
  }
  return face;
}

class LabelBuilding : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    // The pad is built first because the edges for the two dress-up features are picked on it.
    // They are the top edges at y = 0 and y = 50, so the fillet and the chamfer do not meet.
    part.Update();
    fillet = part.Fillet({pad.EdgeAt({50, 0, 20})}, 2);
    chamfer = part.Chamfer({pad.EdgeAt({50, 50, 20})}, 2);
    part.Update();
  }

  static std::string NumberOf(const Workbench::Feature& feature) {
    // The feature number in a label is the identifier of the feature's scope, so the expected
    // values are taken from the scope and not written down as constants.
    return std::to_string(QORMfGNServices::GetScope(feature.Spec(), nullptr, 0)->GetIdentifier().GetULong32());
  }
  QORUnicodeString PadFace(const QORUnicodeString& keyword) const {
    return Labels::CreateGNExtendedLabel(pad.Spec(), keyword, 0);
  }

  /// An edge feature on the label of the pad's edge through a point, as the pad names it.
  QORIMfFedge_var PadEdge(const QORMathPoint& point) const {
    // The label comes from the pad's own scope, through a selector for the relimited edge, and an
    // edge feature is then made from that text. The result may be empty, so callers assert on it.
    QORBrpScope* scope = QORMfGNServices::GetScope(pad.Spec(), nullptr, 0);
    const QORReportSelect_var selector =
        QORReportSelect::GetSelect(scope, pad.EdgeAt(point).cell, QORReportSelect::RelimitedEdge);
    const QORUnicodeString label = QORMfBRepResolve::GetExtendedLabel(selector.Get(), scope);
    QORIMfFedge_var edge;
    As<QORIMfBRepFactory>(pad.Spec()->GetFeatContainer())
        ->CreateMfFedgeFromLabel(edge, label, pad.Spec(), QORIContainer_var(), 0);
    return edge;
  }

  Workbench::Part part;
  Workbench::Feature pad, fillet, chamfer;
};

}  // namespace

TEST_F(LabelBuilding, APrismFaceIsNamedByItsKeyOrByTheNameOfACap) {
  const std::string number = NumberOf(pad);
  // A cap without a name is written as its key, 1 for the bottom and 2 for the top. Given a name,
  // it loses the key and keeps only the name, so that top and bottom with "Line.1" read the same.
  // An extruded face has both, key 0 and the name.
  const struct {
    QORUnicodeString keyword;
    const wchar_t* name;
    Face face;
  } cases[] = {
      {MfKeyTop, L"", {number, "2", {}}},
      {MfKeyTop, L"Line.1", {number, "", {"Line.1"}}},
      {MfKeyBottom, L"Line.1", {number, "", {"Line.1"}}},
      {MfKeyBottom, L"", {number, "1", {}}},
      {MfKeyExtrudedFrom, L"Line.1", {number, "0", {"Line.1"}}},
  };
  for (const auto& c : cases) {
    QORUnicodeString label;
    Labels::BuildPrismEtiquette(pad.Spec(), c.keyword, QORUnicodeString(c.name), label, 0);
    EXPECT_EQ(FaceOf(label), c.face) << c.keyword.ConvertToChar();
  }
  // The code forms write 11 as 0.
  const struct {
    int code;
    const char* key;
  } codes[] = {{11, "0"}, {12, "12"}, {2, "2"}};
  for (const auto& c : codes) {
    QORUnicodeString prism, sweep;
    Labels::BuildPrismEtiquette(pad.Spec(), c.code, QORUnicodeString(), prism, 0);
    // The sweep form takes one name more than the prism form. Its "p" shows up among the names
    // while the empty one leaves no trace, and the key follows the same rule in both.
    Labels::BuildSweepEtiquette(pad.Spec(), c.code, QORUnicodeString(L"p"), QORUnicodeString(), sweep, 0);
    EXPECT_EQ(FaceOf(prism), (Face{number, c.key, {}})) << c.code;
    EXPECT_EQ(FaceOf(sweep), (Face{number, c.key, {"p"}})) << c.code;
  }
  // A null feature leaves the label of either prism form as it was.
  QORUnicodeString kept(L"kept");
  Labels::BuildPrismEtiquette(QORISpecObject_var(), MfKeyTop, QORUnicodeString(), kept, 0);
  Labels::BuildPrismEtiquette(QORISpecObject_var(), 2, QORUnicodeString(), kept, 0);
  EXPECT_EQ(kept, QORUnicodeString(L"kept"));
}

TEST_F(LabelBuilding, EachBuilderNamesItsFaceByItsOwnRule) {
  const std::string number = NumberOf(pad);
  const QORUnicodeString a(L"a"), b(L"b"), c(L"c"), none;
  // Each label starts as "before", so a builder that left its argument alone could not pass for
  // one that wrote or cleared it.
  const auto built = [&](const std::function<void(QORUnicodeString&)>& build) {
    QORUnicodeString label(L"before");
    build(label);
    return label;
  };
  // The numbers passed do not all reach the label: 3 for the datum sub-element and 2 for the shell
  // become the key, but the 7 of the fillet and the chamfer and the 5 of the copy appear nowhere.
  // An empty name also differs by builder: the shell keeps it as a name, and the split drops it.
  const struct {
    const char* what;
    std::function<void(QORUnicodeString&)> build;
    Face face;
  } cases[] = {
      {"datum", [&](QORUnicodeString& l) { Labels::BuildDatumEtiquette(pad.Spec(), l, 0); }, {number, "", {}}},
      {"datum sub-element",
       [&](QORUnicodeString& l) { Labels::BuildDatumSubEltEtiquette(pad.Spec(), 3, l, 0); },
       {number, "3", {}}},
      {"shell keeps an empty name",
       [&](QORUnicodeString& l) { Labels::BuildShellEtiquette(pad.Spec(), 2, none, l, 0); },
       {number, "2", {""}}},
      {"fillet of three",
       [&](QORUnicodeString& l) { Labels::BuildFilletEtiquette(pad.Spec(), 7, a, b, c, l, 0); },
       {number, "", {"a", "b", "c"}}},
      {"chamfer",
       [&](QORUnicodeString& l) { Labels::BuildChamferEtiquette(pad.Spec(), 7, a, b, l, 0); },
       {number, "", {"a", "b"}}},
      {"split without name",
       [&](QORUnicodeString& l) { Labels::BuildSplitEtiquette(pad.Spec(), none, l, 0); },
       {number, "", {}}},
      {"copy",
       [&](QORUnicodeString& l) { Labels::BuildTransforDuplicateEtiquette(pad.Spec(), 5, a, l, 0); },
       {number, "", {"a"}}},
  };
  for (const auto& item : cases) EXPECT_EQ(FaceOf(built(item.build)), item.face) << item.what;

  // With a null feature this builder empties the label, unlike the two prism forms, which leave it
  // as it was. Code that reuses a label must not count on either behaviour for all builders.
  EXPECT_TRUE(built([&](QORUnicodeString& l) { Labels::BuildDatumEtiquette(QORISpecObject_var(), l, 0); }).IsEmpty());
  // The draft builder adds neither number nor key: the label is the name that was passed in.
  EXPECT_EQ(built([&](QORUnicodeString& l) { Labels::BuildDraftEtiquette(pad.Spec(), 1, a, l, 0); }), a);
  EXPECT_TRUE(Labels::ConvertLabel(PadFace(MfKeyTop)).IsEmpty());
  EXPECT_EQ(Labels::ConvertToString(-12), QORUnicodeString(L"-12"));

  const QORUnicodeString top = PadFace(MfKeyTop);
  // Widening appends names to an existing face label and keeps its number and key, so the top face
  // N, "2" becomes N, "2", "a". With no names to add, the label comes back unchanged.
  const QORUnicodeString widened =
      built([&](QORUnicodeString& l) { Labels::BuildRsurEtiquette(top, QORListValQORUnicodeString{a}, l, 0); });
  EXPECT_EQ(FaceOf(widened), (Face{number, "2", {"a"}}));
  EXPECT_EQ(built([&](QORUnicodeString& l) { Labels::BuildRsurEtiquette(top, {}, l, 0); }), top);
}

TEST_F(LabelBuilding, AnEdgeIsNamedByItsTwoFacesAndAVertexByTheFacesAroundIt) {
  const QORUnicodeString top = PadFace(MfKeyTop), bottom = PadFace(MfKeyBottom);
  QORUnicodeString edge;
  Labels::BuildREdgeEtiquette(top, bottom, edge, 0);
  const QORGNLabel tree = Tree(edge);
  EXPECT_EQ(tree.GetType(), 'E');
  // An edge whose faces carry no extra names is written with "0"; when both sides are named, as
  // below, it is written with "3".
  EXPECT_EQ(tree.GetContent(), "0");
  QORUnicodeString first, second;
  Labels::ReadREdgeEtiquettes(edge, first, second);
  // The two faces may be read back in either order, so a caller must not rely on the order in
  // which it passed them.
  EXPECT_TRUE((first == top && second == bottom) || (first == bottom && second == top));

  QORUnicodeString named;
  Labels::BuildREdgeEtiquette(top, bottom, {QORUnicodeString(L"n")}, {QORUnicodeString(L"m")}, named, 0);
  EXPECT_EQ(Tree(named).GetContent(), "3") << "both sides named";
  // Names on one side only are refused with an error instead of giving an edge that is half named.
  const auto raised =
      RaisedBy([&] { Labels::BuildREdgeEtiquette(top, bottom, {QORUnicodeString(L"n")}, {}, named, 0); });
  EXPECT_EQ(raised.errorClass, "QORMfErrNotYetImplemented");
  EXPECT_EQ(raised.text, std::wstring(L"new brep"));

  QORUnicodeString vertex;
  // The top face is passed twice and three faces are read back, so the builder does not merge
  // equal faces.
  Labels::BuildFVertexEtiquette({top, bottom, PadFace(MfKeyTop)}, vertex, 0);
  QORListValQORUnicodeString faces;
  Labels::ReadFVertexEtiquettes(vertex, faces);
  EXPECT_EQ(faces.Size(), 3);
  // A text that is no face label gives the builders nothing: the label stays as it was.
  QORUnicodeString kept(L"kept");
  // An edge label is well formed but does not describe a face, so it is turned down just like the
  // plain text on the next line.
  Labels::BuildREdgeEtiquette(edge, top, kept, 0);
  Labels::BuildFVertexEtiquette({QORUnicodeString(L"no label")}, kept, 0);
  EXPECT_EQ(kept, QORUnicodeString(L"kept"));
}

TEST_F(LabelBuilding, ParallelListsNameAFaceAnEdgeOrAVertexByTheirCountAndKind) {
  const QORIMfFedge_var rim = PadEdge({50, 0, 20});
  ASSERT_TRUE(rim);
  const QORISpecObject_var none;
  const QORISpecObject_var rimFeature = As<QORISpecObject>(rim);
  const QORISpecObject_var& p = pad.Spec();
  // Entry i of each list describes one face. One description gives a face, two give an edge and
  // five give a vertex. The exceptions start with a dress-up feature whose keys are None and whose
  // other entries name a generating edge: fillet lists of two or four and a chamfer list of three
  // give a single face. With real keys the same pair is an edge again.
  const struct {
    const char* what;
    QORListValQORISpecObject_var features;
    QORListValQORUnicodeString keys;
    QORListValQORISpecObject_var generating;
    int dimension;
  } cases[] = {
      {"one face", {p}, {MfKeyTop}, {none}, 2},
      {"a fillet on an edge feature", {fillet.Spec(), p}, {MfKeyNone, MfKeyNone}, {none, rimFeature}, 2},
      {"a fillet with keys", {fillet.Spec(), p}, {MfKeyTop, MfKeyTop}, {none, rimFeature}, 1},
      {"two faces", {p, p}, {MfKeyTop, MfKeyBottom}, {none, none}, 1},
      {"five faces",
       {p, p, p, p, p},
       {MfKeyTop, MfKeyBottom, MfKeyTop, MfKeyBottom, MfKeyTop},
       {none, none, none, none, none},
       0},
      {"four on a fillet",
       {fillet.Spec(), p, p, p},
       {MfKeyNone, MfKeyNone, MfKeyNone, MfKeyNone},
       {none, rimFeature, rimFeature, rimFeature},
       2},
      {"three on a chamfer",
       {chamfer.Spec(), p, p},
       {MfKeyNone, MfKeyNone, MfKeyNone},
       {none, rimFeature, rimFeature},
       2},
  };
  for (const auto& c : cases) {
    // The dimension starts at -5, a value that no case expects, so a call that failed to set it
    // would be noticed.
    int dimension = -5;
    const QORUnicodeString label = Labels::CreateGNExtendedLabel(c.features, c.keys, c.generating, dimension, 0);
    EXPECT_EQ(dimension, c.dimension) << c.what;
    const char type = Tree(label).GetType();
    // The kind of the label has to agree with the dimension: S for 2, E for 1 and X for 0.
    EXPECT_EQ(type, c.dimension == 2 ? 'S' : c.dimension == 1 ? 'E' : 'X') << c.what;
  }
  int dimension = 0;
  // A single description gives the same text as the form for one feature and one keyword, so
  // labels from the two can be compared directly.
  EXPECT_EQ(Labels::CreateGNExtendedLabel({p}, {MfKeyTop}, {none}, dimension, 0), PadFace(MfKeyTop));

  const struct {
    QORListValQORISpecObject_var features;
    QORListValQORUnicodeString keys;
    QORListValQORISpecObject_var generating;
    const char* errorClass;
    std::wstring text;
  } refused[] = {
      {{p, p}, {MfKeyTop, MfKeyTop}, {none}, "QORMfErrInternalError", L"invalid Size of Lists"},
      {{}, {}, {}, "QORMfErrInternalError", L"invalid number of features"},
      {{none}, {MfKeyTop}, {none}, "QORMfErrAssertFailed", L"!!feature"},
      // The tri-tangent rule needs a fillet: a chamfer's four descriptions are a vertex's faces, and None is
      // no face keyword.
      {{chamfer.Spec(), p, p, p},
       {MfKeyNone, MfKeyNone, MfKeyNone, MfKeyNone},
       {none, rimFeature, rimFeature, rimFeature},
       "QORMfErrInternalError",
       L"Keyword 'None' is unknown "},
  };
  for (const auto& r : refused) {
    // Reset for every case, so that the -1 below is known to come from the refused call. The
    // dimension is thus written even when an error is raised.
    dimension = 0;
    const auto raised =
        RaisedBy([&] { Labels::CreateGNExtendedLabel(r.features, r.keys, r.generating, dimension, 0); });
    EXPECT_EQ(raised.errorClass, r.errorClass);
    EXPECT_EQ(raised.text, r.text);
    EXPECT_EQ(dimension, -1);
  }
}

TEST_F(LabelBuilding, AFilletFaceIsNamedUnderItsResultOnTheTwoFacesOfItsEdge) {
  const QORIMfFedge_var rim = PadEdge({50, 0, 20});
  ASSERT_TRUE(rim);
  QORUnicodeString first, second;
  // The edge's label is split into its two faces, which are the names expected under the fillet.
  // They are read from the label, not built anew, so their order is the one the label has.
  Labels::ReadREdgeEtiquettes(rim->GetEtiquette(), first, second);
  const QORUnicodeString label = Labels::CreateGNExtendedLabelContextual(fillet.Spec(), rim->GetEtiquette(), 0);
  // The number in the label is that of the fillet's output result and not that of the fillet's own
  // scope, which is why NumberOf is not used here.
  const QORISpecObject_var result = As<QORIShapeFeatureBody>(fillet.Spec())->GetResultOUT();
  EXPECT_EQ(
      FaceOf(label),
      (Face{std::to_string(result->GetUniqueIdentifier()), "", {Tree(first).WriteItem(), Tree(second).WriteItem()}}));
  // Naming the face from the edge label or from its two faces has to give the same text, or the
  // same face would go by two names.
  EXPECT_EQ(Labels::CreateGNExtendedLabelContextualFaceFace(fillet.Spec(), first, second, 0), label);

  // The easy creation of a face on the fillet and the edge feature reaches the same label.
  QORScopedLevel special("ZVR_AggRules_Special_QORFCreateEasyFsur", 0);
  const QORIMfFsur_var round = QORFCreateEasyFsur(fillet.Spec(), QORIMfBRep_var(rim));
  ASSERT_TRUE(round);
  EXPECT_EQ(round->GetEtiquette(), label);
  // The new face belongs to the fillet, although the edge feature it was created from was made on
  // the pad.
  EXPECT_EQ(As<QORISpecObject>(As<QORIMechanicalFeature>(round)->GetMechanicalFather()), fillet.Spec());
}

TEST_F(LabelBuilding, ContextualRulesRefuseFeaturesOfTheWrongKind) {
  const QORUnicodeString top = PadFace(MfKeyTop);
  // A sketch is a valid feature but not a shape feature, so it is refused for its kind, before any
  // rule for fillets or chamfers could apply.
  const Workbench::Sketch sketch = part.NewSketch(Workbench::Rectangle(5, 5), 1);
  // Which features are accepted depends on the form called. The one with a keyword turns the pad
  // away with "Shell only", and the one for three faces refuses even a chamfer. In the last case
  // the fillet is of the right kind but is given a face label where an edge label is needed.
  const struct {
    const char* what;
    std::function<void()> call;
    const char* errorClass;
    std::wstring text;
  } cases[] = {
      {"null feature", [&] { Labels::CreateGNExtendedLabelContextual(QORISpecObject_var(), top, 0); },
       "QORMfErrAssertFailed", L"!!(feature )"},
      {"no shape feature", [&] { Labels::CreateGNExtendedLabelContextual(sketch.Spec(), top, 0); },
       "QORMfErrInternalError", L"Feature type does not match"},
      {"pad with a keyword", [&] { Labels::CreateGNExtendedLabelContextual(pad.Spec(), top, MfKeyTop, 0); },
       "QORMfErrInternalError", L"Shell only"},
      {"pad", [&] { Labels::CreateGNExtendedLabelContextual(pad.Spec(), top, 0); }, "QORMfErrInternalError",
       L"Unknown Mechanical Feature"},
      {"pad between faces", [&] { Labels::CreateGNExtendedLabelContextualFaceFace(pad.Spec(), top, top, 0); },
       "QORMfErrInternalError", L"Unknown Mechanical Feature"},
      {"chamfer on three faces",
       [&] { Labels::CreateGNExtendedLabelContextualTriTgt(chamfer.Spec(), top, top, top, 0); },
       "QORMfErrInternalError", L"Unknown Mechanical Feature"},
      {"fillet on a face label", [&] { Labels::CreateGNExtendedLabelContextual(fillet.Spec(), top, 0); },
       "QORMfErrInternalError", L"invalid REdge etiquette"},
  };
  for (const auto& c : cases) {
    const auto raised = RaisedBy(c.call);
    EXPECT_EQ(raised.errorClass, c.errorClass) << c.what;
    EXPECT_EQ(raised.text, c.text) << c.what;
  }
  // The counterpart to the refusals: a fillet on three faces is accepted, and three equal faces
  // stay three names.
  EXPECT_EQ(FaceOf(Labels::CreateGNExtendedLabelContextualTriTgt(fillet.Spec(), top, top, top, 0)).names.size(), 3u);
}

TEST_F(LabelBuilding, SketchFormsWithoutElementsNameTheFeaturesOwnFace) {
  // The list starts with an old entry. A return value of 1 and the new label in first place show
  // that the entry does not survive ahead of the result.
  QORListValQORUnicodeString labels{QORUnicodeString(L"stale")};
  EXPECT_EQ(Labels::CreateGNExtendedLabelsSketch(pad.Spec(), MfKeyTop, QORISpecObject_var(), labels, 0), 1);
  EXPECT_EQ(labels[1], PadFace(MfKeyTop));
  // With two descriptions, each without a sketch element, the result is again one label, but that
  // of the edge between the top and the bottom face.
  EXPECT_EQ(Labels::CreateGNExtendedLabelsSketch(pad.Spec(), MfKeyTop, QORISpecObject_var(), pad.Spec(), MfKeyBottom,
                                                 QORISpecObject_var(), labels, 0),
            1);
  EXPECT_EQ(Tree(labels[1]).GetType(), 'E');
  QORListValQORUnicodeString sweeps;
  // The form with two empty elements after the keyword finds nothing to name and returns 0; it
  // does not fall back on the feature's own face.
  EXPECT_EQ(
      Labels::CreateGNExtendedLabelsSketch(pad.Spec(), MfKeyTop, QORISpecObject_var(), QORISpecObject_var(), sweeps, 0),
      0);

  const struct {
    QORISpecObject_var feature;
    const wchar_t* name;
    const char* errorClass;
    std::wstring text;
  } refused[] = {
      {pad.Spec(), L"", "QORMfErrInternalError", L"Not a Sketch Element"},
      // The pad's one sketch holds its elements as shapes, not as features that a search by name finds.
      {pad.Spec(), L"Line.1", "QORMfErrInternalError", L"Sketch not Found"},
      {QORISpecObject_var(), L"", "QORMfErrAssertFailed", L"!!QORISpecObject_var(feature)"},
  };
  for (const auto& r : refused) {
    QORUnicodeString label;
    // The form for one label and the one for a list are run on the same arguments and have to
    // refuse them with the same text. An empty name is turned down before the sketch is searched,
    // as its message differs from that for "Line.1".
    const auto raised = RaisedBy([&] { Labels::BuildSketchEtiquette(r.feature, QORUnicodeString(r.name), label, 0); });
    EXPECT_EQ(raised.errorClass, r.errorClass);
    EXPECT_EQ(raised.text, r.text);
    QORListValQORUnicodeString list;
    EXPECT_EQ(RaisedBy([&] { Labels::BuildSketchEtiquettes(r.feature, QORUnicodeString(r.name), list, 0); }).text,
              r.text);
  }
}
