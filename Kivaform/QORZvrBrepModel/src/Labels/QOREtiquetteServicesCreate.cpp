// The creation of extended labels: the building rule chosen from the kind of the feature concerned and the
// keywords of its faces. A prism, revolution or sweep face is named by its feature, key and generating
// elements; a shell or dress-up face by the label of the face it was made on; an edge by its two faces and a
// vertex by the faces around it.

#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Naming/QORMfKeys.h"
#include "Host/Product/QORISketch.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QOREtiquetteServices.h"

namespace {

/// The code a fillet or chamfer face is built with.
constexpr int kFilletCode = 1;
/// The code a mirrored face is built with.
constexpr int kMirrorCode = 0;

/// The dress-up kinds whose faces are named on the face they were made on.
struct DressUpKind {
  // The flags are independent, not exclusive: a feature answering to two kinds sets both, so code
  // that needs one kind has to check Count or test the pair itself.
  bool fillet, chamfer, thickness, draft, mirror, scaling, split;

  explicit DressUpKind(const QORISpecObject_var& feature)
      : fillet(IsOfType(feature, "Fillet")),
        chamfer(IsOfType(feature, "Chamfer")),
        thickness(IsOfType(feature, "Thickness")),
        draft(IsOfType(feature, "Draft")),
        mirror(IsOfType(feature, "Mirror")),
        scaling(IsOfType(feature, "Scaling")),
        split(IsOfType(feature, "Split")) {}
  // Adds the flags as 0 or 1: a plain fillet gives 1, a feature that is both fillet and draft
  // gives 2, which the contextual form refuses as ambiguous.
  int Count() const { return fillet + chamfer + thickness + draft + mirror + scaling + split; }
  bool Any() const { return Count() > 0; }
};

/// The name of a generating feature: the face of a sketch element, or the label of a datum.
QORUnicodeString GeneratingName(const QORISpecObject_var& generating, int mode) {
  // The caller tests for a null generating feature first and uses an empty name in its place.
  // Sketch geometry is recognised by its interface; whatever lacks that interface is named as a
  // datum.
  QORUnicodeString name;
  if (As<QORI2DWFGeometry>(generating))
    QOREtiquetteServices::BuildSketchEtiquette(generating, QORUnicodeString(), name, mode);
  else
    QOREtiquetteServices::BuildDatumEtiquette(generating, name, mode);
  return name;
}

/// The result feature of a shape feature on which a contextual face is named.
QORISpecObject_var ContextualResult(const QORISpecObject_var& feature) {
  // Raises instead of returning null, so a caller can hand the result straight to a label builder.
  // The feature must be a shape feature and must already have a result.
  QORMfAssume(static_cast<bool>(feature), "!!(feature )");
  const auto shape = As<QORIShapeFeatureBody>(feature);
  if (!shape) QORMfRaiseInternal(L"Feature type does not match");
  const QORISpecObject_var result = shape->GetResultOUT();
  if (!result) QORMfRaiseInternal(L"Result not found");
  return result;
}

/// The label a B-rep feature among the generating features names; empty for any other feature.
bool IsBRep(const QORISpecObject_var& feature) { return static_cast<bool>(As<QORIMfBRep>(feature)); }
// An empty label stands for "not a B-rep feature". The rules below test IsBRep or BRepsFrom first,
// so they do not build a name on that empty label.
QORUnicodeString BRepLabel(const QORISpecObject_var& feature) {
  const auto brep = As<QORIMfBRep>(feature);
  return brep ? brep->GetEtiquette() : QORUnicodeString();
}

// Covers the whole list, the key of the first description included; an empty list answers true.
bool AllKeysNone(const QORListValQORUnicodeString& keys) {
  for (const QORUnicodeString& key : keys)
    if (key != MfKeyNone) return false;
  return true;
}

// Positions count from 1, as in the lists themselves. Called with 2, it leaves the first
// generating feature unexamined; a start beyond the end of the list answers true.
bool BRepsFrom(const QORListValQORISpecObject_var& generating, int first) {
  for (int position = first; position <= generating.Size(); ++position)
    if (!IsBRep(generating[position])) return false;
  return true;
}

/// The parallel lists of a description and the label chosen for them.
struct Descriptions {
  // The lists are held by reference, so this object must not outlive the caller's. It relies on
  // checks made before it is built: three lists of equal length, at least one entry, and a first
  // feature that is not null.
  const QORListValQORISpecObject_var& features;
  const QORListValQORUnicodeString& keys;
  const QORListValQORISpecObject_var& generating;
  int mode;

