// The building of extended labels: which of the host's label builders each kind of face, edge or vertex is
// written with, under which feature number, key and names. A face is named by the number of the feature that
// made it, the key of its role there and the labels or names of what generated it; an edge by its two faces;
// a vertex by the faces around it. The faces of sketch elements are named by the sketch and the element's
// report key.

#include <memory>
#include <string>

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureProperties.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORGNLabelBuilders.h"
#include "Host/Naming/QORMfKeys.h"
#include "Host/Product/QORISketch.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QOREtiquetteServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {

/// The code that a sweep or a prism writes as the key 0.
constexpr int kCodeWrittenAsZero = 11;

QORString CodeKey(int code) { return QORString(std::to_string(code == kCodeWrittenAsZero ? 0 : code)); }

/// The names list of the builders, with or without the empty names.
struct Names {
  QORListValQORString list;

  Names& Add(const QORUnicodeString& name) {
    list.Append(name.ToString());
    return *this;
  }
  Names& AddWhenGiven(const QORUnicodeString& name) {
    if (!name.IsEmpty()) Add(name);
    return *this;
  }
};

QORListValQORString TextsOf(const QORListValQORUnicodeString& names) {
  QORListValQORString texts;
  for (const QORUnicodeString& name : names) texts.Append(name.ToString());
  return texts;
}

/// Copies a builder's text into the label; no text leaves the label as it was.
void Take(const std::unique_ptr<QORString>& built, QORUnicodeString& label) {
  if (built) label = QORUnicodeString(*built);
}

void BuildFace(long number, const QORString& key, const Names& names, QORUnicodeString& label, int mode) {
  Take(BuildFsurLabel(number, key, names.list, mode), label);
}

/// What a sketch element's faces are named by: the sketch's number and the element itself.
struct ProfileElement {
  QORBaseUnknown_var element;
  long sketchNumber = 0;
};

/// The element of one of the feature's sketches that carries the name; the last sketch that has one wins.
void FindNamedElement(const QORISpecObject_var& feature, const QORUnicodeString& name, QORBaseUnknown_var& element,
                      QORBaseUnknown_var& sketch) {
  const auto properties = As<QORIShapeFeatureProperties>(feature);
  if (!properties) QORMfRaiseInternal(L"Unable to get feature properties");
  QORListValQORIZviMechanicalFeature_var sketches;
  properties->GiveMeYourFavoriteSketches(sketches);
  if (sketches.IsEmpty()) QORMfRaiseInternal(L"No sketch");
  for (const QORIZviMechanicalFeature_var& listed : sketches) {
    const auto mechanical = As<QORIMechanicalFeature>(listed);
    if (!mechanical) continue;
    QORListValQORISpecObject_var found;
    mechanical->SearchByName(name, found);
    if (found.IsEmpty()) continue;
    element = found[1];
    sketch = listed;
  }
}

/// Finds the profile element and its sketch, and checks that the element reports to the naming.
ProfileElement FindProfileElement(const QORISpecObject_var& feature, const QORUnicodeString& name) {
  QORMfAssume(static_cast<bool>(feature), "!!QORISpecObject_var(feature)");
  ProfileElement profile;
  QORBaseUnknown_var sketch;
  if (!name.IsEmpty()) {
    FindNamedElement(feature, name, profile.element, sketch);
  } else {
    profile.element = feature;
    const auto geometry = As<QORI2DWFGeometry>(feature);
    if (!geometry) QORMfRaiseInternal(L"Not a Sketch Element");
    sketch = geometry->GetSketch();
  }
  if (!sketch) QORMfRaiseInternal(L"Sketch not Found");
  profile.sketchNumber = QORMfBRepServices::GetDiezele(sketch);
  if (profile.sketchNumber == 0) QORMfRaiseInternal(L"Unable to reach profile element");
  if (!As<QORI2DGeomReport>(profile.element)) QORMfRaiseInternal(L"invalid Profil Element");
  return profile;
}

/// The name under which a sketch writes a node's etiquette: the mode, ".S.", the etiquette's length, ".",
/// the etiquette and "0.".
QORUnicodeString NodeName(int mode, const std::string& etiquette) {
  const std::string name = std::to_string(mode) + ".S." + std::to_string(etiquette.size()) + "." + etiquette + "0.";
  return QORUnicodeString(std::string_view(name));
}

