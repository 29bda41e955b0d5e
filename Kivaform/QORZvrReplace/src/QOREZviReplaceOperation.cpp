// The modeler's public replace operation over one replace object: the replaced and replacing elements, the
// restriction to one element, the valuation and the run.

#include "Kivaform/QORZvrReplace/QOREZviReplaceOperation.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrReplace/QORIPartReplaceAggregate.h"
#include "Kivaform/QORZvrReplace/QORIPartReplaceInverse.h"
#include "Kivaform/QORZvrReplace/QORMcoReplaceValuator.h"

QOR_REGISTER(QOREZviReplaceOperation)
    .Kind(2)
    .Component("Kivaform")
    .Extends("QORZvrServices")
    .Answers<QORIZviReplaceOperation>()
    .Creatable();

namespace {

constexpr int kWithChildren = 1;
constexpr int kCycleDetection = 3;
constexpr std::uint32_t kValuationArgument = 32;

/// A wireframe-and-surface element, or a body or geometrical set.
bool IsReplaceable(const QORBaseUnknown_var& element) {
  const auto behavior = As<QORIMf3DBehavior>(element);
  return (behavior && SUCCEEDED(behavior->IsAShape())) || As<QORIMechanicalTool>(element);
}

bool IsOutOfDate(const QORBaseUnknown_var& element) {
  const auto feature = As<QORISpecObject>(element);
  return feature && !feature->IsUpToDate(QORBaseUnknown_var());
}

/// The leaf of the path, when it is an element that the operation replaces or replaces with.
QORBaseUnknown_var DesignatedElement(QORPathElement* path) {
  if (!path) return {};
  path->InitToLeafElement();
  const QORBaseUnknown_var leaf = path->NextFatherElement();
  if (!leaf || !IsReplaceable(leaf) || IsHidden(leaf) || IsOutOfDate(leaf)) return {};
  return leaf;
}

}  // namespace

HRESULT QOREZviReplaceOperation::Init() { return S_OK; }

HRESULT QOREZviReplaceOperation::SetReplacedElement(QORPathElement* path, int special) {
  const QORBaseUnknown_var element = DesignatedElement(path);
  if (!element || replace_) return E_FAIL;
  if (special) {
    QORSysBftier(-12345, "QOREZviReplaceOperation::SetReplacedElement special ReplaceInverse2/No-Aggregate", 0);
    replace_ = QORMake<QORMcoReplaceObject>(element, &QORIPartReplaceInverse2::IID(), nullptr, path);
  } else {
    replace_ =
        QORMake<QORMcoReplaceObject>(element, &QORIPartReplaceInverse::IID(), &QORIPartReplaceAggregate::IID(), path);
  }
  replace_->SetDevaluateBadLinksAtEnd(1);
  replace_->SetCycleDetection(kCycleDetection);
  return S_OK;
}

HRESULT QOREZviReplaceOperation::SetReplacingElement(QORPathElement* path, unsigned char* hasReplacingElement,
                                                     unsigned char* allChildrenReplaced) {
  if (!DesignatedElement(path) || !replace_) return E_FAIL;
  replace_->SetForReplacePath(path, 0);
  if (hasReplacingElement) *hasReplacingElement = replace_->GetForReplaceElement(1) ? 1 : 0;
  if (allChildrenReplaced) *allChildrenReplaced = replace_->NumberNotReplacedChildren(3) == 0 ? 1 : 0;
  return S_OK;
}

HRESULT QOREZviReplaceOperation::RestrictToElement(const QORBaseUnknown_var& element) {
  if (!replace_ || IsHidden(element)) return E_FAIL;
  replace_->KeepPointingsBelongingTo(element, 1);
  restricted_ = 1;
  return S_OK;
}

HRESULT QOREZviReplaceOperation::Run() {
  if (!replace_) return E_FAIL;
  replace_->DoReplace(kWithChildren);
  // A replace that had to cut a forward link at its end counts as failed, although it was done.
  const bool replaced = replace_->GetReplaceStatus(kWithChildren) == QORMcoReplaceObject::Replaced;
  return replaced && replace_->GetDevaluateBadLinksAtEndStatus() != 1 ? S_OK : E_FAIL;
}

HRESULT QOREZviReplaceOperation::LaunchValuation(QORCommand* fatherCommand) {
  if (!replace_ || restricted_ == 1) return E_FAIL;
  const auto valuator = QORMake<QORMcoReplaceValuator>();
  valuator->SetReplaceObject(replace_.Get());
  valuator->SetArgument(kValuationArgument);
  valuator->SetFatherCommand(fatherCommand);
  valuator->Run();
  // The command decides what becomes of the replace: the caller takes no success from here.
  return E_FAIL;
}

HRESULT QOREZviReplaceOperation::Reset() {
  replace_ = QORMcoReplaceObject_var();
  return S_OK;
}
