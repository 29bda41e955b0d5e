#include "Kivaform/QORZvrReplace/QORMcoRelationsAnalyse.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Modeler/QORIBodyRequest.h"
#include "Host/Modeler/QORIPrtBooleanOperation.h"
#include "Host/Modeler/QORIStructureAnalyse.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORError.h"

namespace {

QORISpecObject_var FatherOf(const QORBaseUnknown_var& element) {
  const auto feature = As<QORISpecObject>(element);
  return feature ? feature->GetFather() : QORISpecObject_var();
}

template <class Accept>
int AnyFatherIs(const QORBaseUnknown_var& element, Accept accept) {
  QORListValQORBaseUnknown_var walked;
  for (QORISpecObject_var father = FatherOf(element); father; father = father->GetFather()) {
    const QORBaseUnknown_var fatherObject(father.Get());
    if (accept(fatherObject)) return 1;
    if (walked.Locate(fatherObject)) break;
    walked.Append(fatherObject);
  }
  return 0;
}

/// All parents through the structure analysis; an error raised inside leaves what it had delivered.
void AppendAllParents(const QORBaseUnknown_var& element, QORListValQORBaseUnknown_var& parents) {
  const auto analysis = As<QORIStructureAnalyse>(element);
  if (!analysis) return;
  QORListValQORBaseUnknown_var found;
  try {
    analysis->AnalyseParents(QORBaseUnknown::InterfaceName(), found);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
  parents.Append(found);
}

}  // namespace

QORMcoRelationsAnalyse::QORMcoRelationsAnalyse(const QORBaseUnknown* element)
    : element_(element ? QORBaseUnknown_var(const_cast<QORBaseUnknown*>(element)->GetImpl(0)) : QORBaseUnknown_var()) {}

int QORMcoRelationsAnalyse::IsAggregatedBy(QORBaseUnknown_var element, QORBaseUnknown_var owner) {
  return AnyFatherIs(element, [&](const QORBaseUnknown_var& father) { return father == owner; });
}

int QORMcoRelationsAnalyse::IsAggregatedBy(QORBaseUnknown_var element, const QORListValQORBaseUnknown_var* owners) {
  if (!owners) return 0;
  return AnyFatherIs(element, [&](const QORBaseUnknown_var& father) { return owners->Locate(father) != 0; });
}

int QORMcoRelationsAnalyse::IsABRepAccess(QORBaseUnknown_var object) {
  return object && QORQueryAnswerer(object.Get(), "QORIBRepAccess") ? 1 : 0;
}

HRESULT QORMcoRelationsAnalyse::AllParentsWithBody(QORListValQORBaseUnknown_var& parents) {
  if (!As<QORIStructureAnalyse>(element_)) return S_OK;
  AppendAllParents(element_, parents);
  GetParentsOfBodyOfBoolean(element_, parents);
  return S_OK;
}

HRESULT QORMcoRelationsAnalyse::GetParentsOfBodyOfBoolean(QORBaseUnknown_var element,
                                                          QORListValQORBaseUnknown_var& parents) {
  const auto boolean = As<QORIPrtBooleanOperation>(element);
  const auto body = boolean ? boolean->GetBody() : QORISpecObject_var();
  const bool isTool = body && QORQueryAnswerer(body.Get(), "QORIMechanicalTool");
  QORListValQORISpecObject_var components;
  if (const auto view = isTool ? As<QORIUserViewComponents>(body) : QORIUserViewComponents_var())
    view->ListViewComponents("QORIShapeFeatureBody", components);
  for (const QORISpecObject_var& component : components) {
    const QORBaseUnknown_var shape(component.Get());
    if (!As<QORIStructureAnalyse>(shape)) continue;
    AppendAllParents(shape, parents);
    parents.Append(shape);
  }
  parents.RemoveDuplicates();
  return isTool ? S_OK : E_FAIL;
}

HRESULT QORMcoRelationsAnalyse::OwnerElement(QORBaseUnknown_var& owner) {
  if (!element_) return E_FAIL;
  HRESULT shown = S_OK;
  if (const auto visible = As<QORISpecVisible>(element_)) {
    QORBaseUnknown_var representative;
    shown = visible->GetVisibleRepresentative(nullptr, representative);
    if (representative) owner = representative;
    if (owner) return shown;
  }
  QORBaseUnknown_var current = element_;
  QORListValQORBaseUnknown_var walked;
  while (!walked.Locate(current)) {  // a father chain that loops has no owner
    walked.Append(current);
    const QORISpecObject_var father = FatherOf(current);
    if (!father) {
      owner = element_;
      return S_OK;
    }
    if (QORQueryAnswerer(father.Get(), "QORIFederate") && !father->GetImpl(0)->IsAKindOf("Sketch")) {
      owner = QORBaseUnknown_var(current->GetImpl(0));
      return S_OK;
    }
    current = QORBaseUnknown_var(father.Get());
  }
  return E_FAIL;
}