/// One label per node of the element's scope that the sketch made.
void AppendNodeLabels(const ProfileElement& profile, QORListValQORUnicodeString& labels, int mode) {
  QORBrpScope* scope = QORMfGNServices::GetScope(As<QORISpecObject>(profile.element), nullptr, 0);
  if (!scope) return;
  const auto sketchNumber = static_cast<std::uint32_t>(profile.sketchNumber);
  for (const QORBrpObject* node : scope->GetNodes()) {
    const QORBrpScope* creating = node ? node->GetScope() : nullptr;
    if (!creating || creating->GetIdentifier().GetULong32() != sketchNumber) continue;
    QORUnicodeString label;
    BuildFace(profile.sketchNumber, QORString(), Names().Add(NodeName(mode, node->GetNamingKey())), label, mode);
    labels.Append(label);
  }
}

}  // namespace

void QOREtiquetteServices::BuildDatumEtiquette(const QORISpecObject_var& feature, QORUnicodeString& label, int mode) {
  label = QORUnicodeString();
  if (feature) BuildFace(QORMfBRepServices::GetDiezele(feature), QORString(), Names(), label, mode);
}

void QOREtiquetteServices::BuildDatumSubEltEtiquette(const QORISpecObject_var& feature, int subElement,
                                                     QORUnicodeString& label, int mode) {
  label = QORUnicodeString();
  BuildFace(QORMfBRepServices::GetDiezele(feature), QORString(std::to_string(subElement)), Names(), label, mode);
}

void QOREtiquetteServices::BuildPrismEtiquette(const QORISpecObject_var& feature, const QORUnicodeString& keyword,
                                               const QORUnicodeString& name, QORUnicodeString& label, int mode) {
  if (!feature) return;
  // A cap named by a generating name is told by that name alone.
  const bool namedCap = (keyword == MfKeyTop || keyword == MfKeyBottom) && !name.IsEmpty();
  const QORString key = namedCap ? QORString() : QORString(std::to_string(SyntaxeFsur(feature, keyword)));
  BuildFace(QORMfBRepServices::GetDiezele(feature), key, Names().AddWhenGiven(name), label, mode);
}

void QOREtiquetteServices::BuildPrismEtiquette(const QORISpecObject_var& feature, int code,
                                               const QORUnicodeString& name, QORUnicodeString& label, int mode) {
  if (!feature) return;
  BuildFace(QORMfBRepServices::GetDiezele(feature), CodeKey(code), Names().AddWhenGiven(name), label, mode);
}

void QOREtiquetteServices::BuildSweepEtiquette(const QORISpecObject_var& feature, int code,
                                               const QORUnicodeString& profileName, const QORUnicodeString& guideName,
                                               QORUnicodeString& label, int mode) {
  label = QORUnicodeString();
  BuildFace(QORMfBRepServices::GetDiezele(feature), CodeKey(code),
            Names().AddWhenGiven(profileName).AddWhenGiven(guideName), label, mode);
}

void QOREtiquetteServices::BuildShellEtiquette(const QORISpecObject_var& feature, int code,
                                               const QORUnicodeString& name, QORUnicodeString& label, int mode) {
  label = QORUnicodeString();
  BuildFace(QORMfBRepServices::GetDiezele(feature), QORString(std::to_string(code)), Names().Add(name), label, mode);
}

void QOREtiquetteServices::BuildFilletEtiquette(const QORISpecObject_var& feature, int, const QORUnicodeString& name1,
                                                const QORUnicodeString& name2, const QORUnicodeString& name3,
                                                QORUnicodeString& label, int mode) {
  label = QORUnicodeString();
  BuildFace(QORMfBRepServices::GetDiezele(feature), QORString(), Names().Add(name1).Add(name2).Add(name3), label, mode);
}

void QOREtiquetteServices::BuildFilletEtiquette(const QORISpecObject_var& feature, int, const QORUnicodeString& name1,
                                                const QORUnicodeString& name2, QORUnicodeString& label, int mode) {
  label = QORUnicodeString();
  BuildFace(QORMfBRepServices::GetDiezele(feature), QORString(), Names().Add(name1).Add(name2), label, mode);
}

