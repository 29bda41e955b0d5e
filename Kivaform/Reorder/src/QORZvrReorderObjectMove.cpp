// The move of a prepared reorder: one undoable transaction, the re-plug plan, the change of aggregation,
// the planned replaces, the new supports of B-rep features, and the ordering check of the new fathers.

#include <variant>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Frame/QOREditor.h"
#include "Host/Frame/QORUndoRequest.h"
#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/GenericFeatures/QORIZviGeometricalFeatureWithASet.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Modeler/Structure/QORIPrtProceduralView.h"
#include "Kivaform/MF0STARTUP/QORHBNavigServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/Reorder/QORZvrReorderObject.h"
#include "Kivaform/Reorder/QORZvrReorderServicesPriv.h"

namespace {

constexpr const char* kMoveBegin = "QORZvrReorderObject::MoveBegin";
constexpr const char* kMoveEnd = "QORZvrReorderObject::MoveEnd";
constexpr int kUndoableMode = 1;
/// The host's editors keep no no-engine flag: an undo always leaves the features to the next update.
constexpr int kNoEngine = 0;
constexpr HRESULT kRefused = 1;

bool HasValuedProperty(const QORBaseUnknown_var& object, const char* name) {
  const auto properties = As<QORIProperty>(object);
  QORPropertyValue value;
  return properties && properties->GetProperty(name, value) == S_OK && !std::holds_alternative<std::monostate>(value);
}

/// The set a target designates for its content, or the target itself.
QORISpecObject_var ReceivingSet(const QORISpecObject_var& target) {
  const auto withSet = As<QORIZviGeometricalFeatureWithASet>(target);
  QORBaseUnknown_var set;
  int flag = 0;
  if (withSet && SUCCEEDED(withSet->GetSet(set, flag)) && set) return As<QORISpecObject>(set);
  return target;
}

}  // namespace

HRESULT QORZvrReorderObject::Move(unsigned char check) {
  if (diagnosisCount_ > 0) return E_FAIL;
  // Refused before the transaction opens, so that a refusal leaves none open.
  if (!targetsComputed_) {
    diagnoses_.Append(QORUnicodeString(L"no control has been done on authorized targets"));
    ++diagnosisCount_;
    return E_FAIL;
  }
  const std::int64_t transaction = QOREditor::GetCurrentEditor() ? QORAfrNewTransaction(kMoveBegin, kUndoableMode) : 0;
  const bool replug = orderedProcessing_ && consecutiveLinkedGroup_;
  if (replug) {
    QORBaseUnknown_var root;
    QORZvrSetServices::GetRootSet(newFather_, root);
    if (QORZvrSetServices::IsASolidBody(root) != S_OK && GetMoveDirection() != 0) AnalyseReplug();
  }
  if (FAILED(ModifyAggregation(replug ? objectsInRootOrder_ : objectsToMove_))) {
    // The plan rewires inputs for a move that did not happen: it is not run, and what moved goes back.
    Undo(transaction);
    return E_FAIL;
  }
  HRESULT result = replug ? DoReplug() : S_OK;
  if (check && !CheckFathersAfterMove(transaction)) result = kRefused;
  return result;
}

bool QORZvrReorderObject::CheckFathersAfterMove(std::int64_t transaction) {
  QORListValQORBaseUnknown_var fathers;
  bool kept = true;
  bool undone = false;
  for (const auto& object : objectsToMove_) {
    const auto feature = As<QORISpecObject>(object);
    const QORBaseUnknown_var father = feature ? feature->GetFather() : QORBaseUnknown_var();
    if (!father || fathers.Locate(father)) continue;
    fathers.Append(father);
    if (CheckOrderingRule(father) == S_OK) continue;
    kept = false;
    // The move's transaction is undone once, however many fathers break their rules.
    if (!undone) {
      Undo(transaction);
      undone = true;
    }
  }
  return kept;
}

void QORZvrReorderObject::Undo(std::int64_t transaction) {
  if (transaction == 0) return;
  QORUndoRequest request(kMoveEnd, kMoveEnd, kNoEngine, kUndoableMode);
  request.SetTransaction(transaction);
  // The move was refused: what it took back is no step to redo.
  request.SetRedoable(0);
  QORAfrExecuteUndo(request);
}

