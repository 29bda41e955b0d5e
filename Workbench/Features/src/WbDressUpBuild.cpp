// The build of the workbench's edge fillet and chamfer on the edges they hold.

#include "Workbench/Features/WbDressUpBuild.h"

#include <vector>

#include "Host/Kernel/QOREdge.h"
#include "Host/Kernel/QORTopFilletOperator.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Host/Naming/QORMfKeys.h"
#include "Host/Runtime/QORSession.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"
#include "Workbench/Features/WbReferenceServices.h"
#include "Workbench/Features/WbReport.h"

namespace Workbench {

QOR_REGISTER(WbDressUpBuild).Kind(2).Extends(kFilletType, kChamferType).Answers<QORIBuild>();

namespace {
/// The severity under which the session's reporter takes a warning.
constexpr int kWarningSeverity = 3;

/// What the feature's B-rep features name in the body before it: the edges still there, and the names of the
/// references whose edge is gone.
struct HeldEdges {
  QORListPtrQOREdge edges;
  std::vector<QORUnicodeString> lost;
};

HeldEdges EdgesOf(const QORISpecObject_var& feature, const QORISpecObject_var& previous) {
  const auto access = WbFeatureServices::Access(feature);
  const QORISpecAttrKey_var key = access->GetAttrKey(kEdges);
  HeldEdges held;
  for (int position = 1; position <= access->GetListSize(key); ++position) {
    const QORISpecObject_var reference = access->GetSpecObject(key, position);
    if (!reference) continue;
    const QORListValQORBaseUnknown_var cells = WbReferenceServices::CellsOn(reference, previous);
    if (cells.Size() == 0) held.lost.push_back(reference->GetName());
    for (const auto& cell : cells)
      if (auto* edge = dynamic_cast<QOREdge*>(cell.Get())) held.edges.Append(edge);
  }
  return held;
}

/// ": its edge REdge.3 is gone", or ": its edges REdge.3, REdge.5 are gone".
QORUnicodeString LossOf(const std::vector<QORUnicodeString>& lost) {
  QORUnicodeString names;
  for (const QORUnicodeString& name : lost)
    names += (names.IsEmpty() ? QORUnicodeString() : QORUnicodeString(L", ")) + name;
  return QORUnicodeString(lost.size() == 1 ? L": its edge " : L": its edges ") + names +
         QORUnicodeString(lost.size() == 1 ? L" is gone" : L" are gone");
}

/// Keeps on the feature what its build warns of, empty for nothing; rewritten only when it changes.
void KeepWarning(const QORISpecObject_var& feature, const QORUnicodeString& warning) {
  const auto access = WbFeatureServices::Access(feature);
  const QORISpecAttrKey_var key = AttributeKeyOf(access, kWarning);
  if (key && !(access->GetString(key) == warning)) access->SetString(key, warning);
}

/// Fails the build: the update error tells why, and the warning of an earlier build goes.
[[noreturn]] void Refuse(const QORISpecObject_var& feature, const QORUnicodeString& why) {
  KeepWarning(feature, {});
  WbFeatureServices::RaiseUpdate(feature, why.Str().c_str());
}

/// Hands the warning to the session's reporter, which shows it to the user, as one about the feature.
void Report(const QORISpecObject_var& feature, const QORUnicodeString& warning) {
  QORSession* session = QORSession::GetPtrSession();
  const auto reporter = session ? As<QORIReporter>(QORBaseUnknown_var(session)) : QORIReporter_var();
  if (!reporter) return;
  auto report = QORMake<QORMfErrUpdate>();
  report->SetDiagnostic(warning);
  report->SetAssociatedFeature(feature);
  report->SetInformationOnErrorType(kWarningSeverity);
  reporter->ReportError(report.Get());
}
}  // namespace

HRESULT WbDressUpBuild::Build() {
  const auto feature = As<QORISpecObject>(Identity());
  const QORISpecObject_var previous = WbFeatureServices::PreviousShape(feature);
  const QORBody_var before = WbFeatureServices::ResultOf(previous);
  if (!before) Refuse(feature, L": there is no body to work on.");
  const auto access = WbFeatureServices::Access(feature);
  const double size = access->GetDouble(access->GetAttrKey(kSize));
  if (!(size > 0)) Refuse(feature, L": the size must be positive.");
  const HeldEdges held = EdgesOf(feature, previous);
  if (held.edges.Size() == 0)
    Refuse(feature, held.lost.empty() ? QORUnicodeString(L" has no edge.") : LossOf(held.lost) + L".");
  // Edges gone while others are left are dressed without and warned of, not made an update error: the body
  // passes over a shape in error for its result, and would drop the dressings made with it.
  const QORUnicodeString warning =
      held.lost.empty() ? QORUnicodeString() : feature->GetName() + LossOf(held.lost) + L"; it dresses the others.";
  KeepWarning(feature, warning);

  WbReport report(feature, {previous}, {MfKeyNone});
  auto operation = feature->IsSubTypeOf(kChamferType)
                       ? QORPGMCreateTopChamfer(report.Factory(), &report.Data(), before.Get(), held.edges, size)
                       : QORPGMCreateTopFillet(report.Factory(), &report.Data(), before.Get(), held.edges, size);
  WbFeatureServices::Run(feature, *operation);
  report.Store(operation->GetResult());
  if (!warning.IsEmpty()) Report(feature, warning);
  return S_OK;
}

}  // namespace Workbench
