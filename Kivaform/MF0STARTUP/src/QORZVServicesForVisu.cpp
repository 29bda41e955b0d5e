/*
 * Tells the visualization how a body takes part in Boolean operations, from its visualization
 * status, its father and its tool interface; a null object gives 0 or an empty handle.
 */
#include "Kivaform/MF0STARTUP/QORZVServicesForVisu.h"

#include "Host/Modeler/QORIMechanicalTool.h"
#include "Host/Modeler/QORIMechanicalVisu.h"
#include "Host/Modeler/QORIPrtBooleanOperation.h"
#include "Host/Modeler/QORIZviScanServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

int QORZVServicesForVisu::IsAnOperatedTool(const QORBaseUnknown_var& body) {
  if (!body || QORZvrSetServices::IsASolidSet(body) != S_OK) return 0;
  // A visualization status of 0 settles the answer at once; with another status, or without the
  // interface, the father's type decides.
  if (const auto visu = As<QORIMechanicalVisu>(body))
    if (visu->GetVisuStatus() == 0) return 1;
  const auto feature = As<QORISpecObject>(body);
  const auto father = feature ? feature->GetFather() : QORISpecObject_var();
  if (!father) return 0;
  return As<QORIPrtBooleanOperation>(father) || As<QORIZviScanServices>(father) ? 1 : 0;
}

QORISpecObject_var QORZVServicesForVisu::GetBooleanOperation(const QORBaseUnknown_var& body) {
  // Only S_FALSE stops here; after a failed test the tool interface still decides.
  if (!body || QORZvrSetServices::IsASolidSet(body) == S_FALSE) return {};
  const auto tool = As<QORIMechanicalTool>(body);
  return tool ? tool->GetBooleanOperation() : QORISpecObject_var();
}

int QORZVServicesForVisu::VisualizeDeactivatedBooleanOperation(const QORBaseUnknown_var& object) {
  if (!object || !object->GetImpl(1) || !object->GetImpl(1)->GetMetaObject()) return 0;
  return object->IsAKindOf("BooleanOperation") ? 0 : 1;
}
