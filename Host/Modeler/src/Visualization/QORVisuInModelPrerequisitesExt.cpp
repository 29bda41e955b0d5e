// What the modeller needs before building the visualization in the model: the view, the current element and the
// children shown.

#include "Host/Modeler/Visualization/QORVisuInModelPrerequisitesExt.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Visualization/QORViews.h"

// Supplies default answers for building the visualization in the model: the current feature of the
// part and the view current in the process. Prerequisites, dress-up interfaces and children are
// declined with failure codes, and a reset succeeds without doing anything.
QOR_REGISTER(QORVisuInModelPrerequisitesExt)
    .Kind(2)
    .Extends("QORSpecObject")
    .Answers<QORIZviVisuInModelPrerequisites>();

HRESULT QORVisuInModelPrerequisitesExt::GetVisuPrerequisites(QORBaseUnknown*, int& prerequisites) {
  prerequisites = 0;
  return E_NOTIMPL;
}

// Climbs from the feature to its container, then to the part, and asks that for its current
// feature. A break at one of these steps gives E_FAIL with `current` already null, so no stale
// element is left behind.
HRESULT QORVisuInModelPrerequisitesExt::GetVisuCurrent(QORBaseUnknown_var& current) {
  current = nullptr;
  const auto feature = As<QORISpecObject>(GetImpl(0));
  const auto container = feature ? feature->GetFeatContainer() : QORIContainer_var();
  const auto prt = container ? As<QORIPrtContainer>(container.Get()) : QORIPrtContainer_var();
  const auto spec = prt ? prt->GetPart() : QORISpecObject_var();
  const auto part = spec ? As<QORIPrtPart>(spec.Get()) : QORIPrtPart_var();
  if (!part) return E_FAIL;
  current = part->GetCurrentFeature();
  return current ? S_OK : E_FAIL;
}

HRESULT QORVisuInModelPrerequisitesExt::GetVisuView(QORUnicodeString& view) {
  view = QORGetCurrentViewName();
  return S_OK;
}

HRESULT QORVisuInModelPrerequisitesExt::ListDressUpInterfaces(std::vector<QORIID>& interfaces) {
  interfaces.clear();
  return E_FAIL;
}

// The list is left untouched, so its content means nothing after this E_FAIL.
HRESULT QORVisuInModelPrerequisitesExt::ListVisualizedChildren(QORListValQORBaseUnknown_var&) { return E_FAIL; }

HRESULT QORVisuInModelPrerequisitesExt::ListVisibleChildren(QORListValQORBaseUnknown_var&) { return E_FAIL; }

HRESULT QORVisuInModelPrerequisitesExt::ResetVisualization(const QORIID&) { return S_OK; }