  // The first feature decides which building rule applies, whatever the number of descriptions.
  const QORISpecObject_var& Feature() const { return features[1]; }
  // Names one description as an ordinary face. A null generating feature is accepted here and
  // gives an empty generating name.
  QORUnicodeString FaceLabel(int position) const {
    return QOREtiquetteServices::CreateGNExtendedLabel(features[position], keys[position], generating[position], mode);
  }

  // One description is a face in every case; what varies is how it is named. The contextual shell
  // form needs a shell, a B-rep feature and a thickness key together; if one is lacking, the face
  // gets the ordinary name.
  QORUnicodeString Face(int& dimension) const {
    const QORUnicodeString& key = keys[1];
    dimension = QORCellDimension::Face;
    if (IsOfType(Feature(), "Shell") && IsBRep(generating[1]) &&
        (key == MfKeyOutsideThickness || key == MfKeyInsideThickness))
      return QOREtiquetteServices::CreateGNExtendedLabelContextual(Feature(), BRepLabel(generating[1]), key, mode);
    return FaceLabel(1);
  }

  // Two descriptions do not have to mean an edge: they can also be the two halves of one face's
  // name. The face cases are tried first, and the dimension handed back tells the caller which
  // reading was taken.
  QORUnicodeString Edge(int& dimension) const {
    if (IsOfType(Feature(), "Sweep")) {
      // The same sweep given twice without keys describes one face, its first generating feature
      // being the profile and its second the guide. Two different sweeps, or a sweep with a key,
      // go on to the edge rule below.
      if (features[2] == Feature() && AllKeysNone(keys)) {
        dimension = QORCellDimension::Face;
        return QOREtiquetteServices::CreateGNExtendedLabel(Feature(), keys[1], generating[1], generating[2], mode);
      }
    } else if (IsOfType(Feature(), "Shell")) {
      const bool thickness =
          (keys[1] == MfKeyNone && keys[2] == MfKeyOutsideThickness) || keys[2] == MfKeyInsideThickness;
      if (IsBRep(generating[2]) && thickness) {
        dimension = QORCellDimension::Face;
        // The second description carries both the supporting face and the key; the first serves to
        // identify the shell.
        return QOREtiquetteServices::CreateGNExtendedLabelContextual(Feature(), BRepLabel(generating[2]), keys[2],
                                                                     mode);
      }
    } else if (DressUpKind(Feature()).Any() && IsBRep(generating[2]) && AllKeysNone(keys)) {
      // A dress-up feature described without keys, with a B-rep in second place, is one face named
      // on that B-rep's label.
      dimension = QORCellDimension::Face;
      return QOREtiquetteServices::CreateGNExtendedLabelContextual(Feature(), BRepLabel(generating[2]), mode);
    }
    // Reached from each branch above that recognised no face. A prism described once by its top
    // key and once by its extruded-from key and a sketch line, for example, gives the edge between
    // those two faces.
    dimension = QORCellDimension::Edge;
    return QOREtiquetteServices::CreateGNExtendedLabel(features[1], keys[1], generating[1], features[2], keys[2],
                                                       generating[2], mode);
  }

  // Names each description as an ordinary face, in list order, and builds the vertex from those
  // labels.
  QORUnicodeString Vertex(int& dimension) const {
    QORListValQORUnicodeString faces;
    for (int position = 1; position <= features.Size(); ++position) faces.Append(FaceLabel(position));
    dimension = QORCellDimension::Vertex;
    QORUnicodeString label;
    QOREtiquetteServices::BuildFVertexEtiquette(faces, label, mode);
    return label;
  }