HRESULT QORZvrReorderObject::ModifyAggregation(const QORListValQORBaseUnknown_var& objects) {
  if (objects.IsEmpty()) return S_OK;
  // A change that fails stops the move: 1, an object already in place, is no failure.
  const auto placeAfter = [&](const QORISpecObject_var& feature, const QORISpecObject_var& anchor) {
    return !FAILED(QORHBNavigServices::ChangeAggregation(feature, anchor, &geometryModified_));
  };
  QORISpecObject_var anchor = destination_;
  switch (position_) {
    case QORZviReorderAfter:
    case QORZviReorderBefore:
      for (const auto& object : objects) {
        const auto feature = As<QORISpecObject>(object);
        if (!placeAfter(feature, anchor)) return E_FAIL;
        anchor = feature;
      }
      if (position_ == QORZviReorderBefore && !placeAfter(destination_, anchor)) return E_FAIL;
      return S_OK;
    case QORZviReorderInside: {
      const auto members = As<QORIDescendants>(destination_);
      const int count = members ? members->GetNumberOfChildren() : 0;
      const bool placed = count > 0 ? placeAfter(As<QORISpecObject>(objects[1]), members->GetChildAtPosition(count))
                                    : !FAILED(PutInside(objects[1]));
      if (!placed) return E_FAIL;
      anchor = As<QORISpecObject>(objects[1]);
      for (int index = 2; index <= objects.Size(); ++index) {
        const auto feature = As<QORISpecObject>(objects[index]);
        if (!placeAfter(feature, anchor)) return E_FAIL;
        anchor = feature;
      }
      return S_OK;
    }
    default:
      return S_OK;
  }
}

HRESULT QORZvrReorderObject::PutInside(const QORBaseUnknown_var& object) {
  const auto feature = As<QORISpecObject>(object);
  if (!feature) return E_FAIL;
  const auto mechanical = As<QORIMechanicalFeature>(object);
  if (mechanical) {
    const auto view = As<QORIPrtProceduralView>(object);
    const auto behaviour = As<QORIMf3DBehavior>(object);
    if (view && behaviour && SUCCEEDED(behaviour->IsASolid())) {
      view->ExtractFromProceduralView();
      view->InsertInProceduralView(destination_);
      return S_OK;
    }
    return mechanical->ChangeMechanicalFather(As<QORIMechanicalFeature>(ReceivingSet(destination_)));
  }
  if (!feature->GetFather()) return S_OK;
  // A feature its new father does not hold in its feature list stays where it is.
  const HRESULT moved = QORZvrReorderServicesPriv::ChangeFatherInFtrList(feature, destination_);
  return moved == S_FALSE ? S_OK : moved;
}

HRESULT QORZvrReorderObject::DoReplug() {
  HRESULT result = S_OK;
  for (int entry = 1; entry <= replaced_.Size(); ++entry) {
    if (RunPlanEntry(entry) == kRefused) {
      result = kRefused;
      break;
    }
  }
  if (QORZvrLevelManagerCommon::ZVR_REORDER_SECBRANCH()) ResupportBRepFeatures();
  return result;
}

HRESULT QORZvrReorderObject::RunPlanEntry(int entry) {
  const QORBaseUnknown_var& replaced = replaced_[entry];
  const QORBaseUnknown_var& input = newInputs_[entry];
  const QORBaseUnknown_var& restricting = restricting_[entry];
  switch (replaceKinds_[entry]) {
    case Replace:
      return restricting
                 ? QORZvrReorderServicesPriv::RestrictedReplaceFeatByFeat(replaced, input, restricting,
                                                                          &geometryModified_, forceUpdate_)
                 : QORZvrReorderServicesPriv::ReplaceFeatByFeat(replaced, input, &geometryModified_, forceUpdate_);
    case SelectiveReplace:
      if (restricting) return S_OK;
      return QORZvrReorderServicesPriv::SelectiveReplaceFeatByFeat(replaced, input, moved_, &geometryModified_,
                                                                   forceUpdate_);
    case RestrictedReplaceWithInversion:
      if (!restricting) return S_OK;
      return QORZvrReorderServicesPriv::RestrictedReplaceFeatByFeatWithInversion(replaced, input, restricting,
                                                                                 &geometryModified_, forceUpdate_);
    default:
      return S_OK;
  }
}

void QORZvrReorderObject::ResupportBRepFeatures() {
  for (int index = 1; index <= resupported_.Size(); ++index) {
    const QORBaseUnknown_var& brep = resupported_[index];
    const QORBaseUnknown_var& master = resupportedMasters_[index];
    if (!master) continue;
    // Features that carry attributes or colours keep what they designate.
    if (HasValuedProperty(brep, "FeatureForAttributes") || HasValuedProperty(brep, "FeatureForColor")) continue;
    const auto support = As<QORISpecObject>(newSupports_[index]);
    if (!support || support->GetFather() == master) continue;
    if (const auto priv = As<QORIMfBRepPriv>(brep)) priv->ModifySupport(support, 0);
  }
}