void QOREtiquetteServices::BuildChamferEtiquette(const QORISpecObject_var& feature, int code,
                                                 const QORUnicodeString& name1, const QORUnicodeString& name2,
                                                 QORUnicodeString& label, int mode) {
  BuildFilletEtiquette(feature, code, name1, name2, label, mode);
}

void QOREtiquetteServices::BuildSplitEtiquette(const QORISpecObject_var& feature, const QORUnicodeString& name,
                                               QORUnicodeString& label, int mode) {
  label = QORUnicodeString();
  BuildFace(QORMfBRepServices::GetDiezele(feature), QORString(), Names().AddWhenGiven(name), label, mode);
}

void QOREtiquetteServices::BuildTransforDuplicateEtiquette(const QORISpecObject_var& feature, int,
                                                           const QORUnicodeString& name, QORUnicodeString& label,
                                                           int mode) {
  label = QORUnicodeString();
  BuildFace(QORMfBRepServices::GetDiezele(feature), QORString(), Names().Add(name), label, mode);
}

void QOREtiquetteServices::BuildDraftEtiquette(const QORISpecObject_var&, int, const QORUnicodeString& name,
                                               QORUnicodeString& label, int) {
  label = name;
}

void QOREtiquetteServices::BuildRsurEtiquette(const QORUnicodeString& text, const QORListValQORUnicodeString& names,
                                              QORUnicodeString& label, int mode) {
  Take(BuildRsurLabel(text.ToString(), TextsOf(names), names.IsEmpty() ? 0 : 1, mode), label);
}

void QOREtiquetteServices::BuildREdgeEtiquette(const QORUnicodeString& label1, const QORUnicodeString& label2,
                                               const QORListValQORUnicodeString& set1,
                                               const QORListValQORUnicodeString& set2, QORUnicodeString& label,
                                               int mode) {
  /// The building flags of an edge: without names, and told apart by the names of both sides.
  constexpr int kWithoutNames = 0;
  constexpr int kWithBothNames = 3;
  if (set1.IsEmpty() != set2.IsEmpty())
    QORMfRaise<QORMfErrNotYetImplemented>(QORRaiseSite::General, __FILE__, __LINE__, QORUnicodeString(L"new brep"));
  const int flag = set1.IsEmpty() ? kWithoutNames : kWithBothNames;
  Take(BuildIRedgeLabel(label1.ToString(), label2.ToString(), TextsOf(set1), TextsOf(set2), flag, mode), label);
}

void QOREtiquetteServices::BuildREdgeEtiquette(const QORUnicodeString& label1, const QORUnicodeString& label2,
                                               QORUnicodeString& label, int mode) {
  BuildREdgeEtiquette(label1, label2, QORListValQORUnicodeString(), QORListValQORUnicodeString(), label, mode);
}

void QOREtiquetteServices::BuildFVertexEtiquette(const QORListValQORUnicodeString& labels, QORUnicodeString& label,
                                                 int) {
  Take(BuildVertexLabel(TextsOf(labels)), label);
}

void QOREtiquetteServices::BuildSketchEtiquette(const QORISpecObject_var& feature, const QORUnicodeString& name,
                                                QORUnicodeString& label, int mode) {
  const ProfileElement profile = FindProfileElement(feature, name);
  QORUnicodeString reportKey;
  As<QORI2DGeomReport>(profile.element)->GetReportKey(reportKey);
  BuildFace(profile.sketchNumber, reportKey.ToString(), Names(), label, mode);
}

void QOREtiquetteServices::BuildSketchEtiquettes(const QORISpecObject_var& feature, const QORUnicodeString& name,
                                                 QORListValQORUnicodeString& labels, int mode) {
  const ProfileElement profile = FindProfileElement(feature, name);
  QORUnicodeString reportKey;
  if (FAILED(As<QORI2DGeomReport>(profile.element)->GetReportKey(reportKey))) {
    AppendNodeLabels(profile, labels, mode);
    return;
  }
  QORUnicodeString label;
  BuildFace(profile.sketchNumber, reportKey.ToString(), Names(), label, mode);
  labels.Append(label);
}

QORUnicodeString QOREtiquetteServices::ConvertLabel(const QORUnicodeString&) { return QORUnicodeString(); }

QORUnicodeString QOREtiquetteServices::ConvertToString(int value) { return QORUnicodeString::BuildFromNum(value); }