  // The number of descriptions selects the rule: one is a face, two an edge or a face, three or
  // more a vertex unless a fillet or chamfer face is recognised. Every path sets the dimension.
  QORUnicodeString Choose(int& dimension) const {
    const int count = features.Size();
    if (count == 1) return Face(dimension);
    if (count == 2) return Edge(dimension);
    const DressUpKind kind(Feature());
    // In these forms the first position stands for the dress-up feature and the later ones for its
    // supports. One key other than none, or one support that is no B-rep, turns the whole
    // description into a vertex.
    const bool facesBetween = AllKeysNone(keys) && BRepsFrom(generating, 2);
    // Three entries are the feature and two supporting faces: a keyless fillet with B-reps in
    // positions 2 and 3 gives a face built on those two labels.
    if (count == 3 && (kind.fillet || kind.chamfer) && facesBetween) {
      dimension = QORCellDimension::Face;
      return QOREtiquetteServices::CreateGNExtendedLabelContextualFaceFace(Feature(), BRepLabel(generating[2]),
                                                                           BRepLabel(generating[3]), mode);
    }
    // Four entries are a fillet and three supporting faces. A chamfer has no such form, so four
    // descriptions of one are named as a vertex.
    if (count == 4 && kind.fillet && facesBetween) {
      dimension = QORCellDimension::Face;
      return QOREtiquetteServices::CreateGNExtendedLabelContextualTriTgt(
          Feature(), BRepLabel(generating[2]), BRepLabel(generating[3]), BRepLabel(generating[4]), mode);
    }
    return Vertex(dimension);
  }
};

/// The fillet or chamfer of a feature that is one of them and not both.
void CheckFaceBetweenKind(const DressUpKind& kind) {
  // Needed because the test in Choose accepts a feature that is a fillet, a chamfer or both; the
  // double case is refused here.
  if (kind.fillet && kind.chamfer) QORMfRaiseInternal(L"Ambiguous Mechanical Feature");
  if (!kind.fillet && !kind.chamfer) QORMfRaiseInternal(L"Unknown Mechanical Feature");
}

}  // namespace

// The keyword becomes a code according to the kind of the feature: top on a prism gives 2, start
// on a revolution gives 1. A keyword that does not suit the kind raises, and no label is built.
QORUnicodeString QOREtiquetteServices::CreateGNExtendedLabel(const QORISpecObject_var& feature,
                                                             const QORUnicodeString& keyword,
                                                             const QORISpecObject_var& generating, int mode) {
  // A face without a generating element, such as a top face, keeps an empty name and is told apart
  // by its code.
  const QORUnicodeString name = generating ? GeneratingName(generating, mode) : QORUnicodeString();
  const int code = SyntaxeFsur(feature, keyword);
  QORUnicodeString label;
  BuildPrismEtiquette(feature, code, name, label, mode);
  return label;
}

// The form for a face told by its key alone; the null generating feature becomes an empty name.
QORUnicodeString QOREtiquetteServices::CreateGNExtendedLabel(const QORISpecObject_var& feature,
                                                             const QORUnicodeString& keyword, int mode) {
  return CreateGNExtendedLabel(feature, keyword, QORISpecObject_var(), mode);
}

// A missing profile or guide leaves its name empty and the label is still built, whereas the
// sketch form further down gives no label for a side without names.
QORUnicodeString QOREtiquetteServices::CreateGNExtendedLabel(const QORISpecObject_var& feature,
                                                             const QORUnicodeString& keyword,
                                                             const QORISpecObject_var& profile,
                                                             const QORISpecObject_var& guide, int mode) {
  const QORUnicodeString profileName = profile ? GeneratingName(profile, mode) : QORUnicodeString();
  const QORUnicodeString guideName = guide ? GeneratingName(guide, mode) : QORUnicodeString();
  QORUnicodeString label;
  BuildSweepEtiquette(feature, SyntaxeFsur(feature, keyword), profileName, guideName, label, mode);
  return label;
}

// Each face is named by the single-face form under the same mode, and the two labels go to the
// edge builder in the order given. A keyword refused for either face stops the whole edge.
QORUnicodeString QOREtiquetteServices::CreateGNExtendedLabel(const QORISpecObject_var& feature1,
                                                             const QORUnicodeString& keyword1,
                                                             const QORISpecObject_var& generating1,
                                                             const QORISpecObject_var& feature2,
                                                             const QORUnicodeString& keyword2,
                                                             const QORISpecObject_var& generating2, int mode) {
  const QORUnicodeString label1 = CreateGNExtendedLabel(feature1, keyword1, generating1, mode);
  const QORUnicodeString label2 = CreateGNExtendedLabel(feature2, keyword2, generating2, mode);
  QORUnicodeString edge;
  BuildREdgeEtiquette(label1, label2, QORListValQORUnicodeString(), QORListValQORUnicodeString(), edge, mode);
  return edge;
}

