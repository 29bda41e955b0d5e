// The build of the form features: the sweep of a sketch's face for a pad or pocket, or its turn for a revolution, and
// the images it names.

#include "Workbench/Features/WbFormBuild.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "Host/Kernel/QORFace.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Kernel/QORTopBooleanOperator.h"
#include "Host/Kernel/QORTopPrismOperator.h"
#include "Host/Kernel/QORTopRevolOperator.h"
#include "Host/Math/QORMathLine.h"
#include "Host/Naming/QORMfKeys.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"
#include "Workbench/Features/WbPlacement.h"
#include "Workbench/Features/WbReport.h"
#include "Workbench/Features/WbSketchFeature.h"

namespace Workbench {

QOR_REGISTER(WbFormBuild).Kind(2).Extends(kPadType, kPocketType, kRevolutionType).Answers<QORIBuild>();

namespace {
enum class Sweep { AlongNormal, AgainstNormal, AboutAxis };

/// What each form feature does with its profile and with the body before it.
struct FormRule {
  const char* type;
  Sweep sweep;
  QORBooleanType combine;
  bool needsBody;
};
constexpr FormRule kRules[] = {{kPadType, Sweep::AlongNormal, QORBooleanType::Union, false},
                               {kPocketType, Sweep::AgainstNormal, QORBooleanType::Difference, true},
                               {kRevolutionType, Sweep::AboutAxis, QORBooleanType::Union, false}};

const FormRule& RuleOf(const QORISpecObject_var& feature) {
  for (const FormRule& rule : kRules)
    if (feature->GetType() == QORString(rule.type)) return rule;
  return kRules[0];
}

/// The profile face of the sketch, which the feature needs closed; an extrusion's surface instead.
QORBody_var ProfileOf(const QORISpecObject_var& feature, const QORISpecObject_var& sketch) {
  const QORBody_var profile = WbFeatureServices::ResultOf(sketch);
  if (!profile || profile->GetAllCells(2).Size() == 0)
    WbFeatureServices::RaiseUpdate(feature, feature->IsSubTypeOf(kExtrusionType)
                                                ? L": its surface has no face."
                                                : L": the profile is not a closed sketch.");
  return profile;
}

/// The way an extrusion sweeps: from the first end of its line to the other.
QORMathDirection ExtrusionDirection(const QORISpecObject_var& feature) {
  const QORISpecObject_var line = WbFeatureServices::GetObject(feature, kDirection);
  const auto access = line ? WbFeatureServices::Access(line) : QORISpecAttrAccess_var();
  const QORRawColldouble ends =
      access ? access->GetListOfDoubles(access->GetAttrKey(kCoordinates)) : QORRawColldouble();
  const QORMathVector along = ends.Size() == 6 ? QORMathVector(ends[4] - ends[1], ends[5] - ends[2], ends[6] - ends[3])
                                               : QORMathVector(0, 0, 0);
  if (!(along.Norm() > 0)) WbFeatureServices::RaiseUpdate(feature, L": its direction is not a line.");
  return QORMathDirection(along);
}

/// The direction a pad or a pocket sweeps its profile in.
QORMathDirection SweepDirection(const FormRule& rule, const QORISpecObject_var& feature,
                                const QORISpecObject_var& sketch) {
  if (feature->IsSubTypeOf(kExtrusionType)) return ExtrusionDirection(feature);
  const QORMathDirection normal = WbSketchFeature::PlacementOf(sketch).Normal();
  return rule.sweep == Sweep::AlongNormal ? normal : -normal;
}

QORMathLine RevolutionAxisOf(const QORISpecAttrAccess_var& access, const WbPlacement& placement) {
  const QORRawColldouble axis = access->GetListOfDoubles(access->GetAttrKey(kAxis));
  if (axis.Size() == 6) return {{axis[1], axis[2], axis[3]}, QORMathDirection(axis[4], axis[5], axis[6])};
  return {placement.origin, QORMathDirection(placement.v)};
}

QORBody_var SweepProfile(const FormRule& rule, WbReport& report, const QORISpecObject_var& feature,
                         const QORISpecObject_var& sketch, const QORBody_var& profile) {
  const auto access = WbFeatureServices::Access(feature);
  if (rule.sweep == Sweep::AboutAxis) {
    const WbPlacement placement = WbSketchFeature::PlacementOf(sketch);
    const double angle = access->GetDouble(access->GetAttrKey(kAngle)) * std::numbers::pi / 180;
    if (!(angle > 0)) WbFeatureServices::RaiseUpdate(feature, L": the angle must be positive.");
    auto operation = QORPGMCreateTopRevol(report.Factory(), &report.Data(), profile.Get(),
                                          RevolutionAxisOf(access, placement), 0, angle);
    WbFeatureServices::Run(feature, *operation);
    return operation->GetResult();
  }
  const double length = access->GetDouble(access->GetAttrKey(kLength));
  if (!(length > 0)) WbFeatureServices::RaiseUpdate(feature, L": the length must be positive.");
  const QORMathDirection direction = SweepDirection(rule, feature, sketch);
  auto operation = QORPGMCreateTopPrism(report.Factory(), &report.Data(), profile.Get(), direction, 0, length);
  WbFeatureServices::Run(feature, *operation);
  return operation->GetResult();
}

bool HasFace(const QORBody_var& body, QORCell* cell) {
  for (QORCell* held : body->GetAllCells(2))
    if (held == cell) return true;
  return false;
}

/// The faces of the result that a cap became: the cap itself when the combine left it alone, else the faces
/// the combine modified it into alone. A cap merged with a face of the body before it gives up its key, which
/// would rename that face.
std::vector<QORCell*> ImagesOf(WbReport& report, QORCell* cap, const QORBody_var& result) {
  if (HasFace(result, cap)) return {cap};
  std::vector<QORCell*> images;
  for (QORRZLJournalItem* item : report.Data().GetJournal()->GetItems()) {
    if (item->GetType() != QORRZLModification && item->GetType() != QORRZLSubdivision) continue;
    const auto firsts = item->GetFirstObjs();
    if (firsts.Size() != 1 || firsts[1] != cap) continue;
    for (QORGeometry* last : item->GetLastObjs())
      if (auto* face = dynamic_cast<QORFace*>(last); face && HasFace(result, face)) images.push_back(face);
  }
  return images;
}
}  // namespace

HRESULT WbFormBuild::Build() {
  const auto feature = As<QORISpecObject>(Identity());
  const FormRule& rule = RuleOf(feature);
  const QORISpecObject_var sketch = WbFeatureServices::GetObject(feature, kProfile);
  if (!sketch) WbFeatureServices::RaiseUpdate(feature, L" has no profile.");
  const QORBody_var profile = ProfileOf(feature, sketch);
  const QORISpecObject_var previous = WbFeatureServices::PreviousShape(feature);
  const QORBody_var before = WbFeatureServices::ResultOf(previous);
  if (rule.needsBody && !before) WbFeatureServices::RaiseUpdate(feature, L": there is no body to take it from.");

  QORListValQORBaseUnknown_var inputs{sketch};
  QORListValQORUnicodeString keys{MfKeyNone};
  if (before) {
    inputs.Append(previous);
    keys.Append(MfKeyNone);
  }
  WbReport report(feature, inputs, keys);
  const QORBody_var swept = SweepProfile(rule, report, feature, sketch, profile);
  // The sweep journals its bottom cap first.
  const std::vector<QORCell*> caps = report.CapsOf();
  QORBody_var result = swept;
  if (before) {
    auto combine = QORPGMCreateTopBoolean(report.Factory(), &report.Data(), rule.combine, before.Get(), swept.Get());
    WbFeatureServices::Run(feature, *combine);
    result = combine->GetResult();
  }
  const QORUnicodeString capKeys[] = {MfKeyBottom, MfKeyTop};
  // A cap standing on the body before it (an extrusion's, swept along the body's face) is modified by the
  // combine: its pieces keep its key, or both caps would be named alike, by the face they were swept from.
  for (size_t cap = 0; cap < caps.size() && cap < 2; ++cap)
    for (QORCell* image : ImagesOf(report, caps[cap], result)) report.Name(image, capKeys[cap]);
  report.Store(result);
  return S_OK;
}

}  // namespace Workbench
