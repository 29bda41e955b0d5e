// The bridge from an engine's logged geometry to naming data: the graph and configuration it works in,
// the operator it stores with its operands, and the body and feature tied to a naming node.

#include "Kivaform/MF0STARTUP/QORZvrGNLogHelper.h"

#include "Host/Naming/QORGNPartialImportOperator.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0STARTUP/QORZvrLogValue.h"
#include "Kivaform/QORZvrBrepReport/QORZvrStoreReportOperator.h"

namespace {
namespace Keys = QORZviLogProtocolKeys;

/// The operand keys and copy modes that a stored report knows.
constexpr int kFirstKey = 1, kLastKey = 4;
constexpr int kFirstCopyMode = 1, kLastCopyMode = 2;
}  // namespace

QORZvrGNLogHelper::~QORZvrGNLogHelper() {
  graph_ = nullptr;
  configuration_ = nullptr;
}

HRESULT QORZvrGNLogHelper::SetGraph(QORBrpGraph* graph) {
  graph_ = graph;
  return S_OK;
}

HRESULT QORZvrGNLogHelper::SetSoftwareConfiguration(QORSoftwareConfiguration* configuration) {
  configuration_ = configuration;
  return S_OK;
}

HRESULT QORZvrGNLogHelper::StoreOperator(const QORIGnAssociatedObject_var& object, const QORZviLogValue& value) {
  constexpr QORTrail trail{"QORZvrGNLogHelper::StoreOperator"};
  if (!graph_ || !configuration_) return trail.Fail(500);
  QORString type;
  if (FAILED(value.GetType(type))) return trail.Fail(1000);
  if (type != Keys::GeometryToStore::_Type) return trail.Fail(2000);
  const QORZvrLogValue* logged = QORZvrLogValue::SafeCastToQORZvrLogValue(value);
  if (!logged) return trail.Fail(3000);
  QORBaseUnknown_var held;
  const QORBody_var body =
      SUCCEEDED(logged->GetModelObject(Keys::Geometry::_Body, held)) ? As<QORBody>(held) : QORBody_var();
  if (!body) return trail.Fail(3100);
  if (graph_->FindScopeAssociatedTo(body.Get())) return trail.Fail(3150);

  QORRZLJournalList* const journal = logged->GetJournalList();
  QORListPtrQORBaseUnknown operands;
  QORRawCollint keys, copyModes;
  if (!journal) return trail.Fail(3200);
  if (FAILED(logged->GetModelObjectArray(Keys::GeometryToStore::_Operands, operands))) return trail.Fail(3300);
  if (FAILED(logged->GetIntegerArray(Keys::GeometryToStore::_OperandKeys, keys))) return trail.Fail(3400);
  if (FAILED(logged->GetIntegerArray(Keys::GeometryToStore::_OperandCopyModes, copyModes))) return trail.Fail(3500);

  QORZvrStoreReportOperator report;
  if (FAILED(report.SetGraph(graph_))) return trail.Fail(4100);
  if (FAILED(report.SetLog(object))) return trail.Fail(4200);
  if (FAILED(report.SetBody(body))) return trail.Fail(4300);
  if (FAILED(report.SetSoftwareConfiguration(configuration_))) return trail.Fail(4400);
  if (FAILED(report.SetJournal(journal))) return trail.Fail(4500);
  if (FAILED(_FillOperands(report, operands, keys, copyModes))) return trail.Fail(4600);
  if (FAILED(report.Run())) return trail.Fail(5000);
  return S_OK;
}

HRESULT QORZvrGNLogHelper::_FillOperands(QORZvrStoreReportOperator& report, const QORListPtrQORBaseUnknown& bodies,
                                         const QORRawCollint& keys, const QORRawCollint& copyModes) {
  constexpr QORTrail trail{"QORZvrGNLogHelper::_FillOperands"};
  if (!graph_) return trail.Fail(50);
  if (bodies.Size() != keys.Size() || bodies.Size() != copyModes.Size()) return trail.Fail(100);
  for (int i = 1; i <= bodies.Size(); ++i) {
    QORBaseUnknown* body = bodies[i];
    if (!body) return trail.Fail(1000 + i);
    QORBrpScope* scope = graph_->FindScopeAssociatedTo(body);
    const QORIGnAssociatedObject_var owner = scope ? scope->GetSpecObject() : QORIGnAssociatedObject_var();
    if (!owner) return trail.Fail(2000 + i);
    QORGNOperand* operand = nullptr;
    if (FAILED(report.AddOperand(operand)) || !operand) return trail.Fail(3000 + i);
    if (FAILED(operand->SetAssociatedObject(owner))) return trail.Fail(4000 + i);
    if (keys[i] < kFirstKey || keys[i] > kLastKey) return trail.Fail(5000 + i);
    if (FAILED(operand->SetKey(keys[i]))) return trail.Fail(6000 + i);
    if (copyModes[i] < kFirstCopyMode || copyModes[i] > kLastCopyMode) return trail.Fail(7000 + i);
    if (FAILED(operand->SetCopyMode(copyModes[i]))) return trail.Fail(8000 + i);
  }
  return S_OK;
}

HRESULT QORZvrGNLogHelper::PartialBridgeOperator(const QORIGnAssociatedObject_var& target,
                                                 const QORListValQORIGnAssociatedObject_var& filteringInputs,
                                                 const QORZviLogValue& value) {
  constexpr QORTrail trail{"QORZvrGNLogHelper::PartialBridgeOperator"};
  QORBaseUnknown_var object;
  if (FAILED(value.GetModelObject(Keys::Geometry::_Body, object)) || !object) return trail.Fail(100);
  const auto body = As<QORBody>(object);
  if (!body) return trail.Fail(200);
  QORIGnAssociatedObject_var source;
  if (FAILED(GetGNAssociatedSpec(body, source)) || !source) return trail.Fail(250);
  if (!target) return trail.Fail(300);
  if (source == target) return S_OK;
  QORGNPartialImportOperator import;
  if (FAILED(import.InitPartialImportOperator(source, target, graph_, QORGNPartialImportOperator::ShareNodes)))
    return trail.Fail(500);
  if (FAILED(import.SetListOfFilteringInputs(filteringInputs))) return trail.Fail(800);
  if (FAILED(import.RunPartialImportOperator())) return trail.Fail(900);
  return S_OK;
}

HRESULT QORZvrGNLogHelper::GetGNAssociatedBody(const QORBaseUnknown_var& object, QORBody_var& body) {
  constexpr QORTrail trail{"QORZvrGNLogHelper::GetGNAssociatedBody"};
  if (!graph_) return trail.Fail(100);
  body = nullptr;
  QORBrpScope* scope = graph_->FindScope(As<QORIGnAssociatedObject>(object));
  if (!scope) return S_OK;
  body = AssociatedBodyOf(scope);
  if (!body) return trail.Fail(400);
  return S_OK;
}

HRESULT QORZvrGNLogHelper::GetGNAssociatedSpec(const QORBody_var& body, QORIGnAssociatedObject_var& feature) {
  constexpr QORTrail trail{"QORZvrGNLogHelper::GetGNAssociatedSpec"};
  if (!graph_) return trail.Fail(50);
  if (!body) return trail.Fail(100);
  feature = nullptr;
  QORBrpScope* scope = graph_->FindScopeAssociatedTo(body.Get());
  if (!scope) return S_OK;
  feature = scope->GetSpecObject();
  if (!feature) return trail.Fail(400);
  return S_OK;
}