QORUnicodeString QOREtiquetteServices::CreateGNExtendedLabel(const QORListValQORISpecObject_var& features,
                                                             const QORListValQORUnicodeString& keywords,
                                                             const QORListValQORISpecObject_var& generating,
                                                             int& dimension, int mode) {
  // Set before the checks, so that lists refused below leave None and not a value from an earlier
  // call.
  dimension = QORCellDimension::None;
  // The checks build on one another: equal sizes let one position index the three lists, and a
  // non-empty list makes it valid to read the first feature. Three empty lists pass the size test
  // and are caught by the next one.
  if (features.Size() != keywords.Size() || features.Size() != generating.Size())
    QORMfRaiseInternal(L"invalid Size of Lists");
  if (features.IsEmpty()) QORMfRaiseInternal(L"invalid number of features");
  QORMfAssume(static_cast<bool>(features[1]), "!!feature");
  return Descriptions{features, keywords, generating, mode}.Choose(dimension);
}

QORUnicodeString QOREtiquetteServices::CreateGNExtendedLabelContextual(const QORISpecObject_var& feature,
                                                                       const QORUnicodeString& supportLabel,
                                                                       const QORUnicodeString& keyword, int mode) {
  // ContextualResult makes the same check, but the type test below uses the feature before that
  // call is reached.
  QORMfAssume(static_cast<bool>(feature), "!!(feature )");
  if (!IsOfType(feature, "Shell")) QORMfRaiseInternal(L"Shell only");
  const QORISpecObject_var result = ContextualResult(feature);
  QORUnicodeString label;
  // The code is looked up on the shell, whose kind accepts the thickness keywords (outside gives
  // 2, inside gives 1), while the label is built on the shell's result.
  BuildShellEtiquette(result, SyntaxeFsur(feature, keyword), supportLabel, label, mode);
  return label;
}

QORUnicodeString QOREtiquetteServices::CreateGNExtendedLabelContextual(const QORISpecObject_var& feature,
                                                                       const QORUnicodeString& supportLabel, int mode) {
  // Asked for before the kind is known, so a feature without a result is refused even in the
  // branches that do not use the result.
  const QORISpecObject_var result = ContextualResult(feature);
  const DressUpKind kind(feature);
  // The branches below take the first kind that matches, so a feature of two kinds would be named
  // by their order. No kind at all falls through to the last branch and raises there.
  if (kind.Count() > 1) QORMfRaiseInternal(L"Ambiguous Mechanical Feature");
  QORUnicodeString label;
  if (kind.fillet || kind.chamfer) {
    QORUnicodeString first, second;
    // Here the support must be the label of an edge, which is split into the labels of its two
    // faces. A label that does not yield exactly two raises.
    ReadREdgeEtiquettes(supportLabel, first, second);
    BuildFilletEtiquette(result, kFilletCode, first, second, label, mode);
  } else if (kind.thickness || kind.draft || kind.scaling) {
    // These faces keep the label of the face they were made on, unchanged.
    label = supportLabel;
  } else if (kind.mirror) {
    BuildTransforDuplicateEtiquette(feature, kMirrorCode, supportLabel, label, mode);
  } else if (kind.split) {
    BuildSplitEtiquette(result, supportLabel, label, mode);
  } else {
    QORMfRaiseInternal(L"Unknown Mechanical Feature");
  }
  return label;
}

// The two faces are given directly, so there is no edge label to split; the builder and code are
// those of the contextual form above.
QORUnicodeString QOREtiquetteServices::CreateGNExtendedLabelContextualFaceFace(const QORISpecObject_var& feature,
                                                                               const QORUnicodeString& label1,
                                                                               const QORUnicodeString& label2,
                                                                               int mode) {
  const QORISpecObject_var result = ContextualResult(feature);
  CheckFaceBetweenKind(DressUpKind(feature));
  QORUnicodeString label;
  BuildFilletEtiquette(result, kFilletCode, label1, label2, label, mode);
  return label;
}

