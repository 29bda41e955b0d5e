// The processors of geometrical elements, found once a process among the classes that answer their
// interface, and the mark that tells which elements wait for them.

#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepSelSetServices.h"

#include <cstdint>
#include <memory>

#include "Host/Features/QORIProperty.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIZviProcessOnGeometricalElement.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORObject.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

namespace {

constexpr const char* kMark = "ZvrProcessOnGeometricalElement";
/// The mark's values: created and waiting for someone to ask, or to be processed at the next update.
constexpr std::int64_t kWaiting = 0;
constexpr std::int64_t kProcessAtUpdate = 100;

using Processors = QORList<QORIZviProcessOnGeometricalElement_var>;

/// The processors, looked for on the first call only: the list exists once one was found, and it is never
/// looked for again, so a class registered later is not called.
const Processors* TheProcessors() {
  static bool built = false;
  static std::unique_ptr<Processors> processors;
  if (built) return processors.get();
  built = true;
  for (const std::string& type : QORMetaClass::ListOfSupportedClass("QORIZviProcessOnGeometricalElement")) {
    const auto bare = QORMake<QORObject>(type.c_str());
    const auto processor = As<QORIZviProcessOnGeometricalElement>(bare);
    if (!processor) continue;
    if (!processors) processors = std::make_unique<Processors>();
    processors->Append(processor);
  }
  return processors.get();
}

bool IsElementOfASet(const QORISpecObject_var& feature, bool setsAsWell) {
  if (!feature || !As<QORIGeometricalElement>(feature) || As<QORIMechanicalTool>(feature)) return false;
  return !setsAsWell || !As<QORIWFSTool>(feature);
}

bool IsToolOrSet(const QORISpecObject_var& feature) {
  return feature && (As<QORIMechanicalTool>(feature) || As<QORIWFSTool>(feature));
}

/// The mark's value; false when there is none or it holds no integer.
bool ReadMark(QORIProperty& property, std::int64_t& value) {
  QORPropertyValue stored;
  if (FAILED(property.GetProperty(kMark, stored))) return false;
  const auto* integer = std::get_if<std::int64_t>(&stored);
  if (!integer) return false;
  value = *integer;
  return true;
}

void MarkCreated(const QORISpecObject_var& element) {
  const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(element, 0);
  const auto property = As<QORIProperty>(master);
  if (!property || property->HasProperty(kMark)) return;
  property->SetProperty(kMark, kWaiting);
  // Sketches and booleans are ready when they are built, not when someone else says so.
  if (element->IsSubTypeOf("PRTSketch") || element->IsSubTypeOf("BooleanOperation"))
    property->SetProperty(kMark, kProcessAtUpdate);
}

/// The element is processed when its master feature is a direct child of a body or a set, and either that
/// master or the element itself is what the body shows.
HRESULT ProcessIfReady(const QORISpecObject_var& element, const QORISpecObject_var& master) {
  const QORISpecObject_var father = master->GetFather();
  const QORISpecObject_var resultOut = QORMfProceduralServices::GetFeatResultOut(element, 0);
  if (!IsToolOrSet(father) || !resultOut || (master != resultOut && element != resultOut)) return S_OK;
  QORListValQORISpecObject_var elements;
  elements.Append(element);
  return QORZvrBRepSelSetServices::ProcessOnGeometricalElementOK(elements);
}

HRESULT ProcessMarked(const QORISpecObject_var& element) {
  const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(element, 0);
  const auto property = As<QORIProperty>(master);
  if (!property || !property->HasProperty(kMark)) return E_FAIL;
  std::int64_t value = 0;
  if (!ReadMark(*property, value) || value != kProcessAtUpdate) return S_OK;
  return ProcessIfReady(element, master);
}

/// The first element's master feature stands for it, and its mark is taken off; an unmarked one stops the
/// whole list. A master feature without properties is processed all the same.
QORISpecObject_var FirstCandidate(const QORISpecObject_var& first, bool& stop) {
  QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(first, 0);
  if (const auto property = As<QORIProperty>(master)) {
    if (property->HasProperty(kMark))
      property->RemoveProperty(kMark);
    else
      stop = true;
  }
  return master;
}

}  // namespace

HRESULT QORZvrBRepSelSetServices::ProcessOnGeometricalElementCreated(const QORISpecObject_var& feature) {
  if (!TheProcessors() || !IsElementOfASet(feature, false)) return S_OK;
  try {
    MarkCreated(feature);
  } catch (const QORThrown& error) {
    error.Flush();
    return E_FAIL;
  }
  return S_OK;
}

HRESULT QORZvrBRepSelSetServices::ProcessOnGeometricalElementUpdated(const QORISpecObject_var& feature) {
  if (!TheProcessors() || !IsElementOfASet(feature, true)) return E_FAIL;
  try {
    return ProcessMarked(feature);
  } catch (const QORThrown& error) {
    error.Flush();
    return E_FAIL;
  }
}

HRESULT QORZvrBRepSelSetServices::ProcessOnGeometricalElementOK(QORListValQORISpecObject_var& features) {
  HRESULT result = E_FAIL;
  const Processors* processors = TheProcessors();
  if (!processors) return result;
  try {
    bool stop = false;
    for (int position = 1; position <= features.Size(); ++position) {
      const QORISpecObject_var candidate = position == 1 ? FirstCandidate(features[1], stop) : features[position];
      if (stop || !candidate) continue;
      for (const QORIZviProcessOnGeometricalElement_var& processor : *processors)
        if (processor) result = processor->Process(candidate);
    }
  } catch (const QORThrown& error) {
    error.Flush();
  }
  return result;
}