// Takes the three supporting labels in the order given and refuses a feature that is not a fillet,
// chamfers included.
QORUnicodeString QOREtiquetteServices::CreateGNExtendedLabelContextualTriTgt(const QORISpecObject_var& feature,
                                                                             const QORUnicodeString& label1,
                                                                             const QORUnicodeString& label2,
                                                                             const QORUnicodeString& label3, int mode) {
  const QORISpecObject_var result = ContextualResult(feature);
  if (!IsOfType(feature, "Fillet")) QORMfRaiseInternal(L"Unknown Mechanical Feature");
  QORUnicodeString label;
  BuildFilletEtiquette(result, kFilletCode, label1, label2, label3, label, mode);
  return label;
}

// ---- Sketch forms ------------------------------------------------------------------------------------------

namespace {

// One element can have several labels. An empty list has two meanings, no element or an element
// without labels, and a caller that must tell them apart has to test the element.
QORListValQORUnicodeString ElementLabels(const QORISpecObject_var& element, int mode) {
  QORListValQORUnicodeString labels;
  if (element) QOREtiquetteServices::BuildSketchEtiquettes(element, QORUnicodeString(), labels, mode);
  return labels;
}

}  // namespace

// Gives one face label per label of the element, in the same order: an element with three labels
// gives three faces sharing one code.
int QOREtiquetteServices::CreateGNExtendedLabelsSketch(const QORISpecObject_var& feature,
                                                       const QORUnicodeString& keyword,
                                                       const QORISpecObject_var& element,
                                                       QORListValQORUnicodeString& labels, int mode) {
  labels.RemoveAll();
  const QORListValQORUnicodeString elementLabels = ElementLabels(element, mode);
  const int code = SyntaxeFsur(feature, keyword);
  if (elementLabels.IsEmpty()) {
    // Without an element the face is still named, by its key alone, and 1 is returned. An element
    // that was given but has no labels returns 0, as a nameless face would hide that nothing was
    // found.
    if (!element) {
      QORUnicodeString label;
      BuildPrismEtiquette(feature, code, QORUnicodeString(), label, mode);
      labels.Append(label);
    }
    return labels.Size();
  }
  for (const QORUnicodeString& elementLabel : elementLabels) {
    QORUnicodeString label;
    BuildPrismEtiquette(feature, code, elementLabel, label, mode);
    labels.Append(label);
  }
  return labels.Size();
}

int QOREtiquetteServices::CreateGNExtendedLabelsSketch(const QORISpecObject_var& feature,
                                                       const QORUnicodeString& keyword,
                                                       const QORISpecObject_var& profile,
                                                       const QORISpecObject_var& guide,
                                                       QORListValQORUnicodeString& labels, int mode) {
  const QORListValQORUnicodeString profileLabels = ElementLabels(profile, mode);
  const QORListValQORUnicodeString guideLabels = ElementLabels(guide, mode);
  const int code = SyntaxeFsur(feature, keyword);
  // Pairs each profile label with each guide label, the guide varying fastest: two profile labels
  // and three guide labels add six faces. A null or unnamed profile or guide adds none, though the
  // keyword has been checked by then.
  for (const QORUnicodeString& profileLabel : profileLabels)
    for (const QORUnicodeString& guideLabel : guideLabels) {
      QORUnicodeString label;
      BuildSweepEtiquette(feature, code, profileLabel, guideLabel, label, mode);
      labels.Append(label);
    }
  return labels.Size();
}

int QOREtiquetteServices::CreateGNExtendedLabelsSketch(
    const QORISpecObject_var& feature1, const QORUnicodeString& keyword1, const QORISpecObject_var& element1,
    const QORISpecObject_var& feature2, const QORUnicodeString& keyword2, const QORISpecObject_var& element2,
    QORListValQORUnicodeString& labels, int mode) {
  // Cleared first, so the returned count covers the edges of this call.
  labels.RemoveAll();
  QORListValQORUnicodeString first, second;
  // A side without an element still supplies one label, so an edge against a top face can be
  // named: two labels on one side and no element on the other give two edges. A side whose element
  // has no labels gives none.
  CreateGNExtendedLabelsSketch(feature1, keyword1, element1, first, mode);
  CreateGNExtendedLabelsSketch(feature2, keyword2, element2, second, mode);
  // Pairs are formed from the labels alone, without looking at whether the two faces meet.
  for (const QORUnicodeString& label1 : first)
    for (const QORUnicodeString& label2 : second) {
      QORUnicodeString edge;
      BuildREdgeEtiquette(label1, label2, edge, mode);
      labels.Append(edge);
    }
  return labels.Size();
}
